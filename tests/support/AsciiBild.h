// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of canvas pixels as text, one row per line:
// '.' white, 'r' red, 'g' green, 's' silver, '#' black, '?' anything else.

#include "raster/TCanvas.h"

#include <string>

namespace ifeld::test {

std::string AsciiBild(const TCanvas& c, TRect bereich);
inline std::string AsciiBild(const TCanvas& c) {
    return AsciiBild(c, {0, 0, c.Breite(), c.Hoehe()});
}

// Joins rows with newlines, so that expected pictures read as pictures.
std::string Zeilen(std::initializer_list<const char*> zeilen);

} // namespace ifeld::test
