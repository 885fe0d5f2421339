// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every front end shows and offers, described once as data
// (TSitzung::Oberflaeche): every text, the menu with its access keys, the
// controls' design, the scroll bar's range and steps, the clocks, the
// keyboard's mark and the long press's sign. The Qt window builds its menus
// and controls from it; the page receives it as JSON and restates none of
// it.

#include "regeln/Bedienung.h"
#include "sitzung/TSprache.h"
#include "sitzung/TTon.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ifeld {

// A menu item, or an entry of the bar with its own command or a submenu;
// Taste is the index (in UTF-8 bytes) of the caption's access key.
struct TMenuPunktText {
    std::string Text;
    std::optional<std::size_t> Taste;
    TBefehl Befehl = bfNeu;
};
struct TMenuEintragText {
    std::string Text;
    std::optional<std::size_t> Taste;
    std::optional<TBefehl> Befehl;
    std::vector<TMenuPunktText> Unter;
};

struct TTexte {
    std::string Titel;
    std::vector<std::string> Hilfe; // the help memo, one line each
    std::string Meldung;            // the full-table message
    std::string Ok;                 // its one button
    // The accessible names of the menu bar, the scroll bar, the memo and
    // the field.
    std::string MenuLeiste, ScrBarLambda, MemoInfo, Feld;
    // The page after "Aufhören": what it says, and its button that starts
    // the program afresh.
    std::string Beendet, WiederStarten;
};

struct TOberflaeche {
    std::string Sprache; // the texts' language, as a tag ("de", "en")
    TTexte Texte;
    std::vector<TMenuEintragText> Menu;

    struct TLambda {
        std::int32_t Min, Max, Zeile, Seite, Start;
    } Lambda{LambdaMin, LambdaMax, LambdaZeile, LambdaSeite, LambdaStart};
    std::int32_t TickMs = ifeld::TickMs;
    // The controls' design rectangles and the design's font.
    TEntwurfsRechteck ScrBarLambdaEntwurf = ifeld::ScrBarLambdaEntwurf;
    TEntwurfsRechteck MemoInfoEntwurf = ifeld::MemoInfoEntwurf;
    struct TSchrift {
        std::string Name;
        std::int32_t Hoehe, Dichte, Texthoehe;
    } Schrift{std::string(EntwurfsSchrift), EntwurfsSchriftHoehe, EntwurfsDichte,
              EntwurfsTexthoehe};
    // The keyboard's mark and the long press's sign (Bedienung.h), in
    // logical pixels; the colour as 0xRRGGBB.
    struct TMarke {
        std::int32_t Groesse, Dicke;
    } Marke{TastenmarkeGroesse, TastenmarkeDicke};
    struct TLangdruck {
        std::int32_t Ms, Groesse, Dicke, Deckung, Anfang;
    } Langdruck;
    std::uint32_t MarkenFarbe = ifeld::MarkenFarbe;
    // The time the tone's loudness takes from silence to full (TTon).
    double TonRampeSekunden = TTon::RampeSekunden;
};

// The front ends' description, its texts in the language.
TOberflaeche OberflaecheBauen(const TSprache& sprache = {});

} // namespace ifeld
