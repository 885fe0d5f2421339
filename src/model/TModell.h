// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wave model's state as one value: the quantities every part of the
// program shares, the slot table, and the remembered results the drawing
// asks for on every pass. Several models may live side by side; a copy is a
// model of its own, and two models are equal when everything but the caches
// is.

#include "basis/Grundtypen.h"
#include "model/TBildTabelle.h"
#include "model/TSpitzenTabelle.h"
#include "model/TVerzoegerungsSpeicher.h"
#include "model/TZwischenspeicher.h"

#include <cstdint>

namespace ifeld {

// Length in pixels of every phasor and chain link.
inline constexpr std::int32_t ZeigerLaenge = 25;

struct TModell {
    // Wavelength in pixels and grid spacing; 0 until the first
    // initialisation, then always 100 to 1000.
    std::int32_t Lambda = 0;
    // The common phase of all sources in degrees; +1 per animation tick,
    // wrapping as a 32-bit integer.
    std::int32_t Alfa = 0;
    // (0, 0); free entries rest there.
    TPoint Ursprung{0, 0};
    // clSilver with the grid on, clWhite with it off.
    TColor GitterFarbe = clSilver;
    // Empty until the first initialisation.
    TBildTabelle Bilder;

    // Tips of links of ZeigerLaenge, and the lags of the last passes: pure
    // caches, they never change a result.
    TZwischenspeicher<TSpitzenTabelle, ZeigerLaenge> Spitzen;
    TZwischenspeicher<TVerzoegerungsSpeicher> Verzoegerungen;

    friend bool operator==(const TModell&, const TModell&) = default;
};

} // namespace ifeld
