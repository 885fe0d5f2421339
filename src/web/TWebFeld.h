// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field of the browser page: a session of the program, and its
// canvas's pixels as the browser's 2D canvas takes them (RGBA bytes),
// copied only where the canvas changed.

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
    // rectangles to put on the page, valid until the next call.
    const std::vector<ifeld::TRect>& Darstellen();
    const std::vector<ifeld::TRect>& Rechtecke() const { return rechtecke_; }
    // The canvas's pixels as 4 bytes R, G, B, A (255), rows top to bottom;
    // moves with a new size.
    const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

    // The field's description for a screen reader (TAnsicht::Beschreibung).
    const std::string& Vorlesen();
    // The announcement made since the last call; empty if none.
    const std::string& Ansagen();

    // The page's data as JSON (Seitendaten.h).
    const std::string& Seitendaten() const { return seitendaten_; }

private:
    ifeld::TSitzung sitzung_;
    std::vector<std::uint32_t> rgba_;
    std::vector<ifeld::TRect> rechtecke_;
    std::string vorlesen_;
    std::string ansage_;
    std::uint32_t gesagt_ = 0; // the number of the last announcement told
    std::string seitendaten_;
};
