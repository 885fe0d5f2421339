// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls the page's script makes into the program, named once in
// Aufrufe (Schnittstelle.cpp says what each does). The page's data lists
// them for the script and its tests; the native tests drive them through
// these declarations.

#include "raster/TCanvas.h"
#include "sitzung/Ereignisse.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

struct TAufruf {
    std::string_view Name;
    std::span<const std::string_view> Felder; // the parameters, in order
};

namespace aufruf_felder {
inline constexpr std::array<std::string_view, 1> Feld{"feld"};
inline constexpr std::array<std::string_view, 2 + ifeld::MaxFelder> Ereignis{
    "feld", "art", "a", "b", "c", "d", "e", "f", "g", "h"};
} // namespace aufruf_felder

inline constexpr std::array<TAufruf, 8> Aufrufe{{
    {"ifeld_neu", {}},
    {"ifeld_weg", aufruf_felder::Feld},
    {"ifeld_seitendaten", aufruf_felder::Feld},
    {"ifeld_ereignis", aufruf_felder::Ereignis},
    {"ifeld_ansicht", aufruf_felder::Feld},
    {"ifeld_darstellen", aufruf_felder::Feld},
    {"ifeld_rechtecke", aufruf_felder::Feld},
    {"ifeld_rgba", aufruf_felder::Feld},
}};

extern "C" {
std::int32_t ifeld_neu();
void ifeld_weg(std::int32_t f);
const char* ifeld_seitendaten(std::int32_t f);
std::int32_t ifeld_ereignis(std::int32_t f, std::int32_t art, std::int32_t a, std::int32_t b,
                            std::int32_t c, std::int32_t d, std::int32_t e, std::int32_t g,
                            std::int32_t h, std::int32_t i);
const char* ifeld_ansicht(std::int32_t f);
std::int32_t ifeld_darstellen(std::int32_t f);
const ifeld::TRect* ifeld_rechtecke(std::int32_t f);
const std::uint8_t* ifeld_rgba(std::int32_t f);
}
