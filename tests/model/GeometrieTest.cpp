// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Geometrie.h"
#include "model/TSpitzenTabelle.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace ifeld {
namespace {

// Checks the tip and phase arithmetic on fixed values, then uses ZeigerSpitze as the yardstick for
// TSpitzenTabelle. The fixed cases pin down direction, rounding and 32-bit wrapping. The table
// tests compare only against ZeigerSpitze, so an error shared by both shows up only in the fixed
// cases.
struct SpitzenFall {
    std::int32_t winkel;
    TPoint spitze;
};

class ZeigerSpitzeTest : public ::testing::TestWithParam<SpitzenFall> {};

TEST_P(ZeigerSpitzeTest, TipOfLength25FromFoot100_100) {
    EXPECT_EQ(ZeigerSpitze({100, 100}, 25, GetParam().winkel), GetParam().spitze);
}

// Screen y grows downwards, so 90 degrees lowers y from 100 to 75. At 45 degrees both offsets are
// 17.68, giving 118 and 82.
INSTANTIATE_TEST_SUITE_P(Winkel, ZeigerSpitzeTest,
                         ::testing::Values(SpitzenFall{0, {125, 100}}, SpitzenFall{90, {100, 75}},
                                           SpitzenFall{180, {75, 100}},
                                           SpitzenFall{270, {100, 125}}, SpitzenFall{45, {118, 82}},
                                           SpitzenFall{450, {100, 75}},
                                           SpitzenFall{-90, {100, 125}},
                                           // Exact halves: the last bits of the extended-precision
                                           // computation decide, so 60 and 420 differ by a pixel.
                                           SpitzenFall{60, {112, 78}}, SpitzenFall{420, {113, 78}}),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so -90 becomes Minus90.
                             // Names must also stay unique within the suite.
                             const std::int32_t w = info.param.winkel;
                             return (w < 0 ? "Minus" : "Angle") + std::to_string(w < 0 ? -w : w);
                         });

TEST(ZeigerSpitze, DoubledAngleWrapsAsA32BitInteger) {
    // 2 * (2^30 + 90) wraps to -2^31 + 180, i.e. -2^30 + 90 degrees, which is
    // 26 modulo 360 (2^30 = 64 modulo 360); unwrapped it would be 154.
    EXPECT_EQ(ZeigerSpitze({0, 0}, 25, (1 << 30) + 90), ZeigerSpitze({0, 0}, 25, 26));
    // Doubling INT32_MIN gives -2^32, which wraps to 0, hence the same tip as angle 0.
    EXPECT_EQ(ZeigerSpitze({0, 0}, 25, INT32_MIN), ZeigerSpitze({0, 0}, 25, 0));
}

TEST(ZeigerSpitze, TipCoordinatesWrapAtThe32BitLimit) {
    // The offset is 18 each way: INT32_MAX + 18 wraps to INT32_MIN + 17, and INT32_MIN - 18 to
    // INT32_MAX - 17.
    EXPECT_EQ(ZeigerSpitze({INT32_MAX, INT32_MIN}, 25, 45),
              (TPoint{INT32_MIN + 17, INT32_MAX - 17}));
}

TEST(Gerundet, HalvesGoToTheEvenNeighbour) {
    // The values ending in .5 are exact in binary and so true ties; 12.4999 and -7.51 check
    // ordinary rounding to the nearest integer.
    const std::pair<long double, std::int32_t> faelle[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {12.4999L, 12}, {-7.51L, -8}};
    for (auto [wert, erwartet] : faelle)
        EXPECT_EQ(Gerundet(wert), erwartet) << static_cast<double>(wert);
}

struct PhasenFall {
    std::int32_t lambda;
    TPoint versatz; // source minus target
    // Distance * 360 / lambda, rounded and not reduced modulo 360: offset (-300, 400) is 500
    // pixels away, so lambda 100 gives 1800.
    std::int32_t verzoegerung;
};

class PhaseTest : public ::testing::TestWithParam<PhasenFall> {};

