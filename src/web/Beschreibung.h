// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front ends' description (regeln/Bedienung.h, regeln/Texte.h) as one
// JSON text for the page: the bits of what a rule asks (TAuftragsBit), the
// commands' numbers, the scroll actions' numbers, the keys, the fingers'
// long press and drag threshold, the menu tree, the
// wavelength scroll bar, the tick, the design rectangles and font, and every
// text the page shows. The page reads it once at start and knows no fact of
// the program besides.

#include <string>

std::string BeschreibungJson();
