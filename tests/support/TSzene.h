// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted lesson (tests/regeln/Szene.txt): the field's size, the rules'
// calls one per line, and the hash of the field's pixels they leave. The
// native and the WebAssembly build play it through the rules; the page's
// test in Chromium plays the same lines with real input and its own clock.
//
// Lines ('#' starts a comment):
//   feld B H                      the field (canvas) in device pixels
//   aktivierung                   the window's first activation
//   klick links|rechts|mitte X Y  a move to (X, Y), press and release there
//   ziehen X0 Y0 X1 Y1            a move to (X0, Y0), left press, one move to
//                                 (X1, Y1) and the release there
//   ticks N                       N timer ticks (none while the timer is off)
//   befehl NAME                   a command by its name in Befehle
//                                 (regeln/Bedienung.h)
//   hash HEX                      FNV-1a (64 bits) of the field's pixels
//                                 0xAARRGGBB, rows top down, little-endian

#include "picture/TZeichenFlaeche.h"
#include "regeln/TZustand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ifeld::test {

class TSzene {
public:
    // Reads the script; Fehler() tells what was wrong with it.
    explicit TSzene(const std::string& pfad);

    const std::string& Fehler() const { return fehler_; }
    std::int32_t Breite() const { return breite_; }
    std::int32_t Hoehe() const { return hoehe_; }
    const std::string& Hash() const { return hash_; }

    // Plays every call on z, drawing on Form, whose canvas has the field's
    // size. The window's outer size is Form's.
    void Spielen(TZustand& z, TZeichenFlaeche& Form) const;

    // FNV-1a over the canvas's pixels, as in the script's hash line.
    static std::string PixelHash(const TCanvas& c);

private:
    std::vector<std::vector<std::string>> zeilen_;
    std::string fehler_;
    std::int32_t breite_ = 0;
    std::int32_t hoehe_ = 0;
    std::string hash_;
};

} // namespace ifeld::test
