// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a canvas may keep its pixels instead of memory of its own: memory the
// display server reads directly, say.

#include <cstddef>
#include <cstdint>

namespace ifeld {

class TPixelSpeicher {
public:
    virtual ~TPixelSpeicher() = default;
    // Room for n > 0 pixels, or null when there is none to be had.
    virtual std::uint32_t* Anfordern(std::size_t n) = 0;
    // Takes back what Anfordern gave.
    virtual void Freigeben(std::uint32_t* pixel) = 0;
    // Returns once whoever reads the pixels (a display server) is done with
    // what it was given: before they change.
    virtual void Warten() {}
};

} // namespace ifeld
