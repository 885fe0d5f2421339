// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/TSprache.h"

#include <algorithm>

namespace ifeld {

namespace {

// A tag or a locale's name as a tag in lower case, without the locale's
// encoding and modifier: "en_US.UTF-8" is "en-us".
std::string Tag(std::string_view name) {
    // find gives npos where a mark is absent, so the earlier mark cuts and a name with neither
    // stays whole.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    std::string t;
    for (char c : name)
        t += c == '_' ? '-' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return t;
}

std::string Sprachteil(const std::string& tag) {
    return tag.substr(0, tag.find('-'));
}

// Null for German, which has no catalogue, and for the empty text, so callers fall back to the
// German.
const TKatalogEintrag* Eintrag(const TKatalog* k, std::string_view id) {
    if (!k || id.empty()) return nullptr;
    for (const TKatalogEintrag& e : k->Eintraege)
        if (e.Id == id) return &e;
    return nullptr;
}

} // namespace

// Both sides pass through Tag, so "pt-BR" finds a catalogue named "pt_BR"; without a match
// katalog_ stays null, which means German.
TSprache::TSprache(std::string_view code) {
    for (const TKatalog& k : Kataloge())
        if (Tag(k.Sprache) == Tag(code)) katalog_ = &k;
}

TSprache TSprache::Waehlen(std::span<const std::string> wuensche) {
    for (const std::string& w : wuensche) {
        const std::string tag = Tag(w);
        // Tested before the catalogues: German has none, so "de-AT" must end the search here,
        // ahead of later wishes.
        if (tag == "c" || tag == "posix" || Sprachteil(tag) == "de") return {};
        for (const TKatalog& k : Kataloge())
            if (Tag(k.Sprache) == tag) return TSprache(k.Sprache);
        // Only the wish is shortened: "en-gb" finds "en", but "pt-pt" does not find "pt-br".
        for (const TKatalog& k : Kataloge())
            if (Tag(k.Sprache) == Sprachteil(tag)) return TSprache(k.Sprache);
    }
    return {};
}

std::vector<std::string> TSprache::Codes() {
    std::vector<std::string> codes{"de"};
    for (const TKatalog& k : Kataloge())
        codes.push_back(TSprache(k.Sprache).Code());
    return codes;
}

std::string TSprache::Code() const {
    if (!katalog_) return "de";
    std::string code(katalog_->Sprache);
    std::replace(code.begin(), code.end(), '_', '-');
    return code;
}

// An entry with a plural id belongs to Zahltext, so here it counts as untranslated.
std::string TSprache::Text(std::string_view deutsch) const {
    const TKatalogEintrag* e = Eintrag(katalog_, deutsch);
    return std::string(e && e->IdMehrzahl.empty() ? e->Formen[0] : deutsch);
}

TZahlText TSprache::Zahltext(const TZahlText& deutsch) const {
    const TKatalogEintrag* e =
        deutsch.Formen.empty() ? nullptr : Eintrag(katalog_, deutsch.Formen.front());
    // First and last form must both match the entry, else the German forms stay.
    if (!e || e->IdMehrzahl.empty() || e->IdMehrzahl != deutsch.Formen.back()) return deutsch;
    TZahlText t{{}, katalog_->Form};
    for (std::size_t i = 0; i < std::min(katalog_->Formen, MaxFormen); ++i)
        t.Formen.emplace_back(e->Formen[i]);
    return t;
}

// The pointers lead into s, so its German texts are replaced in place.
TSaetze TSprache::Saetze() const {
    TSaetze s;
    for (std::string* t : s.Texte())
        *t = Text(*t);
    for (TZahlText* t : s.Zahltexte())
        *t = Zahltext(*t);
    return s;
}

} // namespace ifeld
