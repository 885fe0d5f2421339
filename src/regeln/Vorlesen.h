// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of the field, built from the state for every
// front end: the field's description, the entry at the keyboard pointer,
// and the polite announcement after a change worth telling (a placement, a
// deletion, a drop, a restart, a new wavelength, a pause or its end; never
// a tick). The sentences are made from pieces (TSaetze), German unless a
// translation is given.

#include "picture/TZeichenFlaeche.h"
#include "regeln/TZustand.h"
#include "regeln/Texte.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ifeld {

// The field's accessible name.
inline constexpr std::string_view FeldName = N_("Interferenzfeld");

// The form of a count n in German and English: 0 for one, 1 for any other.
std::size_t EinsOderViele(unsigned long n);

// A c-format template naming a count (one %d): its forms, and the rule
// that picks the form for a count.
struct TZahlText {
    std::vector<std::string> Formen;
    std::size_t (*Form)(unsigned long n) = EinsOderViele;
    std::string Bei(std::int32_t n) const;
};
// The mark xgettext collects for one: its German singular and plural.
inline TZahlText NF_(std::string_view eins, std::string_view viele) {
    return {{std::string(eins), std::string(viele)}};
}

// The pieces of what is said; each in German, or its translation.
struct TSaetze {
    TZahlText Quellen = NF_("%d Quelle", "%d Quellen");
    TZahlText Ziele = NF_("%d Ziel", "%d Ziele");
    TZahlText Glieder = NF_("Kette aus %d Glied", "Kette aus %d Gliedern");
    std::string Wellenlaenge{F_("Wellenlänge %d")};
    std::string Laeuft{N_("läuft")};
    std::string Angehalten{N_("angehalten")};
    std::string LaeuftWeiter{N_("läuft weiter")};
    std::string GitterAn{N_("Gitter an")};
    std::string GitterAus{N_("Gitter aus")};
    // Translators: nothing at the keyboard's place, with its coordinates.
    std::string Nichts{F_("nichts bei %d, %d")};
    // Translators: a source at the keyboard's place: its number, then its
    // coordinates.
    std::string Quelle{F_("Quelle %d bei %d, %d")};
    // Translators: a target at the keyboard's place: its number, then its
    // coordinates.
    std::string Ziel{F_("Ziel %d bei %d, %d")};
    // Translators: after a target's place: its chain of phasors has none.
    std::string OhneGlieder{N_("Kette ohne Glieder")};
    // Translators: the length of the target's resultant, in percent of the
    // longest possible (%% is the percent sign).
    std::string Resultierende{F_("Resultierende %d %%")};
    std::string Verstaerkung{N_("Verstärkung")};
    std::string Ausloeschung{N_("Auslöschung")};
    std::string NeuGestartet{N_("neu gestartet")};
    std::string QuelleGesetzt{N_("Quelle gesetzt")};
    std::string ZielGesetzt{N_("Ziel gesetzt")};
    std::string QuelleGeloescht{N_("Quelle gelöscht")};
    std::string ZielGeloescht{N_("Ziel gelöscht")};
    std::string Abgelegt{N_("abgelegt")};
    // Translators: the tone that sounds the resultant where the pointer is
    // went on, or off; or there is no sound device to play it.
    std::string TonAn{N_("Ton an")};
    std::string TonAus{N_("Ton aus")};
    std::string KeinTon{N_("kein Ton verfügbar")};

    // Every piece, for a translation to go through.
    std::array<std::string*, 22> Texte() {
        return {&Wellenlaenge,  &Laeuft,          &Angehalten,    &LaeuftWeiter, &GitterAn,
                &GitterAus,     &Nichts,          &Quelle,        &Ziel,         &OhneGlieder,
                &Resultierende, &Verstaerkung,    &Ausloeschung,  &NeuGestartet, &QuelleGesetzt,
                &ZielGesetzt,   &QuelleGeloescht, &ZielGeloescht, &Abgelegt,     &TonAn,
                &TonAus,        &KeinTon};
    }
    std::array<TZahlText*, 3> Zahltexte() { return {&Quellen, &Ziele, &Glieder}; }
};

// "2 Quellen, 1 Ziel, Wellenlänge 100, läuft, Gitter an".
std::string Feldbeschreibung(const TZustand& z, const TSaetze& s = {});

// The entry at (X, Y), as the pointer marks it: "Quelle 1 bei 300, 200", or
// for a target its chain: "Ziel 3 bei 600, 400: Kette aus 2 Gliedern,
// Resultierende 96 %, Verstärkung"; "nichts bei 600, 400" where none is.
std::string Ortsbeschreibung(const TZustand& z, std::int32_t X, std::int32_t Y,
                             const TSaetze& s = {});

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
std::string Ansage(const TUeberblick& vorher, const TZustand& z, const TSaetze& s = {});

} // namespace ifeld
