// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thing on the field: a source, a target, or a free slot's entry.

#include "model/Geometrie.h"

#include <cstdint>

namespace ifeld {

enum class TZeigerArt : std::uint8_t { zaQuelle = 0, zaZiel = 1, zaFrei = 2 };
using enum TZeigerArt;

class TZeigerBild {
public:
    TPoint Ort;                 // position in client pixels
    std::int32_t Radius = 5;    // cross half-length, disc radius, hit radius
    std::int32_t AltWinkel = 0; // angle of the last pass that visited the entry
    TZeigerArt Art = zaFrei;

    friend bool operator==(const TZeigerBild&, const TZeigerBild&) = default;
};

// Ort := P, Radius := 5, AltWinkel := 0, Art := the given kind.
void Init(TZeigerBild& Bild, TPoint P, TZeigerArt Art);
inline bool IstGesetzt(const TZeigerBild& Bild) {
    return Bild.Art == zaQuelle || Bild.Art == zaZiel;
}
inline bool IstQuelle(const TZeigerBild& Bild) {
    return Bild.Art == zaQuelle;
}
// True when (X, Y) lies strictly closer than Radius to Ort.
bool Trifft(const TZeigerBild& Bild, std::int32_t X, std::int32_t Y);

} // namespace ifeld
