// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TZeigerBild.h"

#include <cmath>

namespace ifeld {

void Init(TZeigerBild& Bild, TPoint P, TZeigerArt Art) {
    Bild.Ort = P;
    Bild.Radius = 5;
    Bild.AltWinkel = 0;
    Bild.Art = Art;
}

bool Trifft(const TZeigerBild& Bild, std::int32_t X, std::int32_t Y) {
    // 32-bit arithmetic as the model defines it; squares and sum wrap.
    const auto dy = static_cast<std::uint32_t>(Wrap32(static_cast<std::int64_t>(Bild.Ort.Y) - Y));
    const auto dx = static_cast<std::uint32_t>(Wrap32(static_cast<std::int64_t>(Bild.Ort.X) - X));
    const std::int32_t s = Wrap32(dy * dy + dx * dx);
    // Radius > sqrt(s); a wrapped negative s (points 46341 pixels apart) gives
    // NaN, which compares false: no hit.
    return static_cast<long double>(Bild.Radius) > std::sqrt(static_cast<long double>(s));
}

} // namespace ifeld
