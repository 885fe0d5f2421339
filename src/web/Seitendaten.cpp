// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Seitendaten.h"

#include "regeln/Bedienung.h"
#include "regeln/Eingabe.h"
#include "regeln/Texte.h"
#include "regeln/Vorlesen.h"
#include "web/Antwort.h"
#include "web/Json.h"

#include <cstdio>
#include <span>
#include <string_view>

using namespace ifeld;
using json::Anhaengen;
using json::TObjekt;
using json::Zahl;
using json::Zeichenkette;

namespace {

std::string Nummer(TBefehl b) {
    return Zahl(static_cast<std::int32_t>(b));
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
    // Each answer's bit by its name.
    TObjekt auftrag;
    for (std::size_t i = 0; i < AntwortBits.size(); ++i)
        auftrag(AntwortBits[i].Name, Zahl(std::int64_t{1} << i));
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
    // The keys of the field: the page's key names with Shift, and the
    // number of the key they are.
    std::string tasten;
    for (const TTastenName& t : Tasten)
        Anhaengen(tasten, TObjekt{}("name", Zeichenkette(t.Name))("umschalt",
                                                                  t.Umschalt ? "true" : "false")(
                              "taste", Zahl(static_cast<int>(t.Taste)))
                              .Text());
    // Fingers: how long a long press lasts (ms), how far a drag must go
    // (CSS pixels).
    TObjekt finger;
    finger("langMs", Zahl(LangDruckMs))("schwelle", Zahl(ZiehSchwelle));
    TObjekt alles;
    alles("tasten", "[" + tasten + "]")("finger", finger.Text())("auftrag", auftrag.Text())(
        "befehle", befehle.Text())("scrollAktionen", scroll.Text())("menue", Menue())(
        "lambda", lambda.Text())("tickMs", Zahl(TickMs))("scrBar", Rechteck(ScrBarLambdaEntwurf))(
        "memo", Rechteck(MemoInfoEntwurf))("schrift", schrift.Text())("texte", texte.Text());
    return alles.Text();
}
