// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session of the program as the browser page holds it, with its image:
// the pixels the page puts on its canvas, as the browser's ImageData takes
// them (RGBA bytes), from the canvas's changed rectangles.

#include "raster/TCanvas.h"
#include "sitzung/TSitzung.h"

#include <cstdint>
#include <string>
#include <vector>

class TSeitenSitzung {
public:
    // The canvas keeps its pixels as the page's image takes them.
    explicit TSeitenSitzung(const ifeld::TSprache& sprache = {});

    static constexpr double BuendelFaktor = 1.5;

    ifeld::TAntwort Ereignis(const ifeld::TEreignis& e);
    const ifeld::TSitzung& Sitzung() const { return sitzung_; }

    // The image, Pixel(): the field's device pixels, BildBreite() x
    // BildHoehe() pixels of 4 bytes R, G, B, A (255), rows top to bottom.
    // Where a field pixel is one device pixel, it is the canvas itself: no
    // pixel is copied. Elsewhere each field pixel is an exact block of
    // k x k device pixels, copied where the canvas changed. (The field
    // pixels alone, enlarged by the browser, crash WebKitGTK's renderer now
    // and then.) Moves with a new image (an answer's Bild); its pixels may
    // change with every event, and are the canvas's as presented once
    // Praesentieren returned.
    const std::uint8_t* Pixel() const;
    std::int32_t BildBreite() const { return sitzung_.Bild().Breite; }
    std::int32_t BildHoehe() const { return sitzung_.Bild().Hoehe; }

    // Takes the canvas's damage: the rectangles of the image to put on the
    // page, valid until the next call; they cover the damage, gathered
    // (ifeld::Buendeln) into boxes of at most BuendelFaktor times its area.
    // The whole image when it is new since the last call (BildWarNeu).
    const std::vector<ifeld::TRect>& Praesentieren();
    bool BildWarNeu() const { return bildWarNeu_; }

    // The session's view as one JSON object, valid until the next call:
    // haken (each command's check mark by its number: true, false or null
    // for no choice), scrBarSichtbar, scrBarPosition, memoSichtbar,
    // fadenkreuz, tastenort [x, y], tastatur, langdruck ([x, y] or null),
    // beschreibung (TAnsicht::Beschreibung), ansage, ansageNummer, ton
    // ({amplitude, frequenz} while the tone is on, else null), beendet.
    const std::string& Ansicht();

private:
    // Whether the image is the canvas: a field pixel is one device pixel,
    // and the canvas fills the field.
    bool Ganz() const;

    ifeld::TSitzung sitzung_;
    std::vector<std::uint32_t> kopie_; // the device pixels, where the image is not the canvas
    bool bildNeu_ = false;             // the image is new since the last presentation
    bool bildWarNeu_ = false;          // ... it was at the last one
    std::vector<ifeld::TRect> rechtecke_;
    std::string ansicht_;
};
