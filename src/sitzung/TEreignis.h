// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every way into the program as one value: what a front end saw, in device
// pixels of the field (which may lie outside it while a button or a finger
// holds the pointer). TSitzung::Ereignis takes it and finds the field pixel
// under each.

#include "regeln/Bedienung.h"
#include "regeln/TZustand.h"
#include "sitzung/TAntwort.h"

#include <cstdint>
#include <string>
#include <variant>

namespace ifeld {

// The mouse (or a pen the front end reports as a mouse) over the field.
struct TMausBewegung {
    std::int32_t X = 0, Y = 0;
    friend bool operator==(const TMausBewegung&, const TMausBewegung&) = default;
};
struct TMausRunter {
    TMouseButton Knopf = mbLeft;
    std::int32_t X = 0, Y = 0;
    friend bool operator==(const TMausRunter&, const TMausRunter&) = default;
};
struct TMausHoch {
    TMouseButton Knopf = mbLeft;
    std::int32_t X = 0, Y = 0;
    friend bool operator==(const TMausHoch&, const TMausHoch&) = default;
};

// A finger (a touch point) on the field, told apart by Id; a pen that the
// front end reports as one (Stift) has no finger's reach.
struct TFingerRunter {
    std::int32_t Id = 0, X = 0, Y = 0;
    bool Stift = false;
    friend bool operator==(const TFingerRunter&, const TFingerRunter&) = default;
};
struct TFingerBewegung {
    std::int32_t Id = 0, X = 0, Y = 0;
    friend bool operator==(const TFingerBewegung&, const TFingerBewegung&) = default;
};
struct TFingerHoch {
    std::int32_t Id = 0, X = 0, Y = 0;
    friend bool operator==(const TFingerHoch&, const TFingerHoch&) = default;
};
// The system took the touch back.
struct TFingerAbbruch {
    std::int32_t Id = 0;
    friend bool operator==(const TFingerAbbruch&, const TFingerAbbruch&) = default;
};
// The front end's clock: the finger has been held LangDruckMs.
struct TFingerLang {
    std::int32_t Id = 0;
    friend bool operator==(const TFingerLang&, const TFingerLang&) = default;
};

// A key in the window, by its name on the page (KeyboardEvent.key: "Enter",
// "ArrowLeft", " ", "Escape"), Shift held or not.
struct TTastenDruck {
    std::string Name;
    bool Umschalt = false;
    friend bool operator==(const TTastenDruck&, const TTastenDruck&) = default;
};

// A command of the menu.
struct TMenuBefehl {
    TBefehl Befehl = bfNeu;
    friend bool operator==(const TMenuBefehl&, const TMenuBefehl&) = default;
};

// An action on the wavelength scroll bar; Schieber is the thumb's position
// for saSchieber. The session keeps the bar's position.
struct TScroll {
    TScrollAktion Aktion = saFertig;
    std::int32_t Schieber = 0;
    friend bool operator==(const TScroll&, const TScroll&) = default;
};

// A button pressed on the help memo, and released on it (Drauf) or off it.
struct TMemoRunter {
    TMouseButton Knopf = mbLeft;
    friend bool operator==(const TMemoRunter&, const TMemoRunter&) = default;
};
struct TMemoHoch {
    TMouseButton Knopf = mbLeft;
    bool Drauf = false;
    friend bool operator==(const TMemoHoch&, const TMemoHoch&) = default;
};

// The animation timer fired.
struct TTick {
    friend bool operator==(const TTick&, const TTick&) = default;
};

// The field's size (the canvas) and the window's outer size, in device
// pixels, and the device pixels per logical pixel.
struct TGroesse {
    std::int32_t Breite = 0, Hoehe = 0, AussenBreite = 0, AussenHoehe = 0;
    double Verhaeltnis = 1;
    friend bool operator==(const TGroesse&, const TGroesse&) = default;
};

// Where the scroll bar and the memo lie on the field.
struct TSteuerelemente {
    TRect ScrBarLambda, MemoInfo;
    friend bool operator==(const TSteuerelemente&, const TSteuerelemente&) = default;
};

// The window shows with its size, or became active: the first such event
// sets the program up; the others tell nothing.
struct TAktivierung {
    friend bool operator==(const TAktivierung&, const TAktivierung&) = default;
};

// The keyboard's focus went to Ziel, brought there by the keyboard (Tab) or
// not.
struct TFokus {
    TFokusZiel Ziel = fzFeld;
    bool Tastatur = false;
    friend bool operator==(const TFokus&, const TFokus&) = default;
};

// The full-table message was closed.
struct TMeldungZu {
    friend bool operator==(const TMeldungZu&, const TMeldungZu&) = default;
};

// The pointer left the field: the tone falls silent until it comes back.
struct TMausWeg {
    friend bool operator==(const TMausWeg&, const TMausWeg&) = default;
};

// The tone is on from the start (the desktop's --ton, the page's ?ton=1):
// as the key T, told to nobody.
struct TTonAn {
    friend bool operator==(const TTonAn&, const TTonAn&) = default;
};

// The front end cannot sound (no sound device): the tone goes off, and the
// screen reader is told so.
struct TTonFehlt {
    friend bool operator==(const TTonFehlt&, const TTonFehlt&) = default;
};

using TEreignis =
    std::variant<TMausBewegung, TMausRunter, TMausHoch, TFingerRunter, TFingerBewegung, TFingerHoch,
                 TFingerAbbruch, TFingerLang, TTastenDruck, TMenuBefehl, TScroll, TMemoRunter,
                 TMemoHoch, TTick, TGroesse, TSteuerelemente, TAktivierung, TFokus, TMeldungZu,
                 TMausWeg, TTonAn, TTonFehlt>;

} // namespace ifeld
