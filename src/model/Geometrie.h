// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two pure functions of the wave model's geometry: where a phasor's tip
// lies and which phase a source's wave has at a point. Angles are whole degrees, counter-clockwise
// on the screen, never reduced modulo 360.

#include "basis/Grundtypen.h"

#include <cstdint>

namespace ifeld {

// Nearest integer, halves to even (the FPU's default rounding), wrapped to 32
// bits. NaN and values beyond 64 bits give the FPU's "integer indefinite",
// wrapped: 0.
std::int32_t Gerundet(long double v);

// Tip of a phasor of length Laenge and angle Winkel whose foot is at P.
// Reference arithmetic: 2 * Winkel wrapped to 32 bits, times pi, times 1/360,
// all in extended precision; where long double is another format, the same
// results through TErweitert.
TPoint ZeigerSpitze(TPoint P, std::int32_t Laenge, std::int32_t Winkel);

// The lag in degrees of a wave of wavelength Lambda after the distance from
// Quelle to Ziel: rounded(|Quelle - Ziel| * 360 / Lambda).
// Precondition: Lambda >= 1.
std::int32_t Verzoegerung(TPoint Ziel, TPoint Quelle, std::int32_t Lambda);

// Phase at Ziel of the wave a source at Quelle emits with phase Winkel:
// Winkel - Verzoegerung(Ziel, Quelle, Lambda), wrapped.
// Precondition: Lambda >= 1.
std::int32_t Phase(std::int32_t Winkel, TPoint Ziel, TPoint Quelle, std::int32_t Lambda);

} // namespace ifeld
