// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session of the program as the browser page holds it, with its image:
// the canvas's pixels as the browser's 2D canvas takes them (RGBA bytes,
// one per device pixel, each field pixel an exact block), copied only where
// the canvas changed.

#include "raster/TCanvas.h"
#include "sitzung/TSitzung.h"

#include <cstdint>
#include <string>
#include <vector>

class TSeitenSitzung {
public:
    explicit TSeitenSitzung(const ifeld::TSprache& sprache = {}) : sitzung_({}, sprache) {}

    static constexpr double BuendelFaktor = 1.5;

    ifeld::TAntwort Ereignis(const ifeld::TEreignis& e);
    const ifeld::TSitzung& Sitzung() const { return sitzung_; }

    // Takes the canvas's damage and copies those pixels into Rgba(): the
    // rectangles to put on the page, in device pixels, valid until the next
    // call; they cover the damage, gathered (ifeld::Buendeln) into boxes of
    // at most BuendelFaktor times its area. Every pixel when the image is
    // new since the last call (BildWarNeu).
    const std::vector<ifeld::TRect>& Praesentieren();
    bool BildWarNeu() const { return bildWarNeu_; }
    // The field's device pixels, the size of the session's image, as 4 bytes
    // R, G, B, A (255), rows top to bottom; moves with a new image.
    const std::uint8_t* Rgba() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

    // The session's view as one JSON object, valid until the next call:
    // haken (each command's check mark by its number: true, false or null
    // for no choice), scrBarSichtbar, scrBarPosition, memoSichtbar,
    // fadenkreuz, tastenort [x, y], tastatur, langdruck ([x, y] or null),
    // beschreibung (TAnsicht::Beschreibung), ansage, ansageNummer, ton
    // ({amplitude, frequenz} while the tone is on, else null), beendet.
    const std::string& Ansicht();

private:
    ifeld::TSitzung sitzung_;
    std::vector<std::uint32_t> rgba_;
    bool bildNeu_ = false;    // rgba_ is new since the last presentation
    bool bildWarNeu_ = false; // ... it was at the last one
    std::vector<ifeld::TRect> rechtecke_;
    std::string ansicht_;
};
