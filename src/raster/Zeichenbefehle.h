// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing commands on a TCanvas, with the effects a window's canvas has:
// a 1-pixel solid pen in Pen.Color, a solid white brush, clipping to the
// surface and around the excluded rectangles. Rasterization is deterministic:
// the same command again in white removes its pixels exactly. Every command
// costs time in proportion to its visible part, wherever its coordinates lie.

#include "raster/TCanvas.h"

#include <cstdint>
#include <span>

namespace ifeld {

// Sets the current point.
inline void MoveTo(TCanvas& c, std::int32_t X, std::int32_t Y) {
    c.Stift = {X, Y};
}

// Line from the current point up to, not including, (X, Y), which becomes the
// current point. The pixels are those nearest the ideal line along its major
// axis (Bresenham), halves rounding away from the start on the minor axis.
void LineTo(TCanvas& c, std::int32_t X, std::int32_t Y);

// Lines from the current point through each of punkte in turn, the same
// pixels in the same order as one LineTo per point.
void PolylineTo(TCanvas& c, std::span<const TPoint> punkte);

// Ellipse inscribed in the rectangle [X1, X2) x [Y1, Y2): the pixels whose
// centres lie inside it; those with a 4-neighbour outside form the outline in
// the pen colour, the rest are filled white.
void Ellipse(TCanvas& c, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);

// The rectangle [X1, X2) x [Y1, Y2): its border in the pen colour, its inside
// filled white.
void Rectangle(TCanvas& c, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);

} // namespace ifeld
