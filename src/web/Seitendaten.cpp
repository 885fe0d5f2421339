// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Seitendaten.h"

#include "regeln/Bedienung.h"
#include "regeln/Eingabe.h"
#include "regeln/Texte.h"
#include "regeln/Vorlesen.h"
#include "sitzung/Ereignisse.h"
#include "web/Antwort.h"
#include "web/Json.h"
#include "web/Schnittstelle.h"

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

std::string Liste(std::span<const std::string_view> namen) {
    std::string a;
    for (std::string_view n : namen)
        Anhaengen(a, Zeichenkette(n));
    return json::Liste(a);
}

// Each entry of a table by its name and the names of its numbers.
template <typename T> std::string Tabelle(const T& tabelle, std::string_view felder) {
    std::string a;
    for (const auto& e : tabelle)
        Anhaengen(a, TObjekt{}("name", Zeichenkette(e.Name))(felder, Liste(e.Felder)).Text());
    return json::Liste(a);
}

std::string Rechteck(const TEntwurfsRechteck& r) {
    std::string a;
    for (const std::int32_t v : {r.Left, r.Top, r.Width, r.Height})
        Anhaengen(a, Zahl(v));
    return "[" + a + "]";
}

std::string Menue() {
    std::string leiste;
    for (const TMenuEintrag& e : MenueLeiste) {
        TObjekt o;
        o("text", Zeichenkette(e.Text));
        if (e.Befehl) {
            o("befehl", Nummer(*e.Befehl));
        } else {
            std::string unter;
            for (const TMenuPunkt& p : e.Unter)
                Anhaengen(
                    unter,
                    TObjekt{}("text", Zeichenkette(p.Text))("befehl", Nummer(p.Befehl)).Text());
            o("unter", "[" + unter + "]");
        }
        Anhaengen(leiste, o.Text());
    }
    return "[" + leiste + "]";
}

} // namespace

std::string SeitendatenJson() {
    std::vector<std::string_view> antwort;
    for (const TAntwortBit& b : AntwortBits)
        antwort.push_back(b.Name);
    TObjekt befehle;
    for (const TBefehlsName& b : Befehle)
        befehle(b.Name, Nummer(b.Befehl));
    TObjekt scroll;
    scroll("zeileZurueck",
           Zahl(static_cast<int>(saZeileZurueck)))("zeileVor", Zahl(static_cast<int>(saZeileVor)))(
        "seiteZurueck", Zahl(static_cast<int>(saSeiteZurueck)))("seiteVor",
                                                                Zahl(static_cast<int>(saSeiteVor)))(
        "anfang", Zahl(static_cast<int>(saAnfang)))("ende", Zahl(static_cast<int>(saEnde)))(
        "schieber", Zahl(static_cast<int>(saSchieber)))("fertig", Zahl(static_cast<int>(saFertig)));
    TObjekt lambda;
    lambda("min", Zahl(LambdaMin))("max", Zahl(LambdaMax))("zeile", Zahl(LambdaZeile))(
        "seite", Zahl(LambdaSeite))("start", Zahl(LambdaStart));
    TObjekt schrift;
    schrift("name", Zeichenkette(EntwurfsSchrift))("hoehe", Zahl(EntwurfsSchriftHoehe))(
        "dichte", Zahl(EntwurfsDichte))("texthoehe", Zahl(EntwurfsTexthoehe));
    std::string hilfe;
    for (std::string_view zeile : HilfeText)
        Anhaengen(hilfe, Zeichenkette(zeile));
    TObjekt texte;
    texte("titel", Zeichenkette(Titel))("meldung", Zeichenkette(KapazitaetsText()))(
        "beendet", Zeichenkette(BeendetText))("wiederStarten", Zeichenkette(WiederStartenText))(
        "ok", Zeichenkette(MeldungKnopfText))("menueLeiste", Zeichenkette(MenueLeisteName))(
        "scrBarLambda",
        Zeichenkette(ScrBarLambdaName))("feld", Zeichenkette(FeldName))("hilfe", "[" + hilfe + "]");
    const auto farbe = [](std::uint32_t rgb) {
        char t[8];
        std::snprintf(t, sizeof t, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
        return Zeichenkette(t);
    };
    TObjekt marke;
    marke("groesse", Zahl(TastenmarkeGroesse))("dicke", Zahl(TastenmarkeDicke))("farbe",
                                                                                farbe(MarkenFarbe));
    // The long press: its time (ms) and its sign.
    TObjekt langdruck;
    langdruck("ms", Zahl(LangDruckMs))("groesse", Zahl(LangdruckGroesse))(
        "dicke", Zahl(LangdruckDicke))("deckung", Zahl(LangdruckDeckung))("anfang",
                                                                          Zahl(LangdruckAnfang));
    TObjekt alles;
    alles("aufrufe", Tabelle(Aufrufe, "parameter"))("ereignisse", Tabelle(EreignisArten, "felder"))(
        "verhaeltnisTeile", Zahl(VerhaeltnisTeile))("tasten", Liste(TastenNamen()))(
        "antwort", Liste(antwort))("befehle", befehle.Text())("scrollAktionen", scroll.Text())(
        "menue", Menue())("lambda", lambda.Text())("tickMs", Zahl(TickMs))(
        "langdruck", langdruck.Text())("marke", marke.Text())("scrBar",
                                                              Rechteck(ScrBarLambdaEntwurf))(
        "memo", Rechteck(MemoInfoEntwurf))("schrift", schrift.Text())("texte", texte.Text());
    return alles.Text();
}
