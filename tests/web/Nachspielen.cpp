// SPDX-License-Identifier: GPL-3.0-or-later
// Replays calls into the page's program, natively: the reference the page's
// random user is held against. Reads one call a line from standard input,
// its name without "ifeld_" and its arguments without the field (the field
// is the one the last "neu" made):
//   neu | groesse B H AB AH | steuerelemente L T R B L T R B | aktivierung |
//   tick | runter K X Y | bewegung X Y | hoch K X Y | befehl N | scroll P |
//   taste T U | finger_runter I X Y S | finger_bewegung I X Y |
//   finger_hoch I X Y | finger_abbruch I | finger_lang I | darstellen
// and "pruefpunkt", for which it prints one line: the hash of the field's
// pixels as the page shows them (FNV-1a as tests/support/TSzene.h hashes a
// canvas), a tab, and the field's text for a screen reader. Other calls the
// page makes ask and change nothing; an unknown line is an error (status 2).

#include "support/TPruefsumme.h"
#include "web/Schnittstelle.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Hash(std::int32_t feld, std::int32_t breite, std::int32_t hoehe) {
    ifeld_darstellen(feld);
    const std::uint8_t* rgba = ifeld_rgba(feld);
    ifeld::test::TPruefsumme summe;
    for (std::int64_t i = 0; rgba && i < std::int64_t{breite} * hoehe; ++i) {
        const std::uint8_t* p = rgba + 4 * i;
        summe << (0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
    return summe.Hex();
}

} // namespace

int main() {
    std::int32_t feld = 0, breite = 0, hoehe = 0;
    std::string zeile;
    for (int nummer = 1; std::getline(std::cin, zeile); ++nummer) {
        std::istringstream woerter(zeile);
        std::string was;
        if (!(woerter >> was)) continue;
        std::vector<std::int32_t> a;
        for (std::int32_t v; woerter >> v;)
            a.push_back(v);
        const auto genau = [&](std::size_t n) { return a.size() == n && woerter.eof(); };
        if (was == "neu" && genau(0)) {
            ifeld_weg(feld);
            feld = ifeld_neu();
            breite = hoehe = 0;
        } else if (was == "groesse" && genau(4)) {
            ifeld_groesse(feld, a[0], a[1], a[2], a[3]);
            breite = a[0];
            hoehe = a[1];
        } else if (was == "steuerelemente" && genau(8)) {
            ifeld_steuerelemente(feld, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        } else if (was == "aktivierung" && genau(0)) {
            ifeld_aktivierung(feld);
        } else if (was == "tick" && genau(0)) {
            ifeld_tick(feld);
        } else if (was == "runter" && genau(3)) {
            ifeld_runter(feld, a[0], a[1], a[2]);
        } else if (was == "bewegung" && genau(2)) {
            ifeld_bewegung(feld, a[0], a[1]);
        } else if (was == "hoch" && genau(3)) {
            ifeld_hoch(feld, a[0], a[1], a[2]);
        } else if (was == "befehl" && genau(1)) {
            ifeld_befehl(feld, a[0]);
        } else if (was == "scroll" && genau(1)) {
            ifeld_scroll(feld, a[0]);
        } else if (was == "taste" && genau(2)) {
            ifeld_taste(feld, a[0], a[1]);
        } else if (was == "finger_runter" && genau(4)) {
            ifeld_finger_runter(feld, a[0], a[1], a[2], a[3]);
        } else if (was == "finger_bewegung" && genau(3)) {
            ifeld_finger_bewegung(feld, a[0], a[1], a[2]);
        } else if (was == "finger_hoch" && genau(3)) {
            ifeld_finger_hoch(feld, a[0], a[1], a[2]);
        } else if (was == "finger_abbruch" && genau(1)) {
            ifeld_finger_abbruch(feld, a[0]);
        } else if (was == "finger_lang" && genau(1)) {
            ifeld_finger_lang(feld, a[0]);
        } else if (was == "darstellen" && genau(0)) {
            ifeld_darstellen(feld);
        } else if (was == "pruefpunkt" && genau(0)) {
            std::cout << Hash(feld, breite, hoehe) << '\t' << ifeld_beschreibung_feld(feld) << '\n';
        } else {
            std::cerr << "line " << nummer << ": not a call: " << zeile << '\n';
            return 2;
        }
    }
    return std::cout.good() ? 0 : 1;
}
