// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TSpitzenTabelle.h"

#include <cmath>
#include <numbers>

namespace ifeld {

namespace {

// How close to a half an offset may come before the table refuses to trust
// the exact value. The reference differs from exact arithmetic by far less
// (below 1e-9 pixel for every 32-bit angle and lengths up to thousands).
constexpr long double Spielraum = 1e-6L;

bool NaheHalb(long double v) {
    const long double bruch = v - std::floor(v);
    return std::fabs(bruch - 0.5L) < Spielraum;
}

} // namespace

TSpitzenTabelle::TSpitzenTabelle(std::int32_t laenge) : laenge_(laenge) {
    for (int grad = 0; grad < 360; ++grad) {
        const long double theta =
            static_cast<long double>(grad) * std::numbers::pi_v<long double> / 180.0L;
        const long double x = laenge * std::cos(theta);
        const long double y = laenge * std::sin(theta);
        knapp_[grad] = NaheHalb(x) || NaheHalb(y);
        const TPoint spitze = ZeigerSpitze({0, 0}, laenge, grad);
        versatz_[grad] = {spitze.X, spitze.Y};
    }
}

TSpitzenTabelle::Versatz TSpitzenTabelle::Gemerkter(std::int32_t Winkel) {
    Gemerkt& g = gemerkt_[static_cast<std::uint32_t>(Winkel) % gemerkt_.size()];
    if (!g.gueltig || g.winkel != Winkel) {
        const TPoint s = ZeigerSpitze({0, 0}, laenge_, Winkel);
        g = {Winkel, true, {s.X, s.Y}};
    }
    return g.v;
}

} // namespace ifeld
