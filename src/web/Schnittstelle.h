// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls the page's script makes into the program, named once in
// Aufrufe (Schnittstelle.cpp says what each does). The page's data list
// them for the script, which makes its calls from that list, and for its
// tests; the native tests drive them through these declarations.

#include "sitzung/Ereignisse.h"
#include "web/TSeitenSitzungen.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

struct TAufruf {
    std::string_view Name;
    std::span<const std::string_view> Parameter; // in order
};

namespace aufruf_parameter {
inline constexpr std::array<std::string_view, 1> Laenge{"laenge"};
inline constexpr std::array<std::string_view, 1> Sprache{"sprache"};
inline constexpr std::array<std::string_view, 1> Sitzung{"sitzung"};
inline constexpr std::array<std::string_view, 2> Bild{"sitzung", "ticks"};
inline constexpr std::array<std::string_view, 2 + ifeld::MaxZahlen> Ereignis{
    "sitzung", "art", "a", "b", "c", "d", "e", "f", "g", "h"};
} // namespace aufruf_parameter

inline constexpr std::array<TAufruf, 7> Aufrufe{{
    {"ifeld_eingabe", aufruf_parameter::Laenge},
    {"ifeld_seitendaten", aufruf_parameter::Laenge},
    {"ifeld_neu", aufruf_parameter::Sprache},
    {"ifeld_weg", aufruf_parameter::Sitzung},
    {"ifeld_ereignis", aufruf_parameter::Ereignis},
    {"ifeld_bild", aufruf_parameter::Bild},
    {"ifeld_ansicht", aufruf_parameter::Sitzung},
}};

extern "C" {
std::uint8_t* ifeld_eingabe(std::int32_t laenge);
const char* ifeld_seitendaten(std::int32_t laenge);
std::int32_t ifeld_neu(std::int32_t sprache);
void ifeld_weg(std::int32_t s);
const TSatz* ifeld_ereignis(std::int32_t s, std::int32_t art, std::int32_t a, std::int32_t b,
                            std::int32_t c, std::int32_t d, std::int32_t e, std::int32_t g,
                            std::int32_t h, std::int32_t i);
const TSatz* ifeld_bild(std::int32_t s, std::int32_t ticks);
const char* ifeld_ansicht(std::int32_t s);
}
