// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events as names and numbers, for whatever hands them over as such:
// the page's one call, the replay of what a page did, the random users'
// records. An event's kind is its index in TEreignis; its numbers are its
// fields in order (buttons as a browser numbers them: 0 left, 1 middle,
// 2 right; a key by its index in TastenNamen; the ratio in VerhaeltnisTeile).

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
    std::span<const std::string_view> Felder;
};

namespace ereignis_felder {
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
} // namespace ereignis_felder

// In the order of TEreignis.
inline constexpr std::array<TEreignisArt, 17> EreignisArten{{
    {"bewegung", ereignis_felder::Ort},
    {"runter", ereignis_felder::KnopfOrt},
    {"hoch", ereignis_felder::KnopfOrt},
    {"fingerRunter", ereignis_felder::IdOrtStift},
    {"fingerBewegung", ereignis_felder::IdOrt},
    {"fingerHoch", ereignis_felder::IdOrt},
    {"fingerAbbruch", ereignis_felder::Id},
    {"fingerLang", ereignis_felder::Id},
    {"taste", ereignis_felder::Taste},
    {"befehl", ereignis_felder::Befehl},
    {"scroll", ereignis_felder::Scroll},
    {"memoRunter", ereignis_felder::Knopf},
    {"memoHoch", ereignis_felder::KnopfDrauf},
    {"tick", {}},
    {"groesse", ereignis_felder::Groesse},
    {"steuerelemente", ereignis_felder::Steuerelemente},
    {"aktivierung", {}},
}};
static_assert(EreignisArten.size() == std::variant_size_v<TEreignis>);
// The device pixel ratio of a size is given in these parts of one.
inline constexpr std::int32_t VerhaeltnisTeile = 1000;
// The most numbers an event has.
inline constexpr std::size_t MaxFelder = 8;

// Key names the session takes besides those of the key table: Escape closes
// the memo; Tab brought the focus to the field.
inline constexpr std::string_view EscapeName = "Escape";
inline constexpr std::string_view TabName = "Tab";
// Every key name the session takes, each once: the key table's, then
// Escape and Tab.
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
