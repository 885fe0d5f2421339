// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/TStrichFormen.h"

#include "raster/TLinie.h"

#include <algorithm>

namespace ifeld {

// Each (dx, dy) with both parts in -32..32 has a slot, 65 x 65 in all, refilled from PunktBei when
// its row length changes.
void TStrichFormen::Anlegen() {
    formen_.resize((2 * Reichweite + 1) * (2 * Reichweite + 1));
}

void TStrichFormen::Bilden(TForm& f, std::int64_t dx, std::int64_t dy, std::int32_t breite) {
    const TLinie l = LinieVon(0, 0, dx, dy);
    f = TForm{};
    f.breite = breite;
    f.n = static_cast<std::int32_t>(l.amaj);
    std::ptrdiff_t vorher = 0;
    for (std::int64_t i = 0; i < l.amaj; ++i) {
        const TPoint p = PunktBei(l, i);
        const std::ptrdiff_t versatz = p.X + static_cast<std::ptrdiff_t>(p.Y) * breite;
        // Relative to the previous pixel: (3, 1) in rows of 100 has offsets 0, 1, 102, so steps 0,
        // 1, 101.
        f.schritt[static_cast<std::size_t>(i)] = versatz - vorher;
        vorher = versatz;
        f.xMin = std::min(f.xMin, p.X);
        f.xMax = std::max(f.xMax, p.X);
        f.yMin = std::min(f.yMin, p.Y);
        f.yMax = std::max(f.yMax, p.Y);
    }
}

} // namespace ifeld
