// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TErweitert.h"

#include <bit>
#include <cmath>

namespace ifeld {

namespace {

using U128 = unsigned __int128;

// The top 64 bits of p, whose bit 127 is set, rounded to nearest with ties to
// even on the 64 bits below them; a carry out of the top bit raises exponent.
std::uint64_t Oben64(U128 p, std::int32_t& exponent) {
    auto oben = static_cast<std::uint64_t>(p >> 64);
    const auto unten = static_cast<std::uint64_t>(p);
    constexpr std::uint64_t halb = std::uint64_t{1} << 63;
    if (unten > halb || (unten == halb && (oben & 1))) {
        ++oben;
        if (oben == 0) { // 2^64: the significand 2^63, one exponent up
            oben = halb;
            ++exponent;
        }
    }
    exponent += 64;
    return oben;
}

} // namespace

TErweitert TErweitert::Aus(std::int64_t v) {
    if (v == 0) return {};
    // The magnitude as unsigned: -INT64_MIN does not fit in int64.
    const std::uint64_t betrag =
        v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    const int schub = std::countl_zero(betrag);
    return {v < 0, betrag << schub, -schub};
}

TErweitert TErweitert::Pi() {
    // pi = 0xC90FDAA22168C234C4C6... * 2^-62: the bits after the 64th begin
    // with C4, more than a half, so the significand rounds up.
    return {false, 0xC90FDAA22168C235u, -62};
}

TErweitert TErweitert::Kehrwert(std::uint32_t n) {
    // 2^(63 + b) / n with b the bit width of n lies in (2^63, 2^64], and is
    // 2^64 only for a power of two, whose reciprocal is exact.
    const int b = std::bit_width(n);
    if (std::has_single_bit(n)) return {false, std::uint64_t{1} << 63, -(63 + b - 1)};
    const U128 zaehler = U128{1} << (63 + b);
    auto q = static_cast<std::uint64_t>(zaehler / n);
    const auto r = static_cast<std::uint64_t>(zaehler % n);
    std::int32_t exponent = -(63 + b);
    // Ties to even; q + 1 stays below 2^64 as the quotient is below it.
    if (2 * r > n || (2 * r == n && (q & 1))) ++q;
    return {false, q, exponent};
}

TErweitert TErweitert::operator*(TErweitert b) const {
    if (signifikand_ == 0 || b.signifikand_ == 0) return {};
    U128 p = static_cast<U128>(signifikand_) * b.signifikand_;
    std::int32_t exponent = exponent_ + b.exponent_;
    // Both factors have their top bit set: the product has bit 126 or 127.
    if (!(p >> 127)) {
        p <<= 1;
        --exponent;
    }
    const std::uint64_t s = Oben64(p, exponent);
    return {negativ_ != b.negativ_, s, exponent};
}

long double TErweitert::Wert() const {
    const long double betrag = std::ldexp(static_cast<long double>(signifikand_), exponent_);
    return negativ_ ? -betrag : betrag;
}

long double TErweitert::Gerundet64(long double v) {
    if (v == 0 || !std::isfinite(v)) return v;
    int exponent = 0;
    // |m| in [0.5, 1): m * 2^64 is exact, its integer part has 64 bits, and
    // rint rounds the rest away to nearest with ties to even.
    const long double m = std::frexp(v, &exponent);
    return std::ldexp(std::rint(std::ldexp(m, 64)), exponent - 64);
}

} // namespace ifeld
