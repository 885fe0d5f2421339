// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's whole state as one value: the wave model with its table, the
// mouse interaction, and what the rules must know of the window's
// components. The front end holds one and hands it to every rule.

#include "model/TModell.h"
#include "raster/TCanvas.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace ifeld {

// What the last press started.
enum class TModus : std::uint8_t { mdQuelle, mdZiel, mdLoeschen, mdZiehen, mdLosgelassen };
using enum TModus;

// The button of a press or release; every button but left and right counts
// as the middle one.
enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// A child control over the field: where it lies in canvas pixels, and
// whether it shows. Nothing is drawn under a visible one.
struct TSteuerelement {
    TRect Rechteck;
    bool Visible = false;
    friend bool operator==(const TSteuerelement&, const TSteuerelement&) = default;
};

// A place on the canvas, once known.
struct TOrt {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool Bekannt = false;
    friend bool operator==(const TOrt&, const TOrt&) = default;
};

// The one finger or pen on the field (Eingabe.h): waiting until it moves
// or is held long, then dragging, or held (its long press done, the rest of
// it ignored).
enum class TKontaktArt : std::uint8_t { kaKeiner, kaWartet, kaZieht, kaGehalten };
using enum TKontaktArt;

struct TKontakt {
    TKontaktArt Art = kaKeiner;
    std::int32_t Id = 0;
    TOrt Start;                // where it touched
    TOrt Letzter;              // where it was last
    std::int32_t Schwelle = 0; // how far it moves, in canvas pixels, to drag
    // From where it touched to the entry it took within its reach (none:
    // 0, 0): it acts there, and a drag keeps the offset.
    std::int32_t VersatzX = 0, VersatzY = 0;
    friend bool operator==(const TKontakt&, const TKontakt&) = default;
};

struct TTimer {
    bool Enabled = false;
    friend bool operator==(const TTimer&, const TTimer&) = default;
};

struct TZustand : TModell {
    // The slot under the pointer at the last movement outside a drag; 0 for
    // none (the hover index).
    std::int32_t Tag = 0;
    TModus Modus = mdQuelle;
    // The slot the last press chose; -1 after a failed placement.
    std::int32_t AktIndex = 0;
    std::int32_t MausX = 0;
    std::int32_t MausY = 0;

    // False until the first activation has set the model up; until then the
    // mouse changes nothing.
    bool Initialisiert = false;
    TTimer TimerAlfaZaehler;
    TSteuerelement ScrBarLambda;
    TSteuerelement MemoInfo;

    // What the ways in besides the mouse need (Eingabe.h): where the last
    // movement reported to the rules was, the keyboard's pointer, and the
    // finger on the field.
    TOrt LetzteBewegung;
    TOrt Tastenort;
    TKontakt Kontakt;

    friend bool operator==(const TZustand&, const TZustand&) = default;
};

// A state is a plain value: a test copies one, runs a rule on each copy and
// compares them.
static_assert(std::is_copy_constructible_v<TZustand> && std::is_copy_assignable_v<TZustand> &&
              std::equality_comparable<TZustand>);

} // namespace ifeld
