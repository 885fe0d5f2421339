// SPDX-License-Identifier: GPL-3.0-or-later
// The calls the page's script makes into the program: one field per page,
// made by ifeld_neu and handed to every call. Each rule's call answers what
// the rule asked for as the bits of TAuftragsBit. Positions and sizes are
// device pixels. Numbers and texts the page needs come from
// ifeld_beschreibung.

#include "regeln/Bedienung.h"
#include "regeln/Eingabe.h"
#include "regeln/Regeln.h"
#include "regeln/Vorlesen.h"
#include "web/TWebFeld.h"

#include <emscripten/emscripten.h>

using namespace ifeld;

namespace {

TMouseButton Knopf(std::int32_t k) {
    return k == 0 ? mbLeft : k == 2 ? mbRight : mbMiddle;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE TWebFeld* ifeld_neu() {
    return new TWebFeld;
}

EMSCRIPTEN_KEEPALIVE void ifeld_weg(TWebFeld* f) {
    delete f;
}

EMSCRIPTEN_KEEPALIVE void ifeld_groesse(TWebFeld* f, std::int32_t breite, std::int32_t hoehe,
                                        std::int32_t aussenBreite, std::int32_t aussenHoehe) {
    f->Groesse(breite, hoehe, aussenBreite, aussenHoehe);
}

EMSCRIPTEN_KEEPALIVE void ifeld_steuerelemente(TWebFeld* f, std::int32_t sl, std::int32_t st,
                                               std::int32_t sr, std::int32_t sb, std::int32_t ml,
                                               std::int32_t mt, std::int32_t mr, std::int32_t mb) {
    SteuerelementeAnordnen(f->Zustand(), f->Flaeche(), {sl, st, sr, sb}, {ml, mt, mr, mb});
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_aktivierung(TWebFeld* f) {
    return TWebFeld::Kodiert(Aktivierung(f->Zustand()));
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_tick(TWebFeld* f) {
    return TWebFeld::Kodiert(TimerAlfaZaehlerTimer(f->Zustand(), f->Flaeche()));
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_runter(TWebFeld* f, std::int32_t knopf, std::int32_t x,
                                               std::int32_t y) {
    return TWebFeld::Kodiert(Druck(f->Zustand(), f->Flaeche(), Knopf(knopf), x, y));
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_bewegung(TWebFeld* f, std::int32_t x, std::int32_t y) {
    return TWebFeld::Kodiert(Bewegung(f->Zustand(), f->Flaeche(), x, y));
}

EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_hoch(TWebFeld* f, std::int32_t knopf, std::int32_t x,
                                             std::int32_t y) {
    return TWebFeld::Kodiert(FormMouseUp(f->Zustand(), f->Flaeche(), Knopf(knopf), x, y));
}

// A command by its number in TBefehl; an unknown number asks for nothing.
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_befehl(TWebFeld* f, std::int32_t befehl) {
    const auto b = BefehlAusNummer(befehl);
    return b ? TWebFeld::Kodiert(Ausfuehren(f->Zustand(), f->Flaeche(), *b)) : 0;
}

// Every notification of the scroll bar, with its position after it.
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_scroll(TWebFeld* f, std::int32_t position) {
    return TWebFeld::Kodiert(ScrBarLambdaScroll(f->Zustand(), f->Flaeche(), position));
}

// The number of rectangles to put; ifeld_rechtecke holds them as left, top,
// right, bottom.
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_darstellen(TWebFeld* f) {
    return static_cast<std::int32_t>(f->Darstellen().size());
}

// The script reads each as four 32-bit integers.
static_assert(sizeof(TRect) == 4 * sizeof(std::int32_t));

EMSCRIPTEN_KEEPALIVE const TRect* ifeld_rechtecke(TWebFeld* f) {
    return f->Rechtecke().data();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* ifeld_rgba(TWebFeld* f) {
    return f->Rgba();
}

// The front ends' description (Beschreibung.h) as UTF-8 JSON with a closing
// zero; lives as long as the field.
EMSCRIPTEN_KEEPALIVE const char* ifeld_beschreibung(TWebFeld* f) {
    return f->Beschreibung().c_str();
}

// Where a scroll action (its number in TScrollAktion) moves the bar from
// position, with the thumb at schieber: what ifeld_scroll is then told. An
// unknown action leaves the position.
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_scrollziel(std::int32_t aktion, std::int32_t position,
                                                   std::int32_t schieber) {
    if (aktion < 0 || aktion > static_cast<std::int32_t>(saFertig))
        aktion = static_cast<std::int32_t>(saFertig);
    return ScrollZiel(static_cast<TScrollAktion>(aktion), position, schieber);
}

// Whether a release on the memo ends a click on it: 1 when the left button
// was pressed on it and the release (button as the browser numbers it:
// 0 left) lies on it too.
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_memoklick(std::int32_t linksGedrueckt, std::int32_t knopf,
                                                  std::int32_t drauf) {
    return MemoKlick(linksGedrueckt != 0, Knopf(knopf), drauf != 0) ? 1 : 0;
}

// A key on the field by its number in TTaste (the description's "tasten"),
// Shift held or not; an unknown number does nothing.
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_taste(TWebFeld* f, std::int32_t taste,
                                              std::int32_t umschalt) {
    if (taste < 0 || taste > static_cast<std::int32_t>(tkEntfernen)) return 0;
    return TWebFeld::Kodiert(
        Taste(f->Zustand(), f->Flaeche(), static_cast<TTaste>(taste), umschalt != 0));
}

// The keyboard pointer in device pixels of the field: x, then y.
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_tastaturzeiger_x(TWebFeld* f) {
    return Tastaturzeiger(f->Zustand(), f->Flaeche()).X;
}
EMSCRIPTEN_KEEPALIVE std::int32_t ifeld_tastaturzeiger_y(TWebFeld* f) {
    return Tastaturzeiger(f->Zustand(), f->Flaeche()).Y;
}

// The field's description for a screen reader, with the entry at the
// keyboard pointer (UTF-8, valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* ifeld_beschreibung_feld(TWebFeld* f) {
    return f->Vorlesen().c_str();
}

// What to announce since the last call (empty when nothing worth telling
// changed); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ifeld_ansage(TWebFeld* f) {
    return f->Ansagen().c_str();
}

} // extern "C"
