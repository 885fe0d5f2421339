// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events as names and numbers, for whatever hands them over as such:
// the page's one call, the replay of what a page did, the random users'
// records. An event's kind is its index in TEreignis; its numbers are its
// fields in order (buttons as a browser numbers them: 0 left, 1 middle,
// 2 right; a key by its index in TastenNamen; the ratio in VerhaeltnisTeile;
// a focus's place by its number in TFokusZiel).

#include "sitzung/TEreignis.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ifeld {

struct TEreignisArt {
    std::string_view Name;
    std::span<const std::string_view> Zahlen; // the names of its numbers
};

namespace ereignis_zahlen {
inline constexpr std::array<std::string_view, 2> Ort{"x", "y"};
inline constexpr std::array<std::string_view, 3> KnopfOrt{"knopf", "x", "y"};
inline constexpr std::array<std::string_view, 3> IdOrt{"id", "x", "y"};
inline constexpr std::array<std::string_view, 4> IdOrtStift{"id", "x", "y", "stift"};
inline constexpr std::array<std::string_view, 1> Id{"id"};
inline constexpr std::array<std::string_view, 2> Taste{"taste", "umschalt"};
inline constexpr std::array<std::string_view, 1> Befehl{"befehl"};
inline constexpr std::array<std::string_view, 2> Scroll{"aktion", "schieber"};
inline constexpr std::array<std::string_view, 1> Knopf{"knopf"};
inline constexpr std::array<std::string_view, 2> KnopfDrauf{"knopf", "drauf"};
inline constexpr std::array<std::string_view, 5> Groesse{"breite", "hoehe", "aussenBreite",
                                                         "aussenHoehe", "verhaeltnis"};
inline constexpr std::array<std::string_view, 8> Steuerelemente{"sl", "st", "sr", "sb",
                                                                "ml", "mt", "mr", "mb"};
inline constexpr std::array<std::string_view, 2> Fokus{"ziel", "tastatur"};
} // namespace ereignis_zahlen

// In the order of TEreignis.
inline constexpr std::array<TEreignisArt, 22> EreignisArten{{
    {"bewegung", ereignis_zahlen::Ort},
    {"runter", ereignis_zahlen::KnopfOrt},
    {"hoch", ereignis_zahlen::KnopfOrt},
    {"fingerRunter", ereignis_zahlen::IdOrtStift},
    {"fingerBewegung", ereignis_zahlen::IdOrt},
    {"fingerHoch", ereignis_zahlen::IdOrt},
    {"fingerAbbruch", ereignis_zahlen::Id},
    {"fingerLang", ereignis_zahlen::Id},
    {"taste", ereignis_zahlen::Taste},
    {"befehl", ereignis_zahlen::Befehl},
    {"scroll", ereignis_zahlen::Scroll},
    {"memoRunter", ereignis_zahlen::Knopf},
    {"memoHoch", ereignis_zahlen::KnopfDrauf},
    {"tick", {}},
    {"groesse", ereignis_zahlen::Groesse},
    {"steuerelemente", ereignis_zahlen::Steuerelemente},
    {"aktivierung", {}},
    {"fokus", ereignis_zahlen::Fokus},
    {"meldungZu", {}},
    {"mausWeg", {}},
    {"tonAn", {}},
    {"tonFehlt", {}},
}};
static_assert(EreignisArten.size() == std::variant_size_v<TEreignis>);
// The device pixel ratio of a size is given in these parts of one.
inline constexpr std::int32_t VerhaeltnisTeile = 1000;
// The most numbers an event has.
inline constexpr std::size_t MaxZahlen = 8;

// The key names the session takes besides those of the key table: Escape
// closes the memo; T, in either case, switches the tone on and off.
inline constexpr std::string_view EscapeName = "Escape";
inline constexpr std::array<std::string_view, 2> TonNamen{"t", "T"};
// Every key name the session takes, each once: the key table's, then
// Escape, then T's.
std::vector<std::string_view> TastenNamen();

// The kind's number of a name of EreignisArten; none for another name.
std::optional<std::int32_t> EreignisNummer(std::string_view name);
// The event of a kind's number and its numbers (missing ones count 0); none
// for an unknown kind, an unknown key, command or scroll action.
std::optional<TEreignis> EreignisAus(std::int32_t art, std::span<const std::int32_t> zahlen);
// The event's numbers, in the order of its fields.
std::vector<std::int32_t> Zahlen(const TEreignis& e);
// "runter 0 300 200": the event as a line of a record.
std::string Text(const TEreignis& e);

} // namespace ifeld
