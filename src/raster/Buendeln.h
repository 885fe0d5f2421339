// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fewer rectangles to put, at the price of some pixels that did not change:
// a presenter whose every put costs more than the pixels it carries gathers
// the damage into groups, each put as its bounding box.

#include "raster/TCanvas.h"

#include <vector>

namespace ifeld {

// Replaces the rectangles by the bounding boxes of groups of them: every
// rectangle lies within the box of its group, and no box is larger than
// faktor times the summed areas of its group's rectangles (so the boxes
// together at most faktor times the rectangles). A rectangle joins the
// group, among those reaching down to its top or further, whose box grows
// least within that bound, or starts one of its own. Taken in the order of
// their tops, as TCanvas::SchadenNehmen gives them; in another order they
// are gathered less, within the same bound. Empty rectangles stay alone.
void Buendeln(std::vector<TRect>& rechtecke, double faktor);

} // namespace ifeld
