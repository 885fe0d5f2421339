// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the page knows of the program, as one JSON text: its calls
// (aufrufe, Schnittstelle.h) with their parameters and the words of their
// record (satz); the events (ereignisse,
// sitzung/Ereignisse.h) with the names of their numbers, the key names
// (tasten) and the names of an answer's bits (antwort, Antwort.h), each in
// the order of its numbers; the commands', the scroll actions' and the
// focus's places' numbers, the menu tree with its access keys, the wavelength scroll bar, the tick,
// the long press's time and sign, the keyboard's mark, the design rectangles and font, and every
// text the page shows, in the language named by sprache (its tag, code,
// and its number for ifeld_neu, nummer). The page reads it once at start and
// knows no fact of the program besides.

#include "sitzung/TSprache.h"

#include <string>

std::string SeitendatenJson(const ifeld::TSprache& sprache);
