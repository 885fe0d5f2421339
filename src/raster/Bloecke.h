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
#include <type_traits>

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
    if (g.Leer()) return;
    if (k == 1) { // one device pixel per canvas pixel: a plain copy, vectorized
        for (std::int32_t y = g.Top; y < g.Bottom; ++y, ziel += zeile) {
            const std::uint32_t* von = c.Daten() + static_cast<std::size_t>(y) * c.Breite();
            std::transform(von + g.Left, von + g.Right, ziel, farbe);
        }
        return;
    }
    const auto breite = static_cast<std::size_t>(g.Right - g.Left);
    const std::uint32_t* oben = nullptr; // the row above, within the same blocks
    for (std::int32_t y = g.Top; y < g.Bottom; ++y, ziel += zeile) {
        if (oben && y % k != 0) {
            std::copy_n(oben, breite, ziel);
            continue;
        }
        const std::uint32_t* von = c.Daten() + static_cast<std::size_t>(y / k) * c.Breite();
        std::uint32_t* nach = ziel;
        // The first block may be cut on the left, the last on the right;
        // those between are whole, walked without a division.
        std::int32_t x = g.Left, cx = g.Left / k;
        const std::int32_t ersterRand = std::min((cx + 1) * k, g.Right);
        nach = std::fill_n(nach, ersterRand - x, farbe(von[cx]));
        x = ersterRand;
        ++cx;
        const std::int32_t ganze = (g.Right - x) / k;
        // With k known when compiled, the loop is vectorized.
        const auto bloecke = [&]<std::int32_t K>(std::integral_constant<std::int32_t, K>) {
            for (std::int32_t i = 0; i < ganze; ++i, nach += K) {
                const std::uint32_t p = farbe(von[cx + i]);
                for (std::int32_t d = 0; d < K; ++d)
                    nach[d] = p;
            }
        };
        if (k == 2)
            bloecke(std::integral_constant<std::int32_t, 2>{});
        else if (k == 3)
            bloecke(std::integral_constant<std::int32_t, 3>{});
        else
            for (std::int32_t i = 0; i < ganze; ++i)
                nach = std::fill_n(nach, k, farbe(von[cx + i]));
        x += ganze * k;
        cx += ganze;
        if (x < g.Right) std::fill_n(nach, g.Right - x, farbe(von[cx]));
        oben = ziel;
    }
}

} // namespace ifeld
