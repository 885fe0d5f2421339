// SPDX-License-Identifier: GPL-3.0-or-later
// The reference arithmetic, the same in every build: the checksums below were
// taken from the x87 extended format's own results (the native x86-64
// build), and the WebAssembly build, whose long double is binary128, must
// give them too. The single tips and lags, and the tip table against the
// reference, are in GeometrieTest, which runs in both builds as well.

#include "model/Geometrie.h"
#include "support/TPruefsumme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ifeld {
namespace {

using test::TPruefsumme;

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

TEST(Referenz, LagsOfEveryOffsetUpTo300PixelsAreTheExtendedFormats) {
    TPruefsumme summe;
    for (std::int32_t lambda : {100, 144, 333, 1000})
        for (std::int32_t dy = -300; dy <= 300; ++dy)
            for (std::int32_t dx = -300; dx <= 300; ++dx)
                summe << Verzoegerung({0, 0}, {dx, dy}, lambda);
    EXPECT_EQ(summe.Hex(), "8d2bf28e73925875");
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
