// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TFelder.h"

#include <limits>

// Keeps fields in a map under rising numbers that are never reused, and stops before the counter
// would overflow.
std::int32_t TFelder::Neu() {
    if (naechster_ == std::numeric_limits<std::int32_t>::max()) return 0;
    const std::int32_t h = naechster_++;
    felder_[h].Feld = std::make_unique<TWebFeld>();
    return h;
}

void TFelder::Weg(std::int32_t h) {
    const auto it = felder_.find(h);
    // A field whose rule runs stays, since Regel still writes to its entry afterwards.
    if (it != felder_.end() && !it->second.Laeuft) felder_.erase(it);
}

TWebFeld* TFelder::Feld(std::int32_t h) {
    const auto it = felder_.find(h);
    return it == felder_.end() ? nullptr : it->second.Feld.get();
}
