// SPDX-License-Identifier: GPL-3.0-or-later
// The reference arithmetic, the same in every build: the checksums below were
// taken from the x87 extended format's own results (the native x86-64
// build), and the WebAssembly build, whose long double is binary128, must
// give them too.

#include "model/Geometrie.h"
#include "model/TSpitzenTabelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace ifeld {
namespace {

// FNV-1a over the little-endian bytes of 32-bit values.
class TPruefsumme {
public:
    void operator<<(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            wert_ ^= (u >> (8 * i)) & 0xFFu;
            wert_ *= 1099511628211u;
        }
    }
    std::string Hex() const {
        char s[17];
        std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(wert_));
        return s;
    }

private:
    std::uint64_t wert_ = 14695981039346656037u;
};

TEST(Referenz, EveryTipFromMinus100000To100000IsTheExtendedFormats) {
    TPruefsumme summe;
    // The exact halves (30, 60, ... modulo 360) round either way; count them
    // so that a sum over tips of one rounding only cannot pass unnoticed.
    int aufgerundet = 0, abgerundet = 0;
    for (std::int32_t w = -100000; w <= 100000; ++w) {
        const TPoint t = ZeigerSpitze({0, 0}, 25, w);
        summe << w;
        summe << t.X;
        summe << t.Y;
        if (w % 30 == 0 && w % 90 != 0)
            (std::abs(t.Y) == 13 || std::abs(t.X) == 13 ? aufgerundet : abgerundet)++;
    }
    EXPECT_EQ(summe.Hex(), "0d4c947a25320b1d");
    EXPECT_GT(aufgerundet, 1000);
    EXPECT_GT(abgerundet, 1000);
}

TEST(Referenz, TheTipTableMarksEveryAngleWhereTheLastBitsDecide) {
    TSpitzenTabelle tabelle(25);
    const TPoint fuss{300, 200};
    int abweichungen = 0;
    for (std::int32_t w = -100000; w <= 100000; ++w)
        if (!(tabelle.Spitze(fuss, w) == ZeigerSpitze(fuss, 25, w)) && ++abweichungen < 5)
            ADD_FAILURE() << "angle " << w;
    EXPECT_EQ(abweichungen, 0);
}

TEST(Referenz, LagsOfEveryOffsetUpTo300PixelsAreTheExtendedFormats) {
    TPruefsumme summe;
    for (std::int32_t lambda : {100, 144, 333, 1000})
        for (std::int32_t dy = -300; dy <= 300; ++dy)
            for (std::int32_t dx = -300; dx <= 300; ++dx)
                summe << Verzoegerung({0, 0}, {dx, dy}, lambda);
    EXPECT_EQ(summe.Hex(), "8d2bf28e73925875");
}

struct SpitzenFall {
    std::int32_t winkel;
    TPoint spitze;
};

// The specification's own numbers: foot (100, 100), length 25.
TEST(Referenz, TipsOfTheSpecification) {
    const SpitzenFall faelle[] = {
        {0, {125, 100}},  {90, {100, 75}},   {180, {75, 100}}, {270, {100, 125}}, {45, {118, 82}},
        {450, {100, 75}}, {-90, {100, 125}}, {60, {112, 78}},  {420, {113, 78}},
    };
    for (const SpitzenFall& f : faelle)
        EXPECT_EQ(ZeigerSpitze({100, 100}, 25, f.winkel), f.spitze) << f.winkel;
}

struct LagFall {
    std::int32_t lambda;
    TPoint versatz; // source minus target
    std::int32_t verzoegerung;
};

TEST(Referenz, LagsOfTheSpecification) {
    const LagFall faelle[] = {
        {100, {0, 0}, 0},  {100, {50, 0}, 180},
        {100, {3, 4}, 18}, {144, {3, 4}, 12}, // 12.5 exactly: to the even 12
        {1000, {1, 0}, 0}, {1000, {0, 2}, 1},
    };
    const TPoint ziel{400, 300};
    for (const LagFall& f : faelle) {
        const TPoint quelle{ziel.X + f.versatz.X, ziel.Y + f.versatz.Y};
        EXPECT_EQ(Phase(1000, ziel, quelle, f.lambda), 1000 - f.verzoegerung)
            << f.lambda << " " << f.versatz.X << "," << f.versatz.Y;
    }
}

TEST(Referenz, NanAndValuesBeyond64BitsRoundToZero) {
    EXPECT_EQ(Gerundet(std::numeric_limits<long double>::quiet_NaN()), 0);
    EXPECT_EQ(Gerundet(1e30L), 0);
    EXPECT_EQ(Gerundet(-1e30L), 0);
    EXPECT_EQ(Gerundet(0x1p62L + 3), 3); // fits: wrapped to 32 bits
    // 46341^2 overflows 32 bits: the square root of a negative sum.
    EXPECT_EQ(Verzoegerung({0, 0}, {46341, 0}, 100), 0);
    EXPECT_EQ(Verzoegerung({0, 0}, {46340, 0}, 100), 166824);
}

} // namespace
} // namespace ifeld
