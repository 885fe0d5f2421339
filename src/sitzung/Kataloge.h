// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translations of the program's texts, one catalogue per language,
// compiled in from po/*.po (scripts/kataloge.py writes Kataloge.cpp). The
// German texts are the program's own: they have no catalogue.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace ifeld {

// The most plural forms a language may have.
inline constexpr std::size_t MaxFormen = 6;

// A message: the German text (with its plural for a count), and its
// translation; a count's in each of its language's forms.
struct TKatalogEintrag {
    std::string_view Id, IdMehrzahl;
    std::array<std::string_view, MaxFormen> Formen;
};

struct TKatalog {
    std::string_view Sprache; // as po/LINGUAS names it: "en", "pt_BR"
    std::size_t Formen;       // its number of plural forms
    std::size_t (*Form)(unsigned long n);
    std::span<const TKatalogEintrag> Eintraege;
};

// Every language's catalogue, in po/LINGUAS's order.
std::span<const TKatalog> Kataloge();

} // namespace ifeld
