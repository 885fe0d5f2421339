// SPDX-License-Identifier: GPL-3.0-or-later
// The calls the page's script makes into the program: one session per
// page, made by ifeld_neu and named by its handle in every call. Every way
// in is one call, ifeld_ereignis, with the event's kind and numbers as the
// page's data list them (sitzung/Ereignisse.h); each frame is one call,
// ifeld_bild, with the ticks due. Both answer a record (TSatz); the view's
// JSON (ifeld_ansicht) is fetched only when the record's view number moved.
// Positions and sizes are device pixels.
//
// Every argument comes from script and is checked: an unknown handle, a
// session whose program ended, an unknown event kind, key, command or
// action answer an empty record and change nothing; the session holds
// positions and sizes in range. Natively built, the same calls serve the
// tests that replay the page's calls.

#include "web/Schnittstelle.h"

#include <sstream>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define IFELD_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define IFELD_EXPORT
#endif

using namespace ifeld;

namespace {

// The page's sessions and data. The only state of the calls: the script
// holds handles into it, not addresses.
TSeitenSitzungen sitzungen;

} // namespace

extern "C" {

// A place of laenge bytes in the program's memory for a text the script
// hands in, read by the next call that takes one; null for a length below 0
// or above TSeitenSitzungen::MaxEingabe. The script writes there, and
// hands in lengths, never addresses.
IFELD_EXPORT std::uint8_t* ifeld_eingabe(std::int32_t laenge) {
    return sitzungen.Eingabe(laenge);
}

// The page's data (Seitendaten.h) as UTF-8 JSON with a closing zero, in
// the first of the user's languages that the program speaks: the input's
// first laenge bytes (ifeld_eingabe) list them, best first, separated by
// commas ("en-GB,en,de"); none is German.
IFELD_EXPORT const char* ifeld_seitendaten(std::int32_t laenge) {
    std::vector<std::string> wuensche;
    std::istringstream liste(sitzungen.Eingegeben(laenge));
    for (std::string w; std::getline(liste, w, ',');)
        wuensche.push_back(w);
    return sitzungen.Seitendaten(TSprache::Waehlen(wuensche)).c_str();
}

// A new session's handle, speaking language number sprache (as the page's
// data name it, sprache.nummer); 0 when none can be made or there is no
// such language.
IFELD_EXPORT std::int32_t ifeld_neu(std::int32_t sprache) {
    return sitzungen.Neu(sprache);
}

IFELD_EXPORT void ifeld_weg(std::int32_t s) {
    sitzungen.Weg(s);
}

// An event of kind art with its numbers; those it has not are ignored.
IFELD_EXPORT const TSatz* ifeld_ereignis(std::int32_t s, std::int32_t art, std::int32_t a,
                                         std::int32_t b, std::int32_t c, std::int32_t d,
                                         std::int32_t e, std::int32_t g, std::int32_t h,
                                         std::int32_t i) {
    const std::array<std::int32_t, MaxZahlen> zahlen{a, b, c, d, e, g, h, i};
    const auto ereignis = EreignisAus(art, zahlen);
    if (!ereignis) return &sitzungen.Ereignis(0, TTick{});
    return &sitzungen.Ereignis(s, *ereignis);
}

IFELD_EXPORT const TSatz* ifeld_bild(std::int32_t s, std::int32_t ticks) {
    return &sitzungen.Bild(s, ticks);
}

// The session's view as UTF-8 JSON (TSeitenSitzung::Ansicht), valid until
// the next call; empty for an unknown handle. An ended program still
// answers.
IFELD_EXPORT const char* ifeld_ansicht(std::int32_t s) {
    TSeitenSitzung* w = sitzungen.Sitzung(s);
    return w ? w->Ansicht().c_str() : "";
}

} // extern "C"
