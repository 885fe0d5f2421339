// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the page knows of the program, as one JSON text: the bits of
// an answer (Antwort.h), the commands' and the scroll actions' numbers, the
// keys, the fingers' long press and drag threshold, the menu tree, the
// wavelength scroll bar, the tick, the design rectangles and font, and every
// text the page shows. The page reads it once at start and
// knows no fact of the program besides.

#include <string>

std::string SeitendatenJson();
