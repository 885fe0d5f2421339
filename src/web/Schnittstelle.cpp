// SPDX-License-Identifier: GPL-3.0-or-later
// The calls the page's script makes into the program: one field per page,
// made by ifeld_neu and named by its handle in every call. Every way in is
// one call, ifeld_ereignis, with the event's kind and numbers as the page's
// data lists them (sitzung/Ereignisse.h); it answers what the event asked
// for as the bits of Antwort.h. Everything else the page shows comes from
// ifeld_ansicht. Positions and sizes are device pixels.
//
// Every argument comes from script and is checked: an unknown handle, a
// field whose program ended, an unknown event kind, key, command or action
// answer 0 (nothing asked) and change nothing; the session holds positions
// and sizes in range. Natively built, the same calls serve the tests that
// replay the page's calls.

#include "web/Schnittstelle.h"

#include "web/TFelder.h"
#include "web/TWebFeld.h"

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

} // namespace

extern "C" {

// A new field's handle; 0 when none can be made.
IFELD_EXPORT std::int32_t ifeld_neu() {
    return felder.Neu();
}

IFELD_EXPORT void ifeld_weg(std::int32_t f) {
    felder.Weg(f);
}

// The page's data (Seitendaten.h) as UTF-8 JSON with a closing zero; lives
// as long as the field. Empty for an unknown handle.
IFELD_EXPORT const char* ifeld_seitendaten(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? w->Seitendaten().c_str() : "";
}

// An event of kind art with its numbers; those it has not are ignored.
IFELD_EXPORT std::int32_t ifeld_ereignis(std::int32_t f, std::int32_t art, std::int32_t a,
                                         std::int32_t b, std::int32_t c, std::int32_t d,
                                         std::int32_t e, std::int32_t g, std::int32_t h,
                                         std::int32_t i) {
    const std::array<std::int32_t, MaxFelder> zahlen{a, b, c, d, e, g, h, i};
    const auto ereignis = EreignisAus(art, zahlen);
    if (!ereignis) return 0;
    return felder.Regel(f, [&](TWebFeld& w) { return w.Ereignis(*ereignis); });
}

// The session's view as UTF-8 JSON (TWebFeld::Ansicht), valid until the
// next call; empty for an unknown handle. An ended program still answers.
IFELD_EXPORT const char* ifeld_ansicht(std::int32_t f) {
    TWebFeld* w = felder.Feld(f);
    return w ? w->Ansicht().c_str() : "";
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

} // extern "C"
