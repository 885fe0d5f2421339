#pragma once
// The shared quantities of the wave model and the two pure functions of its
// geometry: where a phasor's tip lies and which phase a source's wave has at
// a point. Angles are whole degrees, counter-clockwise on the screen, never
// reduced modulo 360.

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

// Wavelength in pixels and grid spacing; 0 until the first initialisation,
// then always 100 to 1000.
extern std::int32_t Lambda;
// The common phase of all sources in degrees; +1 per animation tick, wrapping
// as a 32-bit integer.
extern std::int32_t Alfa;
// (0, 0); free entries rest there.
extern TPoint Ursprung;
// clSilver with the grid on, clWhite with it off.
extern TColor GitterFarbe;

// Two's-complement wrap of a wider integer to 32 bits (defined in C++20).
constexpr std::int32_t Wrap32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

// Nearest integer, halves to even (the FPU's default rounding), wrapped to 32
// bits. NaN and values beyond 64 bits give the FPU's "integer indefinite",
// wrapped: 0.
std::int32_t Gerundet(long double v);

// Tip of a phasor of length Laenge and angle Winkel whose foot is at P.
// Reference arithmetic: 2 * Winkel wrapped to 32 bits, times pi, times 1/360,
// all in extended precision.
TPoint ZeigerSpitze(TPoint P, std::int32_t Laenge, std::int32_t Winkel);

// The lag in degrees of a wave after the distance from Quelle to Ziel:
// rounded(|Quelle - Ziel| * 360 / Lambda). Precondition: Lambda >= 1.
std::int32_t Verzoegerung(TPoint Ziel, TPoint Quelle);

// Phase at Ziel of the wave a source at Quelle emits with phase Winkel:
// Winkel - Verzoegerung(Ziel, Quelle), wrapped. Precondition: Lambda >= 1.
std::int32_t Phase(std::int32_t Winkel, TPoint Ziel, TPoint Quelle);

} // namespace ifeld
