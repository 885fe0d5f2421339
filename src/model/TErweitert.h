// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers in the precision of the x87 extended format: a 64-bit significand,
// products rounded to nearest with ties to even, as the FPU computes them.
// Where long double is that format it computes the same by itself; where it
// is another one (binary128 in WebAssembly), these give the extended
// format's results bit for bit.

#include <cstdint>

namespace ifeld {

class TErweitert {
public:
    // Zero.
    constexpr TErweitert() = default;

    // Exactly v.
    static TErweitert Aus(std::int64_t v);
    // The extended format's pi: pi rounded to 64 significant bits.
    static TErweitert Pi();
    // 1 / n rounded to 64 significant bits. Precondition: n >= 1.
    static TErweitert Kehrwert(std::uint32_t n);

    // The product rounded to 64 significant bits.
    TErweitert operator*(TErweitert b) const;

    // The value; exact where long double has at least 64 significant bits.
    long double Wert() const;

    bool Negativ() const { return negativ_; }
    // 0 for zero, else with its top bit set.
    std::uint64_t Signifikand() const { return signifikand_; }
    // Value = (-1)^Negativ * Signifikand * 2^Exponent.
    std::int32_t Exponent() const { return exponent_; }

    // v rounded to 64 significant bits, to nearest with ties to even; zero,
    // infinities and NaN unchanged. Where long double has 64 significant
    // bits, v itself.
    static long double Gerundet64(long double v);

private:
    TErweitert(bool negativ, std::uint64_t signifikand, std::int32_t exponent)
        : negativ_(negativ), signifikand_(signifikand), exponent_(exponent) {}

    bool negativ_ = false;
    std::uint64_t signifikand_ = 0;
    std::int32_t exponent_ = 0;
};

} // namespace ifeld
