// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing passes: the grid, the sources' phasors and the targets' chains,
// each entry erasing its previous picture in white before drawing anew.

#include "model/TModell.h"
#include "picture/TZeichenFlaeche.h"

#include <cstdint>

namespace ifeld {

// One pass of the model m over grid and slots 1..100; with Sichtbar false
// only the erasing half. Does nothing before the table is set up and Lambda
// initialised.
void AllesZeichnen(TModell& m, TZeichenFlaeche& Form, bool Sichtbar);

// The grid lines at Lambda / 4 + i * Lambda in GitterFarbe, across the
// window's outer size. Precondition: m.Lambda >= 1.
void GitterZeichnen(const TModell& m, TZeichenFlaeche& Form);

// The entry of slot K: nothing for a free one; otherwise its cross, then its
// phasor (source) or chain (target) erased with AltWinkel and, if Sichtbar,
// drawn with Alfa; AltWinkel := Alfa.
// Preconditions: 1 <= K <= MaxZeiger, the table set up, m.Lambda >= 1.
void Zeichnen(TModell& m, std::int32_t K, TZeichenFlaeche& Form, bool Sichtbar);

// The animation step: Alfa + 1 (wrapping), then a visible pass.
void AlfaSchritt(TModell& m, TZeichenFlaeche& Form);

} // namespace ifeld
