// SPDX-License-Identifier: GPL-3.0-or-later
// Replays what the page did, natively: the reference the page's random user
// is held against. Reads one line a call from standard input, as the page
// writes its calls down (bruecke.js): an event by its name with its numbers
// ("runter 0 300 200", sitzung/Ereignisse.h), "neu" for a new session (the
// one the events then go to; "neu" with a number speaks that language,
// sprache.nummer in the page's data) or "bild" with the ticks of a frame; and
// "pruefpunkt", for which it prints one line: the hash of the field's pixels
// as the page shows them (FNV-1a as tests/support/TSzene.h hashes a
// canvas), a tab, and the field's description for a screen reader. An unknown line, or an event
// with other than its number of numbers, is an error (status 2).

#include "sitzung/TSitzung.h"
#include "support/TPruefsumme.h"
#include "web/Schnittstelle.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Hash(std::int32_t sitzung) {
    const TSatz& bild = *ifeld_bild(sitzung, 0);
    const std::uint8_t* rgba = bild.Pixel;
    ifeld::test::TPruefsumme summe;
    for (std::int64_t i = 0; rgba && i < std::int64_t{bild.Breite} * bild.Hoehe; ++i) {
        const std::uint8_t* p = rgba + 4 * i;
        summe << (0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
    return summe.Hex();
}

// The field's description, as the view has it: the text of its member
// "beschreibung", escapes undone.
std::string Beschreibung(std::int32_t feld) {
    const std::string ansicht = ifeld_ansicht(feld);
    const std::string schluessel = "\"beschreibung\":\"";
    std::string text;
    for (std::size_t i = ansicht.find(schluessel) + schluessel.size();
         i < ansicht.size() && ansicht[i] != '"'; ++i) {
        if (ansicht[i] == '\\') ++i;
        text += ansicht[i];
    }
    return text;
}

} // namespace

int main() {
    using namespace ifeld;
    std::int32_t feld = 0;
    std::string zeile;
    for (int nummer = 1; std::getline(std::cin, zeile); ++nummer) {
        std::istringstream woerter(zeile);
        std::string was;
        if (!(woerter >> was)) continue;
        std::vector<std::int32_t> a;
        for (std::int32_t v; woerter >> v;)
            a.push_back(v);
        const bool leer = a.empty() && woerter.eof();
        const auto art = EreignisNummer(was);
        if (art && woerter.eof() &&
            a.size() == EreignisArten[static_cast<std::size_t>(*art)].Zahlen.size()) {
            a.resize(MaxZahlen);
            ifeld_ereignis(feld, *art, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        } else if (was == "neu" && a.size() <= 1 && woerter.eof()) {
            ifeld_weg(feld);
            feld = ifeld_neu(a.empty() ? 0 : a[0]);
        } else if (was == "bild" && a.size() == 1 && woerter.eof()) {
            ifeld_bild(feld, a[0]);
        } else if (was == "pruefpunkt" && leer) {
            std::cout << Hash(feld) << '\t' << Beschreibung(feld) << '\n';
        } else {
            std::cerr << "line " << nummer << ": not a call: " << zeile << '\n';
            return 2;
        }
    }
    return std::cout.good() ? 0 : 1;
}
