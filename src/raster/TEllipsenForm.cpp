// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/TEllipsenForm.h"

#include <algorithm>
#include <cmath>

namespace ifeld {

namespace {

using i64 = std::int64_t;

// Row spans of an ellipse inscribed in a w x h box, relative to its corner.
struct TReihe {
    i64 l = 1, r = 0; // empty when l > r
};

TReihe EllipsenReihe(i64 w, i64 h, i64 zeile) {
    if (zeile < 0 || zeile >= h) return {};
    // Row centre and column centres in units of half pixels from the box
    // centre; a pixel is inside when (u / w)^2 + (v / h)^2 <= 1.
    const long double v = static_cast<long double>(2 * zeile + 1 - h) / static_cast<long double>(h);
    const long double q = 1.0L - v * v;
    if (q < 0) return {};
    const long double halb = static_cast<long double>(w) * std::sqrt(q);
    return {static_cast<i64>(std::ceil((static_cast<long double>(w) - halb - 1) / 2)),
            static_cast<i64>(std::floor((static_cast<long double>(w) + halb - 1) / 2))};
}

// Row s between o above and u below.
TEllipsenZeile EllipsenZeile(TReihe o, TReihe s, TReihe u) {
    if (s.l > s.r) return {};
    const i64 il = std::max({s.l + 1, o.l, u.l}), ir = std::min({s.r - 1, o.r, u.r});
    if (o.l > o.r || u.l > u.r || il > ir) return {s.l, s.r + 1, s.r + 1, s.r + 1};
    return {s.l, il, ir + 1, s.r + 1};
}

TEllipsenZeile Berechnen(i64 w, i64 h, i64 zeile) {
    return EllipsenZeile(EllipsenReihe(w, h, zeile - 1), EllipsenReihe(w, h, zeile),
                         EllipsenReihe(w, h, zeile + 1));
}

} // namespace

TEllipsenZeile TEllipsenForm::Anders(i64 w, i64 h, i64 zeile) {
    if (h > Hoch) return Berechnen(w, h, zeile);
    w_ = w;
    h_ = h;
    zeilen_.clear();
    for (i64 z = 0; z < h; ++z)
        zeilen_.push_back(Berechnen(w, h, z));
    return zeilen_[static_cast<std::size_t>(zeile)];
}

} // namespace ifeld
