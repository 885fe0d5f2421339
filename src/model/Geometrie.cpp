// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Geometrie.h"

#include "model/TErweitert.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace ifeld {

namespace {

// Whether long double is the x87 extended format, the reference arithmetic.
constexpr bool Erweitert = std::numeric_limits<long double>::digits == 64;

} // namespace

std::int32_t Gerundet(long double v) {
    if constexpr (!Erweitert) {
        // The FPU stores NaN and whatever does not fit in 64 bits as the
        // "integer indefinite" INT64_MIN, which wraps to 0; elsewhere the
        // conversion of such a value is not defined.
        const long double r = std::rint(v);
        if (!(r >= -0x1p63L && r < 0x1p63L)) return 0;
    }
    // llrintl rounds in the current mode (to nearest, ties to even) and never
    // invokes undefined behaviour, unlike a cast of an out-of-range value.
    return Wrap32(std::llrint(v));
}

TPoint ZeigerSpitze(TPoint P, std::int32_t Laenge, std::int32_t Winkel) {
    const std::int32_t doppelt = Wrap32(2 * static_cast<std::int64_t>(Winkel));
    const long double l = static_cast<long double>(Laenge);
    std::int32_t dx = 0, dy = 0;
    if constexpr (Erweitert) {
        // The order of the factors matters for the last bits: (2W * pi) * (1/360).
        constexpr long double einDreihundertsechzigstel = 1.0L / 360.0L;
        const long double theta = static_cast<long double>(doppelt) *
                                  std::numbers::pi_v<long double> * einDreihundertsechzigstel;
        dx = Gerundet(l * std::cos(theta));
        dy = Gerundet(l * std::sin(theta));
    } else {
        // The same steps in the extended format's precision: theta exactly as
        // it rounds it, cosine and sine (taken in this wider format) rounded
        // to its 64 bits, the product with the length (exact here) too.
        const long double theta =
            (TErweitert::Aus(doppelt) * TErweitert::Pi() * TErweitert::Kehrwert(360)).Wert();
        const long double c = TErweitert::Gerundet64(std::cos(theta));
        const long double s = TErweitert::Gerundet64(std::sin(theta));
        dx = Gerundet(TErweitert::Gerundet64(l * c));
        dy = Gerundet(TErweitert::Gerundet64(l * s));
    }
    // Screen Y grows downwards, so a positive sine moves the tip up.
    return {Wrap32(static_cast<std::int64_t>(P.X) + dx),
            Wrap32(static_cast<std::int64_t>(P.Y) - dy)};
}

std::int32_t Verzoegerung(TPoint Ziel, TPoint Quelle, std::int32_t Lambda) {
    const std::int32_t dx = Wrap32(static_cast<std::int64_t>(Quelle.X) - Ziel.X);
    const std::int32_t dy = Wrap32(static_cast<std::int64_t>(Quelle.Y) - Ziel.Y);
    // 32-bit arithmetic throughout: each square and the sum wrap (a negative
    // s, possible only for points 46341 pixels apart, gives NaN and lag 0).
    const auto ux = static_cast<std::uint32_t>(dx);
    const auto uy = static_cast<std::uint32_t>(dy);
    const std::int32_t s = Wrap32(ux * ux + uy * uy);
    const long double d = std::sqrt(static_cast<long double>(s));
    return Gerundet(d * 360.0L / static_cast<long double>(Lambda));
}

std::int32_t Phase(std::int32_t Winkel, TPoint Ziel, TPoint Quelle, std::int32_t Lambda) {
    return Wrap32(static_cast<std::int64_t>(Winkel) - Verzoegerung(Ziel, Quelle, Lambda));
}

} // namespace ifeld
