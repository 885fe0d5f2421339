// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas on a screen whose field pixel is k × k device pixels (k the
// whole part of the device-pixel ratio): each canvas pixel becomes an exact
// block on device-pixel boundaries, never resampled. The last row and column
// of blocks may reach past the field's device pixels; they are cut there.

#include "raster/TCanvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace ifeld {

// The device pixels of canvas rectangle r with blocks of k × k, within a
// field of breite × hoehe device pixels.
constexpr TRect Geraeterechteck(const TRect& r, std::int32_t k, std::int32_t breite,
                                std::int32_t hoehe) {
    return {std::min(r.Left * k, breite), std::min(r.Top * k, hoehe), std::min(r.Right * k, breite),
            std::min(r.Bottom * k, hoehe)};
}

// Writes device rectangle g of the field (within the canvas's blocks) into
// ziel, as farbe turns each canvas pixel: device pixel (x, y) at
// ziel[(y - g.Top) * zeile + (x - g.Left)], from canvas pixel (x / k, y / k).
template <class Farbe>
void BloeckeSchreiben(const TCanvas& c, std::int32_t k, const TRect& g, std::uint32_t* ziel,
                      std::size_t zeile, Farbe farbe) {
    const auto breite = static_cast<std::size_t>(g.Right - g.Left);
    const std::uint32_t* oben = nullptr; // the row above, within the same blocks
    for (std::int32_t y = g.Top; y < g.Bottom; ++y, ziel += zeile) {
        if (oben && y % k != 0) {
            std::copy_n(oben, breite, ziel);
            continue;
        }
        const std::uint32_t* von = c.Daten() + static_cast<std::size_t>(y / k) * c.Breite();
        std::uint32_t* nach = ziel;
        for (std::int32_t x = g.Left; x < g.Right;) {
            const std::int32_t bis = std::min((x / k + 1) * k, g.Right);
            nach = std::fill_n(nach, bis - x, farbe(von[x / k]));
            x = bis;
        }
        oben = ziel;
    }
}

} // namespace ifeld
