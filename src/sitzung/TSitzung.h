// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the program below any front end: the state value, the field's
// drawing surface, and what lies between the rules and a screen (the scroll
// bar's position, the press on the memo, the keys by name, the field's
// size and scale, the focus, the message, the latest announcement). Every
// way in is one event (TEreignis); the answer (TAntwort) is what the front
// end carries out beyond the drawing already done on the canvas; the view
// (Ansicht) is everything else it shows, and the description (Oberflaeche)
// every text and fact of its controls. The desktop window and the page are
// adapters around one, and it is their only door.

#include "picture/TBildFlaeche.h"
#include "regeln/TZustand.h"
#include "regeln/Vorlesen.h"
#include "sitzung/TAnsicht.h"
#include "sitzung/TAntwort.h"
#include "sitzung/TEreignis.h"
#include "sitzung/TOberflaeche.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace ifeld {

class TSitzung {
public:
    // A session that goes on from state start (a new one from the default),
    // speaking the language.
    explicit TSitzung(const TZustand& start = {}, const TSprache& sprache = {});

    // Runs what the event means through the rules. Positions are held
    // within the 16-bit range of a desktop's pointer, sizes within MaxSeite.
    // Once a rule has closed the program, events answer nothing.
    TAntwort Ereignis(const TEreignis& e);

    // What the front end shows besides the canvas, as the last event left
    // it; its number grows each time an event changed it
    // (TAntwort::Ansicht).
    const TAnsicht& Ansicht() const { return ansicht_; }
    std::uint32_t AnsichtNummer() const { return ansichtNummer_; }
    // Every text and fact of the front ends' controls, for the program's
    // whole run.
    const TOberflaeche& Oberflaeche() const { return oberflaeche_; }

    // The rules' state, for tests and the random users' oracles; no front
    // end reads it.
    const TZustand& Zustand() const { return z_; }
    // The field's pixels: to present them, or to keep them in memory that a
    // display server reads (TCanvas::Speicher).
    TCanvas& Canvas() { return flaeche_.Canvas(); }
    const TCanvas& Canvas() const { return flaeche_.Canvas(); }
    // The field's image as the last size told: its device pixels, and the
    // side of a field pixel's block, the ratio's whole part and at least 1.
    TBild Bild() const;
    // The window's outer size in field pixels, as the grid sees it.
    std::int32_t Width() const { return flaeche_.Width(); }
    std::int32_t Height() const { return flaeche_.Height(); }

    // The largest side, field or window, in device pixels: an 8K screen's
    // and more, and still within the memory a page may take.
    static constexpr std::int32_t MaxSeite = 8192;

private:
    TAntwort Regel(const TMausBewegung& e);
    TAntwort Regel(const TMausRunter& e);
    TAntwort Regel(const TMausHoch& e);
    TAntwort Regel(const TFingerRunter& e);
    TAntwort Regel(const TFingerBewegung& e);
    TAntwort Regel(const TFingerHoch& e);
    TAntwort Regel(const TFingerAbbruch& e);
    TAntwort Regel(const TFingerLang& e);
    TAntwort Regel(const TTastenDruck& e);
    TAntwort Regel(const TMenuBefehl& e);
    TAntwort Regel(const TScroll& e);
    TAntwort Regel(const TMemoRunter& e);
    TAntwort Regel(const TMemoHoch& e);
    TAntwort Regel(const TTick& e);
    TAntwort Regel(const TGroesse& e);
    TAntwort Regel(const TSteuerelemente& e);
    TAntwort Regel(const TAktivierung& e);
    TAntwort Regel(const TFokus& e);
    TAntwort Regel(const TMeldungZu& e);
    TAntwort Regel(const TMausWeg& e);
    TAntwort Regel(const TTonAn& e);
    TAntwort Regel(const TTonFehlt& e);
    // Keeps the pointer's place on the field, device pixels (x, y), in
    // field pixels, and gives it.
    TOrt Zeiger(std::int32_t x, std::int32_t y);
    // A rule's answer as the session's; the cursor goes to the view.
    TAntwort Antwort(const TAuftrag& a);
    // The side of a field pixel's block in device pixels.
    std::int32_t Seite() const { return std::max(1, static_cast<std::int32_t>(verhaeltnis_)); }
    // What the session adds to an answer: the message's turn, the focus,
    // the long press's clock, the view's change.
    void Ergaenzen(TAntwort& a, bool langdruckWartete);
    // The field pixel under a device pixel, held as a desktop's pointer is.
    std::int32_t Feldpixel(std::int32_t geraet) const;
    // The device pixel at the middle of a field pixel's block (of the two
    // middle ones, the upper left).
    TGeraetepunkt Geraetepunkt(const TOrt& feld) const;
    // Logical pixels in field pixels.
    std::int32_t AusLogisch(std::int32_t logisch) const;
    // What changed since the last announcement, told once.
    void Ansagen();
    // The view as the state is now.
    TAnsicht AnsichtMachen() const;

    TZustand z_;
    TBildFlaeche flaeche_;
    std::int32_t scrPosition_;
    bool memoGedrueckt_ = false; // the left button went down on the memo
    bool tastatur_ = false;      // the last hand on the field was the keyboard's
    // The tone: on or off; sounding at the keyboard's place (else at the
    // pointer's); the pointer's place while it is on the field; and what
    // the next announcement says of it.
    bool ton_ = false;
    bool tonTastatur_ = false;
    std::optional<TOrt> zeiger_;
    std::string tonAnsage_;
    double verhaeltnis_ = 1; // device pixels per logical pixel
    std::int32_t geraetBreite_ = 0, geraetHoehe_ = 0;
    TBild bild_; // the image as the last answer told it
    TCursor cursor_ = crArrow;
    TFokusZiel fokus_ = fzAnderswo;
    bool meldungOffen_ = false;
    std::int32_t meldungenWartend_ = 0; // full-table messages due after the open one
    bool beendet_ = false;
    TOberflaeche oberflaeche_;
    TSaetze saetze_;
    TAnsicht ansicht_; // the view as the last event left it
    std::uint32_t ansichtNummer_ = 0;
    TUeberblick gesagt_; // the state as last announced
    std::string ansage_;
    std::uint32_t ansageNummer_ = 0;
    bool ansageFrisch_ = false; // told by the latest event
};

} // namespace ifeld
