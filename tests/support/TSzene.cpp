// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TSzene.h"

#include "regeln/Bedienung.h"
#include "regeln/Regeln.h"
#include "support/TPruefsumme.h"

#include <fstream>
#include <sstream>

namespace ifeld::test {

// Reads a script once into a size, a hash and lists of words, then replays those lists through the
// rules; playing leaves the scene unchanged, so it can be repeated on a new state. Fehler() is to
// be asked before playing, as an unreadable file or a missing size or hash is only noted there.
TSzene::TSzene(const std::string& pfad) {
    std::ifstream datei(pfad);
    if (!datei) {
        fehler_ = "cannot read " + pfad;
        return;
    }
    std::string zeile;
    while (std::getline(datei, zeile)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        zeile = zeile.substr(0, zeile.find('#'));
        std::istringstream woerter(zeile);
        std::vector<std::string> w;
        for (std::string s; woerter >> s;)
            w.push_back(s);
        if (w.empty()) continue;
        if (w[0] == "feld" && w.size() == 3) {
            breite_ = std::stoi(w[1]);
            hoehe_ = std::stoi(w[2]);
        } else if (w[0] == "hash" && w.size() == 2) {
            hash_ = w[1];
        } else {
            zeilen_.push_back(w);
        }
    }
    if (breite_ <= 0 || hoehe_ <= 0 || hash_.empty()) fehler_ = pfad + ": no feld or hash line";
}

namespace {

TMouseButton Knopf(const std::string& s) {
    return s == "links" ? mbLeft : s == "rechts" ? mbRight : mbMiddle;
}

} // namespace

void TSzene::Spielen(TZustand& z, TZeichenFlaeche& Form) const {
    for (const auto& w : zeilen_) {
        const auto zahl = [&](std::size_t i) { return std::stoi(w.at(i)); };
        const std::string& was = w[0];
        if (was == "aktivierung") {
            Aktivierung(z);
        } else if (was == "klick") {
            const TMouseButton k = Knopf(w.at(1));
            FormMouseMove(z, Form, zahl(2), zahl(3));
            FormMouseDown(z, Form, k, zahl(2), zahl(3));
            FormMouseUp(z, Form, k, zahl(2), zahl(3));
        } else if (was == "ziehen") {
            // The move comes first because a left press drags the entry that the last move marked.
            FormMouseMove(z, Form, zahl(1), zahl(2));
            FormMouseDown(z, Form, mbLeft, zahl(1), zahl(2));
            FormMouseMove(z, Form, zahl(3), zahl(4));
            FormMouseUp(z, Form, mbLeft, zahl(3), zahl(4));
        } else if (was == "ticks") {
            // The timer is asked before each tick, so a tick that switches it off ends the loop
            // early.
            for (int i = zahl(1); i > 0 && z.TimerAlfaZaehler.Enabled; --i)
                TimerAlfaZaehlerTimer(z, Form);
        } else if (was == "befehl") {
            if (const auto b = BefehlAusName(w.at(1))) Befehl(z, Form, *b);
        }
    }
}

std::string TSzene::PixelHash(const TCanvas& c) {
    TPruefsumme summe;
    // The sum depends on the order of its values: swapping the loops would change the hash of an
    // unchanged picture.
    for (std::int32_t y = 0; y < c.Hoehe(); ++y)
        for (std::int32_t x = 0; x < c.Breite(); ++x)
            summe << c.PixelBei(x, y);
    return summe.Hex();
}

} // namespace ifeld::test
