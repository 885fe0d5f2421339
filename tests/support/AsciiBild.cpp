// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AsciiBild.h"

namespace ifeld::test {

// Renders canvas pixels and expected rows into one text form, so that a test can compare the two
// strings directly: both functions put the newline before each row and none after the last.
std::string AsciiBild(const TCanvas& c, TRect bereich) {
    std::string bild;
    // Right and Bottom are exclusive: {0, 0, 2, 1} gives a newline and two characters.
    for (std::int32_t y = bereich.Top; y < bereich.Bottom; ++y) {
        bild += '\n';
        for (std::int32_t x = bereich.Left; x < bereich.Right; ++x) {
            switch (c.FarbeBei(x, y)) {
            case clWhite:
                bild += '.';
                break;
            case clRed:
                bild += 'r';
                break;
            case clGreen:
                bild += 'g';
                break;
            case clSilver:
                bild += 's';
                break;
            case clBlack:
                bild += '#';
                break;
            default:
                bild += '?';
            }
        }
    }
    return bild;
}

std::string Zeilen(std::initializer_list<const char*> zeilen) {
    std::string bild;
    for (const char* z : zeilen)
        (bild += '\n') += z;
    return bild;
}

} // namespace ifeld::test
