#pragma once
// The drawing passes: the grid, the sources' phasors and the targets' chains,
// each entry erasing its previous picture in white before drawing anew.

#include "model/TBildTabelle.h"
#include "picture/TZeichenFlaeche.h"

#include <cstdint>

namespace ifeld {

// Length in pixels of every phasor and chain link.
inline constexpr std::int32_t ZeigerLaenge = 25;

// One pass over grid and slots 1..100; with Sichtbar false only the erasing
// half. Does nothing before the table is set up and Lambda initialised.
void AllesZeichnen(TZeichenFlaeche& Form, bool Sichtbar);

// The grid lines at Lambda / 4 + i * Lambda in GitterFarbe, across the
// window's outer size. Precondition: Lambda >= 1.
void GitterZeichnen(TZeichenFlaeche& Form);

// One entry: nothing for a free one; otherwise its cross, then its phasor
// (source) or chain (target) erased with AltWinkel and, if Sichtbar, drawn
// with Alfa; AltWinkel := Alfa.
void Zeichnen(TZeigerBild& Bild, TZeichenFlaeche& Form, bool Sichtbar);

// The animation step: Alfa + 1 (wrapping), then a visible pass.
void AlfaSchritt(TZeichenFlaeche& Form);

} // namespace ifeld
