// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Seitendaten.h"

#include "sitzung/Ereignisse.h"
#include "sitzung/TOberflaeche.h"
#include "web/Antwort.h"
#include "web/Json.h"
#include "web/Schnittstelle.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

using namespace ifeld;
using json::Anhaengen;
using json::TObjekt;
using json::Zahl;
using json::Zeichenkette;

namespace {

std::string Nummer(TBefehl b) {
    return Zahl(static_cast<std::int32_t>(b));
}

// Takes a range whose elements convert to string_view, such as an array, a span or a vector. The
// brackets come from json::Liste, named in full because a bare Liste means this template.
template <typename T> std::string Liste(const T& namen) {
    std::string a;
    for (std::string_view n : namen)
        Anhaengen(a, Zeichenkette(n));
    return json::Liste(a);
}

// 0 is a real place, the first byte, so a missing key must be null and not a number.
std::string Taste(const std::optional<std::size_t>& z) {
    return z ? json::Zahl(static_cast<std::int32_t>(*z)) : "null";
}

// The menu tree: each caption with the index of its access key (in UTF-8
// bytes; null for none).
std::string Menu(const TOberflaeche& o) {
    std::string leiste;
    for (const TMenuEintragText& e : o.Menu) {
        TObjekt eintrag;
        eintrag("text", Zeichenkette(e.Text))("taste", Taste(e.Taste));
        // The reader finds either "befehl" or "unter" in an entry, not both; a command of its own
        // rules out the submenu.
        if (e.Befehl) {
            eintrag("befehl", Nummer(*e.Befehl));
        } else {
            std::string unter;
            for (const TMenuPunktText& p : e.Unter)
                Anhaengen(unter, TObjekt{}("text", Zeichenkette(p.Text))("taste", Taste(p.Taste))(
                                     "befehl", Nummer(p.Befehl))
                                     .Text());
            eintrag("unter", "[" + unter + "]");
        }
        Anhaengen(leiste, eintrag.Text());
    }
    return "[" + leiste + "]";
}

} // namespace

