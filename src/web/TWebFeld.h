// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field of the browser page: the program's state, the surface the rules
// draw on (the canvas, with the window's outer size: the page's viewport),
// and the canvas's pixels as the browser's 2D canvas takes them (RGBA
// bytes), copied only where the canvas changed.

#include "picture/TBildFlaeche.h"
#include "raster/TCanvas.h"
#include "regeln/TAuftrag.h"
#include "regeln/TZustand.h"
#include "regeln/Vorlesen.h"

#include <cstdint>
#include <string>
#include <vector>

class TWebFeld {
public:
    TWebFeld();

    ifeld::TZustand& Zustand() { return zustand_; }
    ifeld::TBildFlaeche& Flaeche() { return flaeche_; }

    // The largest side, field or window, in device pixels: an 8K screen's
    // and more, and still within the memory a page may take.
    static constexpr std::int32_t MaxSeite = 8192;

    // The field's size (the canvas) and the outer size, in device pixels,
    // each held within 0..MaxSeite, the outer size no smaller than the
    // field.
    void Groesse(std::int32_t breite, std::int32_t hoehe, std::int32_t aussenBreite,
                 std::int32_t aussenHoehe);

    // Takes the canvas's damage and copies those pixels into Rgba(): the
    // rectangles to put on the page, valid until the next call.
    const std::vector<ifeld::TRect>& Darstellen();
    const std::vector<ifeld::TRect>& Rechtecke() const { return rechtecke_; }
    // The canvas's pixels as 4 bytes R, G, B, A (255), rows top to bottom;
    // moves with Groesse.
    const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

    // What a rule asked, as the bits of TAuftragsBit.
    static std::int32_t Kodiert(const ifeld::TAuftrag& a);

    // The field's description with the entry at the keyboard pointer.
    const std::string& Vorlesen();
    // The announcement of what changed since the last call; empty if nothing.
    const std::string& Ansagen();

    // The front ends' description as JSON (Beschreibung.h).
    const std::string& Beschreibung() const { return beschreibung_; }

private:
    ifeld::TZustand zustand_;
    ifeld::TBildFlaeche flaeche_;
    std::vector<std::uint32_t> rgba_;
    std::vector<ifeld::TRect> rechtecke_;
    std::string beschreibung_;
    std::string vorlesen_;
    std::string ansage_;
    ifeld::TUeberblick gesagt_; // the state of the last announcement
};

// The bits of TWebFeld::Kodiert, one per request of a TAuftrag; the page's
// script reads the same values.
enum TAuftragsBit : std::int32_t {
    abPraesentieren = 1 << 0,
    abMeldung = 1 << 1,
    abCursor = 1 << 2, // the cursor is set: crosshair with abFadenkreuz, else arrow
    abFadenkreuz = 1 << 3,
    abTimer = 1 << 4, // the timer is switched: on with abTimerAn, else off
    abTimerAn = 1 << 5,
    abScrBar = 1 << 6, // the scroll bar is shown with abScrBarSichtbar, else hidden
    abScrBarSichtbar = 1 << 7,
    abMemo = 1 << 8, // the memo is shown with abMemoSichtbar, else hidden
    abMemoSichtbar = 1 << 9,
    abSchliessen = 1 << 10,
};
