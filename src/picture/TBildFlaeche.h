// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface that owns its canvas: the field of a window whose outer
// size is the canvas plus a frame of fixed width and height (title bar,
// menu bar, borders), as the grid sees it.

#include "picture/TZeichenFlaeche.h"

#include <cstdint>

namespace ifeld {

class TBildFlaeche : public TZeichenFlaeche {
public:
    TBildFlaeche(std::int32_t breite, std::int32_t hoehe, std::int32_t rahmenBreite = 0,
                 std::int32_t rahmenHoehe = 0)
        : canvas_(breite, hoehe), rahmenBreite_(rahmenBreite), rahmenHoehe_(rahmenHoehe) {}
    // Goes on from a copy of another canvas: its pixels, damage and marks.
    TBildFlaeche(const TCanvas& canvas, std::int32_t rahmenBreite, std::int32_t rahmenHoehe)
        : canvas_(canvas), rahmenBreite_(rahmenBreite), rahmenHoehe_(rahmenHoehe) {}

    std::int32_t Width() const override { return canvas_.Breite() + rahmenBreite_; }
    std::int32_t Height() const override { return canvas_.Hoehe() + rahmenHoehe_; }
    TCanvas& Canvas() override { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }

    // A new canvas size and frame; the canvas keeps what both sizes share,
    // and stays where it is when its size does not change.
    void Groesse(std::int32_t breite, std::int32_t hoehe, std::int32_t rahmenBreite,
                 std::int32_t rahmenHoehe) {
        if (breite != canvas_.Breite() || hoehe != canvas_.Hoehe()) canvas_.Groesse(breite, hoehe);
        rahmenBreite_ = rahmenBreite;
        rahmenHoehe_ = rahmenHoehe;
    }

private:
    TCanvas canvas_;
    std::int32_t rahmenBreite_;
    std::int32_t rahmenHoehe_;
};

} // namespace ifeld
