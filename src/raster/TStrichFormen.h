// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixels of the short lines, at most Reichweite steps along either axis,
// as offsets from the first pixel in rows of one length. Chain links and
// crosses are all such lines, and a few hundred shapes repeat thousands of
// times per pass. Each canvas keeps its own (TCanvas::StrichFormen): the
// offsets depend on the row length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ifeld {

class TStrichFormen {
public:
    // Longer than a chain link.
    static constexpr std::int64_t Reichweite = 32;

    struct TForm {
        std::int32_t breite = -1; // row length of the offsets; -1 before the first use
        std::int32_t n = 0;
        std::int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0; // box of the pixels, from the first
        // From each pixel to the next, the first from the first: pointer-sized,
        // so that a step is one addition.
        std::array<std::ptrdiff_t, Reichweite> schritt{};
    };

    // The line by (dx, dy) in rows of breite pixels.
    // Precondition: |dx|, |dy| <= Reichweite, not both 0.
    const TForm& Form(std::int64_t dx, std::int64_t dy, std::int32_t breite) {
        if (formen_.empty()) Anlegen();
        TForm& f = formen_[static_cast<std::size_t>((dx + Reichweite) * (2 * Reichweite + 1) + dy +
                                                    Reichweite)];
        if (f.breite != breite) Bilden(f, dx, dy, breite);
        return f;
    }

private:
    // Out of the callers' way: each happens rarely.
    void Anlegen();
    static void Bilden(TForm& f, std::int64_t dx, std::int64_t dy, std::int32_t breite);

    // One per (dx, dy), for the row length it was last made for; allocated
    // on the first use.
    std::vector<TForm> formen_;
};

} // namespace ifeld
