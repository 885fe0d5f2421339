// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the session answered the page (a TAntwort), as the bits of one
// number: bit i stands for AntwortBits[i]. The page's data (Seitendaten.h)
// lists the names in that order, and the page knows the bits by them; the
// numbers an answer holds besides (the long press's contact) stand in the
// call's record (TSatz, Schnittstelle.h).

#include "sitzung/TAntwort.h"

#include <array>
#include <cstdint>
#include <string_view>

struct TAntwortBit {
    std::string_view Name;
    bool (*Gilt)(const ifeld::TAntwort&);
};

inline constexpr std::array<TAntwortBit, 16> AntwortBits{{
    {"praesentieren", [](const ifeld::TAntwort& a) { return a.Praesentieren; }},
    {"meldung", [](const ifeld::TAntwort& a) { return a.Meldung; }},
    // The timer is switched: on with timerAn, else off.
    {"timer", [](const ifeld::TAntwort& a) { return a.Timer.has_value(); }},
    {"timerAn", [](const ifeld::TAntwort& a) { return a.Timer.value_or(false); }},
    // The scroll bar, or the memo, is shown (...Sichtbar) or hidden.
    {"scrBar", [](const ifeld::TAntwort& a) { return a.ScrBarLambda.has_value(); }},
    {"scrBarSichtbar", [](const ifeld::TAntwort& a) { return a.ScrBarLambda.value_or(false); }},
    {"memo", [](const ifeld::TAntwort& a) { return a.MemoInfo.has_value(); }},
    {"memoSichtbar", [](const ifeld::TAntwort& a) { return a.MemoInfo.value_or(false); }},
    // The focus goes to the field, the scroll bar or the memo.
    {"fokusFeld", [](const ifeld::TAntwort& a) { return a.Fokus == ifeld::fzFeld; }},
    {"fokusScrBar", [](const ifeld::TAntwort& a) { return a.Fokus == ifeld::fzScrBarLambda; }},
    {"fokusMemo", [](const ifeld::TAntwort& a) { return a.Fokus == ifeld::fzMemoInfo; }},
    // The long press's clock starts for the record's contact, or stops.
    {"langdruckStart", [](const ifeld::TAntwort& a) { return a.LangdruckStart.has_value(); }},
    {"langdruckEnde", [](const ifeld::TAntwort& a) { return a.LangdruckEnde; }},
    // The image is new: every pixel of it is put anew.
    {"bild", [](const ifeld::TAntwort& a) { return a.Bild.has_value(); }},
    // The view changed: the record's view number moved.
    {"ansicht", [](const ifeld::TAntwort& a) { return a.Ansicht; }},
    {"schliessen", [](const ifeld::TAntwort& a) { return a.Schliessen; }},
}};

// The bit of a name of AntwortBits; 0 for another name.
constexpr std::int32_t AntwortBit(std::string_view name) {
    for (std::size_t i = 0; i < AntwortBits.size(); ++i)
        if (AntwortBits[i].Name == name) return std::int32_t{1} << i;
    return 0;
}

inline std::int32_t Kodiert(const ifeld::TAntwort& a) {
    std::int32_t k = 0;
    for (std::size_t i = 0; i < AntwortBits.size(); ++i)
        if (AntwortBits[i].Gilt(a)) k |= std::int32_t{1} << i;
    return k;
}
