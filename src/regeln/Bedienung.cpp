// SPDX-License-Identifier: GPL-3.0-or-later
#include "regeln/Bedienung.h"

#include "regeln/Regeln.h"

#include <algorithm>

namespace ifeld {

// Turns outside input into actions: numbers and names are looked up in Befehle, and a command
// found there can go to Befehl, which calls its handler on the state and hands back the handler's
// TAuftrag. Apart from that, it picks access keys for the texts of a menu level and works out
// scroll positions. Nothing is kept here between calls.
std::optional<TBefehl> BefehlAusNummer(std::int32_t nummer) {
    // Searched rather than cast, so a number without an entry gives nullopt instead of a TBefehl
    // that no case handles.
    for (const TBefehlsName& b : Befehle)
        if (static_cast<std::int32_t>(b.Befehl) == nummer) return b.Befehl;
    return std::nullopt;
}

std::optional<TBefehl> BefehlAusName(std::string_view name) {
    for (const TBefehlsName& b : Befehle)
        if (b.Name == name) return b.Befehl;
    return std::nullopt;
}

TAuftrag Befehl(TZustand& z, TZeichenFlaeche& Form, TBefehl b) {
    switch (b) {
    case bfNeu:
        return MenuNeuClick(z, Form);
    case bfAnhalten:
        return MenuAnhaltenClick(z, Form);
    case bfWeiter:
        return WeiterClick(z, Form);
    case bfGitEin:
        return MenGitEinClick(z);
    case bfGitAus:
        return MenGitAusClick(z);
    case bfInfo:
        return MenuInfoClick(z, Form);
    case bfAufhoeren:
        return MenAufhoerenClick(z);
    case bfMemoKlick:
        return MemoInfoClick(z, Form);
    }
    // Reached only by a value outside the cases above.
    return {};
}

// One result per text, in order: the position of its key letter, or nullopt when no letter is
// free. "Neu", "Nein", "Ne" give 0, 1 and nullopt, as n and then e are taken.
std::vector<std::optional<std::size_t>>
Zugriffstasten(std::span<const std::string_view> Texte,
               std::span<const std::optional<std::size_t>> Vorgegeben) {
    const auto klein = [](char c) -> std::optional<char> {
        if (c >= 'a' && c <= 'z') return c;
        if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
        return std::nullopt;
    };
    // A key given on anything but a letter is no key.
    const auto gegeben = [&](std::size_t i) -> std::optional<std::size_t> {
        // Vorgegeben may be shorter than Texte, or empty; the tests run in this order so that
        // nothing is read out of range.
        if (i >= Vorgegeben.size() || !Vorgegeben[i] || *Vorgegeben[i] >= Texte[i].size() ||
            !klein(Texte[i][*Vorgegeben[i]]))
            return std::nullopt;
        return Vorgegeben[i];
    };
    // Given keys are reserved in a pass of their own, before any are chosen; otherwise an earlier
    // text could take a letter given to a later one. Two texts given the same letter both keep it.
    std::array<bool, 26> vergeben{};
    for (std::size_t i = 0; i < Texte.size(); ++i)
        if (const auto taste = gegeben(i))
            vergeben[static_cast<std::size_t>(*klein(Texte[i][*taste]) - 'a')] = true;
    std::vector<std::optional<std::size_t>> tasten;
    for (std::size_t t = 0; t < Texte.size(); ++t) {
        const std::string_view text = Texte[t];
        std::optional<std::size_t> taste = gegeben(t);
        for (std::size_t i = 0; i < text.size() && !taste; ++i) {
            const std::optional<char> c = klein(text[i]);
            // Upper and lower case count as one letter; digits, spaces and bytes outside ASCII are
            // passed over.
            if (!c || vergeben[static_cast<std::size_t>(*c - 'a')]) continue;
            vergeben[static_cast<std::size_t>(*c - 'a')] = true;
            taste = i;
        }
        tasten.push_back(taste);
    }
    return tasten;
}

namespace {

// Each call starts with all letters free, so a letter may recur on another level.
template <class Eintrag>
std::vector<std::optional<std::size_t>> ZugriffstastenDer(std::span<const Eintrag> ebene) {
    std::vector<std::string_view> texte;
    for (const Eintrag& e : ebene)
        texte.push_back(e.Text);
    return Zugriffstasten(texte);
}

} // namespace

std::vector<std::optional<std::size_t>> Zugriffstasten(std::span<const TMenuEintrag> Leiste) {
    return ZugriffstastenDer(Leiste);
}

std::vector<std::optional<std::size_t>> Zugriffstasten(std::span<const TMenuPunkt> Unter) {
    return ZugriffstastenDer(Unter);
}

std::int32_t ScrollZiel(TScrollAktion Aktion, std::int32_t Position, std::int32_t Schieber) {
    // Position comes from outside: widen before stepping.
    std::int64_t ziel = Position;
    switch (Aktion) {
    case saZeileZurueck:
        ziel -= LambdaZeile;
        break;
    case saZeileVor:
        ziel += LambdaZeile;
        break;
    case saSeiteZurueck:
        ziel -= LambdaSeite;
        break;
    case saSeiteVor:
        ziel += LambdaSeite;
        break;
    case saAnfang:
        ziel = LambdaMin;
        break;
    case saEnde:
        ziel = LambdaMax;
        break;
    case saSchieber:
        ziel = Schieber;
        break;
    // The position stays, but is still clamped below.
    case saFertig:
        break;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ziel, LambdaMin, LambdaMax));
}

} // namespace ifeld
