// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TErweitert.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <numbers>
#include <random>

namespace ifeld {
namespace {

constexpr bool Erweitert = std::numeric_limits<long double>::digits == 64;

// Where long double is the extended format, the FPU is the reference: every
// product must be the one it computes.
class TErweitertGegenFpu : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Erweitert) GTEST_SKIP() << "long double is not the x87 extended format here";
    }
};

TEST_F(TErweitertGegenFpu, ConstantsAreTheFpusOwn) {
    EXPECT_EQ(TErweitert::Pi().Wert(), std::numbers::pi_v<long double>);
    for (std::uint32_t n = 1; n <= 100000; ++n)
        ASSERT_EQ(TErweitert::Kehrwert(n).Wert(), 1.0L / static_cast<long double>(n)) << n;
    for (std::uint32_t n : {4294967295u, 4294967291u, 3000000019u, 1u << 31})
        EXPECT_EQ(TErweitert::Kehrwert(n).Wert(), 1.0L / static_cast<long double>(n)) << n;
}

TEST_F(TErweitertGegenFpu, ProductsRoundAsTheFpu) {
    std::mt19937_64 zufall(15);
    std::uniform_int_distribution<std::int64_t> ganz(INT64_MIN, INT64_MAX);
    for (int i = 0; i < 200000; ++i) {
        const std::int64_t a = ganz(zufall) >> (i % 40), b = ganz(zufall) >> (i % 23);
        const TErweitert p = TErweitert::Aus(a) * TErweitert::Aus(b);
        ASSERT_EQ(p.Wert(), static_cast<long double>(a) * static_cast<long double>(b))
            << a << " " << b;
        const TErweitert q = p * TErweitert::Kehrwert(360);
        ASSERT_EQ(q.Wert(),
                  (static_cast<long double>(a) * static_cast<long double>(b)) * (1.0L / 360.0L))
            << a << " " << b;
    }
}

TEST_F(TErweitertGegenFpu, ThetaIsTheFpusOnEveryDoubledAngleNearZeroAndTheLimits) {
    const long double pi = std::numbers::pi_v<long double>, kehrwert = 1.0L / 360.0L;
    const auto pruefen = [&](std::int64_t doppelt) {
        const long double fpu = static_cast<long double>(doppelt) * pi * kehrwert;
        const long double nach =
            (TErweitert::Aus(doppelt) * TErweitert::Pi() * TErweitert::Kehrwert(360)).Wert();
        return fpu == nach;
    };
    for (std::int64_t d = -400000; d <= 400000; ++d)
        ASSERT_TRUE(pruefen(d)) << d;
    for (std::int64_t d = INT32_MIN; d < INT32_MIN + 100000; ++d)
        ASSERT_TRUE(pruefen(d)) << d;
    for (std::int64_t d = INT32_MAX - 100000; d <= INT32_MAX; ++d)
        ASSERT_TRUE(pruefen(d)) << d;
}

TEST(TErweitert, SignificandHasItsTopBitSetAndZeroStaysZero) {
    const TErweitert z = TErweitert::Aus(0);
    EXPECT_EQ(z.Signifikand(), 0u);
    EXPECT_EQ(z.Wert(), 0.0L);
    EXPECT_EQ((z * TErweitert::Pi()).Signifikand(), 0u);
    const TErweitert m = TErweitert::Aus(INT64_MIN);
    EXPECT_TRUE(m.Negativ());
    EXPECT_EQ(m.Signifikand(), std::uint64_t{1} << 63);
    EXPECT_EQ(m.Exponent(), 0);
    const TErweitert drei = TErweitert::Aus(-3);
    EXPECT_EQ(drei.Signifikand(), std::uint64_t{3} << 62);
    EXPECT_EQ(drei.Exponent(), -62);
}

TEST(TErweitert, ProductsOfMoreThan64BitsRoundToNearestTiesToEven) {
    // (2^40 + 1)^2 = 2^80 + 2^41 + 1: the 1 lies below half of the last kept
    // bit (2^17) and goes.
    const TErweitert a = TErweitert::Aus((std::int64_t{1} << 40) + 1);
    const TErweitert p = a * a;
    EXPECT_EQ(p.Signifikand(), (std::uint64_t{1} << 63) + (std::uint64_t{1} << 24));
    EXPECT_EQ(p.Exponent(), 80 - 63);
    // 274177 * 67280421310721 = 2^64 + 1: exactly half of the last kept bit
    // (2) above 2^64, whose significand 2^63 is even: down.
    const TErweitert halb = TErweitert::Aus(274177) * TErweitert::Aus(67280421310721);
    EXPECT_EQ(halb.Signifikand(), std::uint64_t{1} << 63);
    EXPECT_EQ(halb.Exponent(), 1);
    // 3 * (2^63 - 3) = 3 * 2^63 - 9 and 3 * (2^63 - 1) = 3 * 2^63 - 3 lie
    // halfway between two neighbours 2 apart: each goes to the one whose
    // significand is even, up in the first case, down in the second.
    constexpr std::int64_t zwei63 = INT64_MAX; // 2^63 - 1
    const TErweitert auf = TErweitert::Aus(3) * TErweitert::Aus(zwei63 - 2);
    EXPECT_EQ(auf.Signifikand(), (std::uint64_t{3} << 62) - 4);
    EXPECT_EQ(auf.Exponent(), 1);
    const TErweitert ab = TErweitert::Aus(3) * TErweitert::Aus(zwei63);
    EXPECT_EQ(ab.Signifikand(), (std::uint64_t{3} << 62) - 2);
    EXPECT_EQ(ab.Exponent(), 1);
}

// Where long double is wider than the extended format, Gerundet64 is the
// step from it back to 64 bits.
TEST(TErweitert, Gerundet64RoundsAWiderValueToNearestTiesToEven) {
    if (std::numeric_limits<long double>::digits <= 64) GTEST_SKIP() << "no wider long double";
    const long double u = 0x1p-63L; // the last bit of a significand in [1, 2)
    EXPECT_EQ(TErweitert::Gerundet64(1.0L + u / 2), 1.0L);             // tie, 1 is even
    EXPECT_EQ(TErweitert::Gerundet64(1.0L + 3 * u / 2), 1.0L + 2 * u); // tie, up to even
    EXPECT_EQ(TErweitert::Gerundet64(1.0L + u / 2 + u / 1024), 1.0L + u);
    EXPECT_EQ(TErweitert::Gerundet64(-(1.0L + 3 * u / 2)), -(1.0L + 2 * u));
    EXPECT_EQ(TErweitert::Gerundet64(2.0L - u / 4), 2.0L); // carries into the exponent
    EXPECT_EQ(TErweitert::Gerundet64(0.0L), 0.0L);
}

} // namespace
} // namespace ifeld
