// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sessions the page holds, by handle, and the page's data: the page's
// script hands in a number, never an address, so a stale, made-up or freed
// handle reaches no memory. A session whose program ended (a rule asked to
// close) takes no more events.

#include "web/Antwort.h"
#include "web/TSeitenSitzung.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What a call answers the page, in a fixed layout of 32-bit words (in
// WebAssembly, where an address is one too): the answer's bits (Antwort.h),
// the view's number (TSitzung::AnsichtNummer), the long press's contact
// when the bit langdruckStart is set, the image's size in device pixels, and
// for a frame the changed rectangles of the image (left, top, right, bottom
// each) and its pixels (TSeitenSitzung::Pixel).
// The page's data name the words in order (SatzFelder).
struct TSatz {
    std::int32_t Antwort = 0;
    std::uint32_t AnsichtNummer = 0;
    std::int32_t LangdruckId = 0;
    std::int32_t Breite = 0, Hoehe = 0; // an empty record has no image
    std::int32_t Anzahl = 0;
    const ifeld::TRect* Rechtecke = nullptr;
    const std::uint8_t* Pixel = nullptr;
};
inline constexpr std::array<std::string_view, 8> SatzFelder{
    "antwort", "ansichtNummer", "langdruckId", "breite", "hoehe", "anzahl", "rechtecke", "pixel"};
#ifdef __EMSCRIPTEN__
static_assert(sizeof(TSatz) == SatzFelder.size() * 4);
#endif
static_assert(sizeof(ifeld::TRect) == 4 * sizeof(std::int32_t));

class TSeitenSitzungen {
public:
    // A new session's handle, > 0 and never given before, speaking the
    // language of number sprache (TSprache::Codes' index); 0 when no more
    // can be given or there is no such language.
    std::int32_t Neu(std::int32_t sprache = 0);
    // Frees the session of handle h; an unknown handle is ignored.
    void Weg(std::int32_t h);

    // The session of handle h, or nullptr for an unknown handle.
    TSeitenSitzung* Sitzung(std::int32_t h);

    // Runs event e in the session of handle h: its record, valid until the
    // next call; an empty one when the handle is unknown or its program
    // ended. An answer that closes the program ends it.
    const TSatz& Ereignis(std::int32_t h, const ifeld::TEreignis& e);
    // A frame: up to ticks ticks (fewer once one stops the timer or ends
    // the program), then the image presented; its record, with the ticks'
    // answers, valid until the next call. An ended program still shows its
    // last picture; an unknown handle gives an empty record.
    const TSatz& Bild(std::int32_t h, std::int32_t ticks);

    // A place for a text of laenge bytes that the script writes, valid
    // until the next call; null for a length below 0 or above MaxEingabe,
    // and the place before is gone.
    std::uint8_t* Eingabe(std::int32_t laenge);
    // The text written there: its first laenge bytes, at most as many as
    // the place holds.
    std::string Eingegeben(std::int32_t laenge) const;
    static constexpr std::int32_t MaxEingabe = 4096;

    // The page's data (Seitendaten.h) in the language as JSON, made once
    // for each language.
    const std::string& Seitendaten(const ifeld::TSprache& sprache);

    // The most ticks one frame runs.
    static constexpr std::int32_t MaxTicks = 100;

private:
    struct TEintrag {
        std::unique_ptr<TSeitenSitzung> Sitzung;
        bool Beendet = false;
    };
    // The answer of event e in entry s, into satz_.
    ifeld::TAntwort Regel(TEintrag& s, const ifeld::TEreignis& e);
    // The image's size and factor of session s, into satz_.
    void BildEintragen(const TSeitenSitzung& s);
    std::map<std::int32_t, TEintrag> sitzungen_;
    std::int32_t naechster_ = 1;
    TSatz satz_;
    std::map<std::string, std::string> seitendaten_; // by language
    std::vector<std::uint8_t> eingabe_;
};
