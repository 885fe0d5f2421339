// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of the field, in German, built from the state
// for every front end: the field's description, the entry at the keyboard
// pointer, and the polite announcement after a change worth telling (a
// placement, a deletion, a drop, a restart, a new wavelength, a pause or
// its end; never a tick).

#include "picture/TZeichenFlaeche.h"
#include "regeln/TZustand.h"

#include <cstdint>
#include <string>

namespace ifeld {

// The field's accessible name.
inline constexpr std::string_view FeldName = "Interferenzfeld";

// "2 Quellen, 1 Ziel, Wellenlänge 100, läuft, Gitter an".
std::string Feldbeschreibung(const TZustand& z);

// The entry at (X, Y), as the pointer marks it: "Quelle 1 bei 300, 200", or
// for a target its chain: "Ziel 3 bei 600, 400: Kette aus 2 Gliedern,
// Resultierende 96 %, Verstärkung"; "nichts bei 600, 400" where none is.
std::string Ortsbeschreibung(const TZustand& z, std::int32_t X, std::int32_t Y);

// The length of the chain a target at Ort would have, as a share of the
// longest possible (all links in line): the sum of one unit phasor per
// source, each turned back by its lag there, over the number of sources;
// 0 without sources.
double ResultierendeBei(const TZustand& z, TPoint Ort);
// The same for the target in slot K, in whole percent.
std::int32_t Resultierende(const TZustand& z, std::int32_t K);

// What an announcement compares: the state in brief.
struct TUeberblick {
    std::int32_t Quellen = 0, Ziele = 0, Lambda = 0, Alfa = 0;
    bool Laeuft = false, Gitter = false, Gezogen = false;
    friend bool operator==(const TUeberblick&, const TUeberblick&) = default;
};
TUeberblick Ueberblick(const TZustand& z);

// The announcement from vorher to the state z: what changed, then the
// field's description; empty when nothing worth telling changed.
std::string Ansage(const TUeberblick& vorher, const TZustand& z);

} // namespace ifeld
