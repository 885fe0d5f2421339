// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixels of a line as the drawing commands rasterize it: pixel i
// (0 <= i < n) of a line of n = amaj major steps lies at major offset i and
// minor offset m_i = floor((2 i amin + amaj) / (2 amaj)), the nearest pixel
// to the ideal line, halves rounding up.

#include "basis/Grundtypen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace ifeld {

struct TLinie {
    std::int64_t x0, y0;
    int sx, sy;  // step direction in x and y
    bool xHaupt; // major axis is x
    std::int64_t amaj, amin;
};

// The line from (x0, y0) by (dx, dy), not both 0.
inline TLinie LinieVon(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy) {
    return {x0,
            y0,
            dx < 0 ? -1 : 1,
            dy < 0 ? -1 : 1,
            std::abs(dx) >= std::abs(dy),
            std::max(std::abs(dx), std::abs(dy)),
            std::min(std::abs(dx), std::abs(dy))};
}

// Pixel coordinates of step i.
inline TPoint PunktBei(const TLinie& l, std::int64_t i) {
    const auto m =
        static_cast<std::int64_t>((static_cast<__int128>(2) * i * l.amin + l.amaj) / (2 * l.amaj));
    const std::int64_t x = l.x0 + l.sx * (l.xHaupt ? i : m);
    const std::int64_t y = l.y0 + l.sy * (l.xHaupt ? m : i);
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

} // namespace ifeld
