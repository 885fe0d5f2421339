// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the program below any front end: the state value, the field's
// drawing surface, and what lies between the rules and a screen (the scroll
// bar's position, the press on the memo, the keys by name, the field's
// size and scale, the latest announcement). Every way in is one event
// (TEreignis); the answer is what the front end carries out beyond the
// drawing already done on the canvas; the view (Ansicht) is everything else
// it shows. The desktop window and the page are adapters around one.

#include "picture/TBildFlaeche.h"
#include "regeln/TAuftrag.h"
#include "regeln/TZustand.h"
#include "regeln/Vorlesen.h"
#include "sitzung/TAnsicht.h"
#include "sitzung/TEreignis.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace ifeld {

class TSitzung {
public:
    // A session that goes on from state start: a new one from the default.
    explicit TSitzung(const TZustand& start = {});

    // Runs what the event means through the rules. Positions are held
    // within the 16-bit range of a desktop's pointer, sizes within MaxSeite.
    // Once a rule has closed the program, events answer nothing.
    TAuftrag Ereignis(const TEreignis& e);

    // What the front end shows besides the canvas.
    TAnsicht Ansicht() const;

    const TZustand& Zustand() const { return z_; }
    // The field's pixels: to present them, or to keep them in memory that a
    // display server reads (TCanvas::Speicher).
    TCanvas& Canvas() { return flaeche_.Canvas(); }
    const TCanvas& Canvas() const { return flaeche_.Canvas(); }
    // The field's pixel is Pixel() × Pixel() device pixels, Pixel() the
    // ratio's whole part and at least 1; the field is Geraetebreite() ×
    // Geraetehoehe() of them, as the last size told.
    std::int32_t Pixel() const { return std::max(1, static_cast<std::int32_t>(verhaeltnis_)); }
    std::int32_t Geraetebreite() const { return geraetBreite_; }
    std::int32_t Geraetehoehe() const { return geraetHoehe_; }
    // The window's outer size in field pixels, as the grid sees it.
    std::int32_t Width() const { return flaeche_.Width(); }
    std::int32_t Height() const { return flaeche_.Height(); }

    // The largest side, field or window, in device pixels: an 8K screen's
    // and more, and still within the memory a page may take.
    static constexpr std::int32_t MaxSeite = 8192;

private:
    TAuftrag Regel(const TMausBewegung& e);
    TAuftrag Regel(const TMausRunter& e);
    TAuftrag Regel(const TMausHoch& e);
    TAuftrag Regel(const TFingerRunter& e);
    TAuftrag Regel(const TFingerBewegung& e);
    TAuftrag Regel(const TFingerHoch& e);
    TAuftrag Regel(const TFingerAbbruch& e);
    TAuftrag Regel(const TFingerLang& e);
    TAuftrag Regel(const TTastenDruck& e);
    TAuftrag Regel(const TMenuBefehl& e);
    TAuftrag Regel(const TScroll& e);
    TAuftrag Regel(const TMemoRunter& e);
    TAuftrag Regel(const TMemoHoch& e);
    TAuftrag Regel(const TTick& e);
    TAuftrag Regel(const TGroesse& e);
    TAuftrag Regel(const TSteuerelemente& e);
    TAuftrag Regel(const TAktivierung& e);
    // The field pixel under a device pixel, held as a desktop's pointer is.
    std::int32_t Feldpixel(std::int32_t geraet) const;
    // The device pixel at the middle of a field pixel's block (of the two
    // middle ones, the upper left).
    TOrt Geraetepixel(const TOrt& feld) const;
    // Logical pixels in field pixels.
    std::int32_t AusLogisch(std::int32_t logisch) const;
    // What changed since the last announcement, told once.
    void Ansagen();

    TZustand z_;
    TBildFlaeche flaeche_;
    std::int32_t scrPosition_;
    bool memoGedrueckt_ = false; // the left button went down on the memo
    bool tastatur_ = false;      // the last hand on the field was the keyboard's
    double verhaeltnis_ = 1;     // device pixels per logical pixel
    std::int32_t geraetBreite_ = 0, geraetHoehe_ = 0;
    TCursor cursor_ = crArrow;
    bool beendet_ = false;
    TUeberblick gesagt_; // the state as last announced
    std::string ansage_;
    std::uint32_t ansageNummer_ = 0;
    bool ansageFrisch_ = false; // told by the latest event
};

} // namespace ifeld
