// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The types every room shares: points in pixels, colours, and the explicit
// 32-bit wrap that the program's integer arithmetic follows.

#include <cstdint>

namespace ifeld {

// Pixels of the window's client area: origin top-left, Y downwards.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(TPoint, TPoint) = default;
};

// 0x00BBGGRR, as the drawing commands take it.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

// Two's-complement wrap of a wider integer to 32 bits (defined in C++20).
constexpr std::int32_t Wrap32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

} // namespace ifeld
