// SPDX-License-Identifier: GPL-3.0-or-later
// The calls the page's script makes into the program: one field per page,
// made by ifeld_neu and named by its handle in every call. Each call of a
// way in is one event of the field's session and answers what it asked for
// as the bits of Antwort.h. Positions and
// sizes are device pixels. Numbers and texts the page needs come from
// ifeld_beschreibung.
//
// Every argument comes from script and is checked here: an unknown handle,
// a field whose program ended, an unknown command, key or action answer 0
// (nothing asked) and change nothing; positions are held within the 16-bit
// range of a desktop's pointer, sizes within TSitzung::MaxSeite. Natively
// built, the same calls serve the tests that replay the page's calls.

#include "web/Schnittstelle.h"
#include "regeln/Bedienung.h"
#include "regeln/Eingabe.h"
#include "web/TFelder.h"
#include "web/TWebFeld.h"

#include <algorithm>
#include <limits>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define IFELD_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define IFELD_EXPORT
#endif

using namespace ifeld;

namespace {

// The page's fields. The only state of the calls: the script holds handles
// into it, not addresses.
TFelder felder;

TMouseButton Knopf(std::int32_t k) {
    return k == 0 ? mbLeft : k == 2 ? mbRight : mbMiddle;
}

// The name of the key table that is key t with Shift held or not.
std::string_view TastenName(TTaste t, bool umschalt) {
    for (const TTastenName& n : Tasten)
        if (n.Taste == t && TasteAus(n.Name, umschalt) == t) return n.Name;
    return {};
}

} // namespace

