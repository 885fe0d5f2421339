// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a drawing pass needs of the window: its canvas and its outer size,
// which bounds the grid.

#include "raster/TCanvas.h"

#include <cstdint>

namespace ifeld {

class TZeichenFlaeche {
public:
    virtual ~TZeichenFlaeche() = default;
    // The window's outer size in pixels (frame included), not the client size.
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;
    virtual TCanvas& Canvas() = 0;
};

} // namespace ifeld
