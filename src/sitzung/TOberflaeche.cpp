// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/TOberflaeche.h"

#include "regeln/Eingabe.h"
#include "regeln/Texte.h"
#include "regeln/Vorlesen.h"

namespace ifeld {

namespace {

// A translated caption marks its access key with '&' before the letter,
// and shows "&&" as one '&': the caption without the marks, and the index
// (in UTF-8 bytes) of the marked letter.
struct TMarkiert {
    std::string Text;
    std::optional<std::size_t> Taste;
};
// "&Datei && Mehr" gives "Datei & Mehr" with Taste 0.
TMarkiert Markiert(std::string_view t) {
    TMarkiert m;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A '&' at the very end has no letter to mark and stays in the text.
        if (t[i] == '&' && i + 1 < t.size()) {
            ++i;
            // Taken before the letter is appended, so the index counts without the marks; the
            // first mark wins, later ones just vanish.
            if (t[i] != '&' && !m.Taste) m.Taste = m.Text.size();
        }
        m.Text += t[i];
    }
    return m;
}

// One level of the menu in the language: its captions and their keys.
template <class Eintrag>
std::vector<TMarkiert> Ebene(std::span<const Eintrag> ebene, const TSprache& sprache) {
    std::vector<TMarkiert> m;
    std::vector<std::string_view> texte;
    std::vector<std::optional<std::size_t>> gegeben;
    for (const Eintrag& e : ebene)
        m.push_back(Markiert(sprache.Text(e.Text)));
    // A loop of its own, once m is complete: texte holds views into m's strings, which a growing m
    // could move and leave dangling.
    for (const TMarkiert& e : m) {
        texte.push_back(e.Text);
        gegeben.push_back(e.Taste);
    }
    // One call for the whole level; the result is read by m's indices, so it must hold an entry
    // for each caption.
    const auto tasten = Zugriffstasten(texte, gegeben);
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i].Taste = tasten[i];
    return m;
}

} // namespace

TOberflaeche OberflaecheBauen(const TSprache& sprache) {
    TOberflaeche o;
    o.Sprache = sprache.Code();
    TTexte& t = o.Texte;
    t.Titel = sprache.Text(Titel);
    for (std::string_view zeile : HilfeText)
        t.Hilfe.push_back(sprache.Text(zeile));
    t.Meldung = KapazitaetsText(sprache.Text(Kapazitaet));
    t.Ok = sprache.Text(MeldungKnopfText);
    t.MenuLeiste = sprache.Text(MenuLeisteName);
    t.ScrBarLambda = sprache.Text(ScrBarLambdaName);
    t.MemoInfo = sprache.Text(MemoInfoName);
    t.Feld = sprache.Text(FeldName);
    t.Beendet = sprache.Text(BeendetText);
    t.WiederStarten = sprache.Text(WiederStartenText);

    const auto leiste = Ebene(std::span<const TMenuEintrag>(MenuLeiste), sprache);
    for (std::size_t i = 0; i < MenuLeiste.size(); ++i) {
        const TMenuEintrag& e = MenuLeiste[i];
        TMenuEintragText eintrag{leiste[i].Text, leiste[i].Taste, e.Befehl, {}};
        // A submenu is a level of its own, its keys worked out apart from the bar's; an empty one
        // adds nothing.
        const auto unter = Ebene(e.Unter, sprache);
        for (std::size_t j = 0; j < e.Unter.size(); ++j)
            eintrag.Unter.push_back({unter[j].Text, unter[j].Taste, e.Unter[j].Befehl});
        o.Menu.push_back(std::move(eintrag));
    }
    // The header gives Langdruck's members no defaults, unlike Lambda's or Marke's: without this
    // they would be indeterminate. The values follow the order of the members.
    o.Langdruck = {LangDruckMs, LangdruckGroesse, LangdruckDicke, LangdruckDeckung,
                   LangdruckAnfang};
    return o;
}

} // namespace ifeld