extern "C" {

// A new field's handle; 0 when none can be made.
IFELD_EXPORT std::int32_t ifeld_neu() {
    return felder.Neu();
}

IFELD_EXPORT void ifeld_weg(std::int32_t f) {
    felder.Weg(f);
}

IFELD_EXPORT void ifeld_groesse(std::int32_t f, std::int32_t breite, std::int32_t hoehe,
                                std::int32_t aussenBreite, std::int32_t aussenHoehe) {
    felder.Regel(f, [&](TWebFeld& w) {
        // The page passes the drag threshold with each finger (in device
        // pixels): the ratio stays 1 here.
        return w.Ereignis(TGroesse{breite, hoehe, aussenBreite, aussenHoehe, 1});
    });
}

IFELD_EXPORT void ifeld_steuerelemente(std::int32_t f, std::int32_t sl, std::int32_t st,
                                       std::int32_t sr, std::int32_t sb, std::int32_t ml,
                                       std::int32_t mt, std::int32_t mr, std::int32_t mb) {
    felder.Regel(f, [&](TWebFeld& w) {
        return w.Ereignis(TSteuerelemente{{sl, st, sr, sb}, {ml, mt, mr, mb}});
    });
}

IFELD_EXPORT std::int32_t ifeld_aktivierung(std::int32_t f) {
    return felder.Regel(f, [](TWebFeld& w) { return w.Ereignis(TAktivierung{}); });
}

IFELD_EXPORT std::int32_t ifeld_tick(std::int32_t f) {
    return felder.Regel(f, [](TWebFeld& w) { return w.Ereignis(TTick{}); });
}

IFELD_EXPORT std::int32_t ifeld_runter(std::int32_t f, std::int32_t knopf, std::int32_t x,
                                       std::int32_t y) {
    return felder.Regel(f, [&](TWebFeld& w) {
        return w.Ereignis(TMausRunter{Knopf(knopf), x, y});
    });
}

IFELD_EXPORT std::int32_t ifeld_bewegung(std::int32_t f, std::int32_t x, std::int32_t y) {
    return felder.Regel(f, [&](TWebFeld& w) { return w.Ereignis(TMausBewegung{x, y}); });
}

IFELD_EXPORT std::int32_t ifeld_hoch(std::int32_t f, std::int32_t knopf, std::int32_t x,
                                     std::int32_t y) {
    return felder.Regel(f, [&](TWebFeld& w) { return w.Ereignis(TMausHoch{Knopf(knopf), x, y}); });
}

// A command by its number in TBefehl; an unknown number asks for nothing.
IFELD_EXPORT std::int32_t ifeld_befehl(std::int32_t f, std::int32_t befehl) {
    const auto b = BefehlAusNummer(befehl);
    if (!b) return 0;
    return felder.Regel(f, [&](TWebFeld& w) { return w.Ereignis(TMenuBefehl{*b}); });
}

// Every notification of the scroll bar, with its position after it.
IFELD_EXPORT std::int32_t ifeld_scroll(std::int32_t f, std::int32_t position) {
    return felder.Regel(f, [&](TWebFeld& w) { return w.Ereignis(TScroll{saSchieber, position}); });
}

// The number of rectangles to put; ifeld_rechtecke holds them as left, top,
// right, bottom. An ended program still shows its last picture.
IFELD_EXPORT std::int32_t ifeld_darstellen(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? static_cast<std::int32_t>(w->Darstellen().size()) : 0;
}

// The script reads each as four 32-bit integers.
static_assert(sizeof(TRect) == 4 * sizeof(std::int32_t));

IFELD_EXPORT const TRect* ifeld_rechtecke(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? w->Rechtecke().data() : nullptr;
}

IFELD_EXPORT const std::uint8_t* ifeld_rgba(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? w->Rgba() : nullptr;
}

// The page's data (Seitendaten.h) as UTF-8 JSON with a closing
// zero; lives as long as the field. Empty for an unknown handle.
IFELD_EXPORT const char* ifeld_beschreibung(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? w->Seitendaten().c_str() : "";
}

// Where a scroll action (its number in TScrollAktion) moves the bar from
// position, with the thumb at schieber: what ifeld_scroll is then told. An
// unknown action leaves the position.
IFELD_EXPORT std::int32_t ifeld_scrollziel(std::int32_t aktion, std::int32_t position,
                                           std::int32_t schieber) {
    if (aktion < 0 || aktion > static_cast<std::int32_t>(saFertig))
        aktion = static_cast<std::int32_t>(saFertig);
    return ScrollZiel(static_cast<TScrollAktion>(aktion), position, schieber);
}

// Whether a release on the memo ends a click on it: 1 when the left button
// was pressed on it and the release (button as the browser numbers it:
// 0 left) lies on it too.
IFELD_EXPORT std::int32_t ifeld_memoklick(std::int32_t linksGedrueckt, std::int32_t knopf,
                                          std::int32_t drauf) {
    return MemoKlick(linksGedrueckt != 0, Knopf(knopf), drauf != 0) ? 1 : 0;
}

// A key on the field by its number in TTaste (the description's "tasten"),
// Shift held or not; an unknown number does nothing.
IFELD_EXPORT std::int32_t ifeld_taste(std::int32_t f, std::int32_t taste, std::int32_t umschalt) {
    if (taste < 0 || taste > static_cast<std::int32_t>(tkEntfernen)) return 0;
    const auto name = TastenName(static_cast<TTaste>(taste), umschalt != 0);
    return felder.Regel(f, [&](TWebFeld& w) {
        return w.Ereignis(TTastenDruck{std::string(name), umschalt != 0});
    });
}

// A finger or pen by its id (Eingabe.h): down with the drag threshold in
// device pixels, moved, up, taken back by the browser, held long; and
// whether the long press's sign shows (1) or not (0).
IFELD_EXPORT std::int32_t ifeld_finger_runter(std::int32_t f, std::int32_t id, std::int32_t x,
                                              std::int32_t y, std::int32_t schwelle) {
    return felder.Regel(f, [&](TWebFeld& w) {
        // The threshold, in device pixels, tells the ratio of the page's
        // pixels to its CSS pixels.
        const TCanvas& c = w.Sitzung().Canvas();
        w.Ereignis(TGroesse{c.Breite(), c.Hoehe(), w.Sitzung().Width(), w.Sitzung().Height(),
                            std::clamp<std::int32_t>(schwelle, 1, 1000) / double{ZiehSchwelle}});
        return w.Ereignis(TFingerRunter{id, x, y});
    });
}
IFELD_EXPORT std::int32_t ifeld_finger_bewegung(std::int32_t f, std::int32_t id, std::int32_t x,
                                                std::int32_t y) {
    return felder.Regel(f, [&](TWebFeld& w) { return w.Ereignis(TFingerBewegung{id, x, y}); });
}
IFELD_EXPORT std::int32_t ifeld_finger_hoch(std::int32_t f, std::int32_t id, std::int32_t x,
                                            std::int32_t y) {
    return felder.Regel(f, [&](TWebFeld& w) { return w.Ereignis(TFingerHoch{id, x, y}); });
}
IFELD_EXPORT std::int32_t ifeld_finger_abbruch(std::int32_t f, std::int32_t id) {
    return felder.Regel(f, [&](TWebFeld& w) { return w.Ereignis(TFingerAbbruch{id}); });
}
IFELD_EXPORT std::int32_t ifeld_finger_lang(std::int32_t f, std::int32_t id) {
    return felder.Regel(f, [&](TWebFeld& w) { return w.Ereignis(TFingerLang{id}); });
}
IFELD_EXPORT std::int32_t ifeld_langdruck(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w && LangdruckZeichen(w->Sitzung().Zustand()) ? 1 : 0;
}

// The keyboard pointer in device pixels of the field: x, then y; 0 for an
// unknown handle.
IFELD_EXPORT std::int32_t ifeld_tastaturzeiger_x(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? Tastenort(w->Sitzung().Zustand(), w->Sitzung().Canvas()).X : 0;
}
IFELD_EXPORT std::int32_t ifeld_tastaturzeiger_y(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? Tastenort(w->Sitzung().Zustand(), w->Sitzung().Canvas()).Y : 0;
}

// The field's description for a screen reader, with the entry at the
// keyboard pointer (UTF-8, valid until the next call); empty for an unknown
// handle.
IFELD_EXPORT const char* ifeld_beschreibung_feld(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? w->Vorlesen().c_str() : "";
}

// What to announce since the last call (empty when nothing worth telling
// changed); valid until the next call.
IFELD_EXPORT const char* ifeld_ansage(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? w->Ansagen().c_str() : "";
}

} // extern "C"
