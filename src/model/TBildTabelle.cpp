// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TBildTabelle.h"

#include <algorithm>

namespace ifeld {

namespace {

TZeigerBild NeuerFreier(TPoint Ursprung) {
    TZeigerBild bild;
    Init(bild, Ursprung, zaFrei);
    return bild;
}

} // namespace

void TBildTabelle::TabelleAnlegen(TPoint Ursprung) {
    slots_.fill(NeuerFreier(Ursprung));
    angelegt_ = true;
}

std::int32_t TBildTabelle::FreierPlatz() const {
    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        if ((*this)[k].Art == zaFrei) return k;
    return -1;
}

// A free entry still has Radius 5, so a point within 5 pixels of its resting place can return a
// free slot.
std::int32_t TBildTabelle::PlatzBei(std::int32_t X, std::int32_t Y) const {
    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        if (Trifft((*this)[k], X, Y)) return k;
    return 0;
}

bool TBildTabelle::PlatzLoeschen(std::int32_t K, TPoint Ursprung) {
    if (K < 1 || K > MaxZeiger || !Angelegt()) return false;
    const auto k = static_cast<std::size_t>(K - 1);
    // Moving front to back is what lets the ranges overlap; K = 100 leaves nothing to move.
    std::move(slots_.begin() + static_cast<std::ptrdiff_t>(k) + 1, slots_.end(),
              slots_.begin() + static_cast<std::ptrdiff_t>(k));
    // For K below 100 the old last entry now sits in slots 99 and 100; this overwrites the
    // duplicate.
    slots_.back() = NeuerFreier(Ursprung);
    return true;
}

} // namespace ifeld