TEST_P(PhaseTest, LagsBehindTheSourceBy360DegreesPerWavelength) {
    const TPoint ziel{400, 300};
    const TPoint quelle{ziel.X + GetParam().versatz.X, ziel.Y + GetParam().versatz.Y};
    EXPECT_EQ(Phase(1000, ziel, quelle, GetParam().lambda), 1000 - GetParam().verzoegerung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PhaseTest,
    ::testing::Values(PhasenFall{100, {0, 0}, 0}, PhasenFall{100, {50, 0}, 180},
                      PhasenFall{100, {0, -50}, 180}, PhasenFall{100, {3, 4}, 18},
                      // 5 * 360 / 144 = 12.5 exactly: to the even 12
                      PhasenFall{144, {3, 4}, 12}, PhasenFall{1000, {1, 0}, 0},
                      PhasenFall{1000, {0, 2}, 1}, PhasenFall{100, {-300, 400}, 1800}),
    [](const auto& info) {
        // Offset (0, -50) at lambda 100 is named Lambda100Offset0_Minus50.
        const PhasenFall& f = info.param;
        const auto zahl = [](std::int32_t v) {
            return (v < 0 ? "Minus" : "") + std::to_string(v < 0 ? -v : v);
        };
        return "Lambda" + zahl(f.lambda) + "Offset" + zahl(f.versatz.X) + "_" + zahl(f.versatz.Y);
    });

TEST(Phase, ResultWrapsAsA32BitInteger) {
    // The lag is 18, as for offset (3, 4) above, and INT32_MIN - 18 wraps to INT32_MAX - 17.
    EXPECT_EQ(Phase(INT32_MIN, {0, 0}, {3, 4}, 100), INT32_MAX - 17);
}

TEST(SpitzenTabelle, EqualsTheReferenceOnEveryAngleFromMinus100000To100000) {
    TSpitzenTabelle tabelle(25);
    const TPoint fuss{300, 200};
    // Counts every mismatch but reports only the first four angles, so a broken table does not
    // flood the output.
    int abweichungen = 0;
    for (std::int32_t w = -100000; w <= 100000; ++w)
        if (!(tabelle.Spitze(fuss, w) == ZeigerSpitze(fuss, 25, w)) && ++abweichungen < 5)
            ADD_FAILURE() << "angle " << w;
    EXPECT_EQ(abweichungen, 0);
}

TEST(SpitzenTabelle, EqualsTheReferenceNearThe32BitLimitsAndWhereTheDoubledAngleWraps) {
    TSpitzenTabelle tabelle(25);
    // 64-bit centres let the loop run 2000 past either 32-bit limit without overflow; the range
    // check drops those angles before the cast.
    const std::int64_t mitten[] = {INT32_MIN, -(1LL << 30), 1LL << 30, INT32_MAX};
    for (std::int64_t mitte : mitten)
        for (std::int64_t w = mitte - 2000; w <= mitte + 2000; ++w) {
            if (w < INT32_MIN || w > INT32_MAX) continue;
            const auto winkel = static_cast<std::int32_t>(w);
            ASSERT_EQ(tabelle.Spitze({7, -3}, winkel), ZeigerSpitze({7, -3}, 25, winkel)) << w;
        }
}

TEST(SpitzenTabelle, RemembersAmbiguousAnglesWithoutMixingThemUp) {
    // One table serves all rounds, so later rounds ask again for angles after others with the same
    // residue were looked up. 60 + 1024 * 360 also has residue 60 modulo 360, while 420 + 1024 has
    // residue 4.
    TSpitzenTabelle tabelle(25);
    // 60 and 420 share a residue and a cache row pattern but differ by a pixel.
    for (int runde = 0; runde < 3; ++runde)
        for (std::int32_t w : {60, 420, 60 + 1024 * 360, 420 + 1024})
            EXPECT_EQ(tabelle.Spitze({0, 0}, w), ZeigerSpitze({0, 0}, 25, w)) << w;
}

} // namespace
} // namespace ifeld
