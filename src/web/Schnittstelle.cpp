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

// The page's data (Seitendaten.h) as UTF-8 JSON with a closing zero.
IFELD_EXPORT const char* ifeld_seitendaten() {
    return sitzungen.Seitendaten().c_str();
}

// A new session's handle; 0 when none can be made.
IFELD_EXPORT std::int32_t ifeld_neu() {
    return sitzungen.Neu();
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
