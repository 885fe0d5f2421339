// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the session asks of a front end after an event, as data: everything
// the front end does besides showing the view comes from here, so that no
// front end compares a state, a size or a view before and after. Empty
// fields ask for nothing.

#include "regeln/TAuftrag.h"

#include <cstdint>
#include <optional>

namespace ifeld {

// Where the keyboard's focus is, or is to go, in the window.
enum class TFokusZiel : std::uint8_t { fzFeld, fzScrBarLambda, fzMemoInfo, fzAnderswo };
using enum TFokusZiel;

// The field's image: its size in device pixels, the device pixels per
// logical pixel, and the side of one field pixel's block in device pixels.
struct TBild {
    std::int32_t Breite = 0, Hoehe = 0;
    double Verhaeltnis = 1;
    std::int32_t Seite = 1;
    friend bool operator==(const TBild&, const TBild&) = default;
};

struct TAntwort {
    // Bring the canvas's damage to the screen.
    bool Praesentieren = false;
    // Show the full-table message; the front end tells the session when it
    // closed (TMeldungZu). Never asked while it shows.
    bool Meldung = false;
    // Start (true) or stop (false) the animation timer; only ever a change.
    std::optional<bool> Timer;
    // Show or hide the wavelength scroll bar, or the help memo.
    std::optional<bool> ScrBarLambda;
    std::optional<bool> MemoInfo;
    // Move the keyboard's focus there.
    std::optional<TFokusZiel> Fokus;
    // A finger waits for its long press: start the clock that tells
    // TFingerLang{LangdruckStart} after LangDruckMs (a new start replaces
    // the old); or stop it, the press no longer waits.
    std::optional<std::int32_t> LangdruckStart;
    bool LangdruckEnde = false;
    // The field's image is new (a new size, ratio or field pixel): the front
    // end shows the canvas anew, every block of it.
    std::optional<TBild> Bild;
    // The program was set up by this event (its first activation).
    bool Aktiviert = false;
    // The view (TSitzung::Ansicht) is another than after the last event.
    bool Ansicht = false;
    // Close the window: the program ends.
    bool Schliessen = false;

    // a, then b: what either asks, the later wish where both set one.
    TAntwort& operator+=(const TAntwort& b);
};

} // namespace ifeld