// The language enters only through o. The names and numbers taken from the tables and enumerators
// are the same whichever language is asked for, so a script can rely on them.
std::string SeitendatenJson(const TSprache& sprache) {
    const TOberflaeche o = OberflaecheBauen(sprache);
    const std::vector<std::string> codes = TSprache::Codes();
    // The language's place in Codes(), German being 0: with "de", "en", "pt-BR", "en" gives 1.
    // o.Sprache must be spelled as Codes() spells it, since a miss gives the length of the list, a
    // number without a language.
    const auto nummer = std::find(codes.begin(), codes.end(), o.Sprache) - codes.begin();
    TObjekt spracheJson;
    spracheJson("code", Zeichenkette(o.Sprache))("nummer", Zahl(static_cast<std::int32_t>(nummer)));
    // A list, not an object, because place i stands for bit i: "meldung" at place 1 has the value
    // 2. Kodiert walks the same table, so reordering it moves both together.
    std::vector<std::string_view> antwort;
    for (const TAntwortBit& b : AntwortBits)
        antwort.push_back(b.Name);
    TObjekt befehle;
    for (const TBefehlsName& b : Befehle)
        befehle(b.Name, Nummer(b.Befehl));
    // The numbers come from the enumerators, so renumbering them reaches the reader through this
    // object, while the names are what it looks up and must stay.
    TObjekt scroll;
    scroll("zeileZurueck",
           Zahl(static_cast<int>(saZeileZurueck)))("zeileVor", Zahl(static_cast<int>(saZeileVor)))(
        "seiteZurueck", Zahl(static_cast<int>(saSeiteZurueck)))("seiteVor",
                                                                Zahl(static_cast<int>(saSeiteVor)))(
        "anfang", Zahl(static_cast<int>(saAnfang)))("ende", Zahl(static_cast<int>(saEnde)))(
        "schieber", Zahl(static_cast<int>(saSchieber)))("fertig", Zahl(static_cast<int>(saFertig)));
    TObjekt fokus;
    fokus("feld", Zahl(static_cast<int>(fzFeld)))("scrBar", Zahl(static_cast<int>(fzScrBarLambda)))(
        "memo", Zahl(static_cast<int>(fzMemoInfo)))("anderswo", Zahl(static_cast<int>(fzAnderswo)));
    TObjekt lambda;
    lambda("min", Zahl(o.Lambda.Min))("max", Zahl(o.Lambda.Max))("zeile", Zahl(o.Lambda.Zeile))(
        "seite", Zahl(o.Lambda.Seite))("start", Zahl(o.Lambda.Start));
    TObjekt schrift;
    schrift("name", Zeichenkette(o.Schrift.Name))("hoehe", Zahl(o.Schrift.Hoehe))(
        "dichte", Zahl(o.Schrift.Dichte))("texthoehe", Zahl(o.Schrift.Texthoehe));
    const TTexte& t = o.Texte;
    TObjekt texte;
    texte("titel", Zeichenkette(t.Titel))("meldung", Zeichenkette(t.Meldung))(
        "beendet", Zeichenkette(t.Beendet))("wiederStarten", Zeichenkette(t.WiederStarten))(
        "ok", Zeichenkette(t.Ok))("menuLeiste", Zeichenkette(t.MenuLeiste))(
        "scrBarLambda", Zeichenkette(t.ScrBarLambda))("memoInfo", Zeichenkette(t.MemoInfo))(
        "feld", Zeichenkette(t.Feld))("hilfe", Liste(t.Hilfe));
    // The mask leaves 24 bits, so "#", six digits and the closing zero fill f exactly. The padding
    // keeps leading zeros: 0x00FF80 gives "#00ff80".
    const auto farbe = [](std::uint32_t rgb) {
        char f[8];
        std::snprintf(f, sizeof f, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
        return Zeichenkette(f);
    };
    TObjekt marke;
    marke("groesse", Zahl(o.Marke.Groesse))("dicke", Zahl(o.Marke.Dicke))("farbe",
                                                                          farbe(o.MarkenFarbe));
    // The long press: its time (ms) and its sign.
    TObjekt langdruck;
    langdruck("ms", Zahl(o.Langdruck.Ms))("groesse", Zahl(o.Langdruck.Groesse))(
        "dicke", Zahl(o.Langdruck.Dicke))("deckung", Zahl(o.Langdruck.Deckung))(
        "anfang", Zahl(o.Langdruck.Anfang));
    // Bare numbers in the fixed order left, top, width, height; another order here would change
    // what each one means to the reader.
    const auto rechteck = [](const TEntwurfsRechteck& r) {
        std::string a;
        for (const std::int32_t v : {r.Left, r.Top, r.Width, r.Height})
            Anhaengen(a, Zahl(v));
        return json::Liste(a);
    };
    std::string aufrufe, ereignisse;
    // The parameter names keep the order of the call's arguments, so a caller can place values by
    // name.
    for (const TAufruf& a : Aufrufe)
        Anhaengen(aufrufe,
                  TObjekt{}("name", Zeichenkette(a.Name))("parameter", Liste(a.Parameter)).Text());
    for (const TEreignisArt& e : EreignisArten)
        Anhaengen(ereignisse,
                  TObjekt{}("name", Zeichenkette(e.Name))("zahlen", Liste(e.Zahlen)).Text());
    TObjekt alles;
    // The ramp goes through Bruch because Zahl takes an integer and would cut a fraction such as
    // 0.02 to 0. Every section is copied as finished text, so it has to be filled before this
    // point.
    alles("sprache", spracheJson.Text())("aufrufe", json::Liste(aufrufe))(
        "satz", Liste(SatzFelder))("ereignisse", json::Liste(ereignisse))(
        "verhaeltnisTeile", Zahl(VerhaeltnisTeile))("tasten", Liste(TastenNamen()))(
        "antwort", Liste(antwort))("befehle", befehle.Text())("scrollAktionen", scroll.Text())(
        "fokus", fokus.Text())("menu", Menu(o))("lambda", lambda.Text())("tickMs", Zahl(o.TickMs))(
        "tonRampeSekunden", json::Bruch(o.TonRampeSekunden))("langdruck", langdruck.Text())(
        "marke", marke.Text())("scrBar", rechteck(o.ScrBarLambdaEntwurf))(
        "memo", rechteck(o.MemoInfoEntwurf))("schrift", schrift.Text())("texte", texte.Text());
    return alles.Text();
}
