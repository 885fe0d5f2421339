// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language a session speaks: German, the program's own, or one of the
// catalogues (Kataloge.h). It gives every text in that language: the
// translation where the catalogue has one, else the German text.

#include "regeln/Vorlesen.h"
#include "sitzung/Kataloge.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ifeld {

class TSprache {
public:
    // German.
    TSprache() = default;
    // The language named code as Codes() lists it; German for any other.
    explicit TSprache(std::string_view code);

    // The first of wuensche, best first, that the program speaks: each a
    // language tag or a locale's name ("en-GB", "en_US.UTF-8", "de"),
    // matched whole, then by its language alone ("en-GB" is "en"). "C" and
    // "POSIX" are German, and so is a list without any the program speaks.
    static TSprache Waehlen(std::span<const std::string> wuensche);
    // Every language the program speaks, German first, as language tags.
    static std::vector<std::string> Codes();

    // The language's tag: "de", "en", "pt-BR".
    std::string Code() const;
    // The translation of the German text deutsch; deutsch where there is
    // none (and for the empty text).
    std::string Text(std::string_view deutsch) const;
    // The same for a text naming a count.
    TZahlText Zahltext(const TZahlText& deutsch) const;
    // What a screen reader is told, in this language.
    TSaetze Saetze() const;

private:
    const TKatalog* katalog_ = nullptr;
};

} // namespace ifeld
