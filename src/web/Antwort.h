// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an event asked of the page (a TAuftrag) as the bits of one number:
// bit i stands for AntwortBits[i]. The page's data (Seitendaten.h) lists the
// names in that order, and the page knows the bits by them. The cursor and
// the rest the page shows come with the view (TWebFeld::Ansicht).

#include "regeln/TAuftrag.h"

#include <array>
#include <cstdint>
#include <string_view>

struct TAntwortBit {
    std::string_view Name;
    bool (*Gilt)(const ifeld::TAuftrag&);
};

inline constexpr std::array<TAntwortBit, 9> AntwortBits{{
    {"praesentieren", [](const ifeld::TAuftrag& a) { return a.Praesentieren; }},
    {"meldung", [](const ifeld::TAuftrag& a) { return a.Meldung; }},
    // The timer is switched: on with timerAn, else off.
    {"timer", [](const ifeld::TAuftrag& a) { return a.Timer.has_value(); }},
    {"timerAn", [](const ifeld::TAuftrag& a) { return a.Timer.value_or(false); }},
    // The scroll bar, or the memo, is shown (...Sichtbar) or hidden.
    {"scrBar", [](const ifeld::TAuftrag& a) { return a.ScrBarLambda.has_value(); }},
    {"scrBarSichtbar", [](const ifeld::TAuftrag& a) { return a.ScrBarLambda.value_or(false); }},
    {"memo", [](const ifeld::TAuftrag& a) { return a.MemoInfo.has_value(); }},
    {"memoSichtbar", [](const ifeld::TAuftrag& a) { return a.MemoInfo.value_or(false); }},
    {"schliessen", [](const ifeld::TAuftrag& a) { return a.Schliessen; }},
}};

// The bit of a name of AntwortBits; 0 for another name.
constexpr std::int32_t AntwortBit(std::string_view name) {
    for (std::size_t i = 0; i < AntwortBits.size(); ++i)
        if (AntwortBits[i].Name == name) return std::int32_t{1} << i;
    return 0;
}

inline std::int32_t Kodiert(const ifeld::TAuftrag& a) {
    std::int32_t k = 0;
    for (std::size_t i = 0; i < AntwortBits.size(); ++i)
        if (AntwortBits[i].Gilt(a)) k |= std::int32_t{1} << i;
    return k;
}
