// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field of the browser page: a session of the program, and its
// canvas's pixels as the browser's 2D canvas takes them (RGBA bytes, one
// per device pixel, each field pixel an exact block), copied only where the
// canvas changed.

#include "raster/TCanvas.h"
#include "sitzung/TSitzung.h"

#include <cstdint>
#include <string>
#include <vector>

class TWebFeld {
public:
    TWebFeld();

    ifeld::TAuftrag Ereignis(const ifeld::TEreignis& e);
    const ifeld::TSitzung& Sitzung() const { return sitzung_; }

    // Takes the canvas's damage and copies those pixels into Rgba(): the
    // rectangles to put on the page, in device pixels, valid until the next
    // call.
    const std::vector<ifeld::TRect>& Darstellen();
    const std::vector<ifeld::TRect>& Rechtecke() const { return rechtecke_; }
    // The field's device pixels (the size the last size event gave) as 4
    // bytes R, G, B, A (255), rows top to bottom; moves with a new size.
    const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

    // The session's view as one JSON object, valid until the next call:
    // haken (each command's check mark by its number: true, false or null
    // for no choice), scrBarSichtbar, scrBarPosition, memoSichtbar,
    // fadenkreuz, tastenort [x, y], tastatur, langdruck ([x, y] or null),
    // beschreibung (TAnsicht::Beschreibung), ansage, ansageNummer, beendet.
    const std::string& Ansicht();

    // The page's data as JSON (Seitendaten.h).
    const std::string& Seitendaten() const { return seitendaten_; }

private:
    ifeld::TSitzung sitzung_;
    std::vector<std::uint32_t> rgba_;
    bool alles_ = false; // rgba_ is new
    std::vector<ifeld::TRect> rechtecke_;
    std::string ansicht_;
    std::string seitendaten_;
};
