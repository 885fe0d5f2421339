// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of an ellipse inscribed in a box of w x h pixels, relative to its
// corner, with those of the last small shape kept, so that repeated discs of
// one size cost no square roots and no neighbour comparisons. Each canvas
// keeps its own (TCanvas::EllipsenForm).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ifeld {

// The stores of one row of an ellipse, relative to its box: the pen over
// [l, fuell), white over [fuell, rand), the pen over [rand, r). The row's
// inside pixels whose 4-neighbours are all inside are filled, the rest are
// the outline; a row whose neighbours are not both inside is all outline.
struct TEllipsenZeile {
    std::int64_t l = 0, fuell = 0, rand = 0, r = 0; // no pixels when l == r
};

class TEllipsenForm {
public:
    // Shapes up to this many rows are kept.
    static constexpr std::int64_t Hoch = 512;

    // Precondition: w, h > 0.
    TEllipsenZeile Zeile(std::int64_t w, std::int64_t h, std::int64_t zeile) {
        if (w != w_ || h != h_) return Anders(w, h, zeile);
        return zeilen_[static_cast<std::size_t>(zeile)];
    }

private:
    // Row zeile of a shape other than the kept one, which it replaces when
    // small enough.
    TEllipsenZeile Anders(std::int64_t w, std::int64_t h, std::int64_t zeile);

    std::int64_t w_ = -1, h_ = -1;
    std::vector<TEllipsenZeile> zeilen_;
};

} // namespace ifeld
