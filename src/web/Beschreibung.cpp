// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Beschreibung.h"

#include "regeln/Bedienung.h"
#include "regeln/Eingabe.h"
#include "regeln/Texte.h"
#include "regeln/Vorlesen.h"
#include "web/TWebFeld.h"

#include <cstdio>
#include <string_view>

using namespace ifeld;

namespace {

// JSON's string syntax: quotes, backslashes and control characters escaped;
// UTF-8 passes as it is.
std::string Zeichenkette(std::string_view s) {
    std::string a = "\"";
    // UTF-8 bytes from 0x80 up are negative where char is signed; the cast to unsigned char keeps
    // them out of the control branch.
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            a += '\\';
            a += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(c));
            a += u;
        } else {
            a += c;
        }
    }
    return a + '"';
}

std::string Zahl(std::int64_t v) {
    return std::to_string(v);
}

std::string Nummer(TBefehl b) {
    return Zahl(static_cast<std::int32_t>(b));
}

// Appends an element to a comma-separated list. Lists are built by appending,
// not as "literal" + temporary string: on that GCC 12 warns of an overlapping
// copy that cannot happen (-Wrestrict) in the native build of the tests.
void Anhaengen(std::string& liste, std::string_view element) {
    if (!liste.empty()) liste += ',';
    liste += element;
}

// The four numbers carry no names, so a reader depends on their order: left, top, width, height.
std::string Rechteck(const TEntwurfsRechteck& r) {
    std::string a;
    for (const std::int32_t v : {r.Left, r.Top, r.Width, r.Height})
        Anhaengen(a, Zahl(v));
    return "[" + a + "]";
}

// "name": value pairs, joined.
class TObjekt {
public:
    // Only the name is quoted and escaped here. wert goes in as it stands, so it must already be
    // JSON: a text through Zeichenkette, a number through Zahl, a nested object through Text.
    // Returning the object lets pairs be chained.
    TObjekt& operator()(std::string_view name, const std::string& wert) {
        Anhaengen(text_, Zeichenkette(name));
        text_ += ':';
        text_ += wert;
        return *this;
    }
    std::string Text() const { return "{" + text_ + "}"; }

private:
    std::string text_;
};

// Each entry of the bar carries either "befehl" or "unter", so a reader tells a direct command
// from a submenu by which key is present.
std::string Menue() {
    std::string leiste;
    for (const TMenuEintrag& e : MenueLeiste) {
        TObjekt o;
        o("text", Zeichenkette(e.Text));
        if (e.Befehl) {
            o("befehl", Nummer(*e.Befehl));
        } else {
            std::string unter;
            // The chain runs on a temporary TObjekt, which lives until the end of the full
            // expression; Text returns a string of its own, so nothing refers to the temporary
            // afterwards.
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

// Builds each section as its own TObjekt or bare list, then joins them in alles. Text copies what
// is there at the call, so a section must be complete before it is handed on.
std::string BeschreibungJson() {
    // The values are the ab constants themselves, so a changed constant reaches the reader through
    // this object; a new one needs a pair here.
    TObjekt auftrag;
    auftrag("praesentieren", Zahl(abPraesentieren))("meldung", Zahl(abMeldung))("cursor",
                                                                                Zahl(abCursor))(
        "fadenkreuz", Zahl(abFadenkreuz))("timer", Zahl(abTimer))("timerAn", Zahl(abTimerAn))(
        "scrBar", Zahl(abScrBar))("scrBarSichtbar", Zahl(abScrBarSichtbar))("memo", Zahl(abMemo))(
        "memoSichtbar", Zahl(abMemoSichtbar))("schliessen", Zahl(abSchliessen));
    // Taken from the table Befehle, so a command added there appears here without a change.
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
    // Each line is escaped by itself and stays an element of its own, so the reader gets a list,
    // not one text with line breaks.
    std::string hilfe;
    for (std::string_view zeile : HilfeText)
        Anhaengen(hilfe, Zeichenkette(zeile));
    TObjekt texte;
    texte("titel", Zeichenkette(Titel))("meldung", Zeichenkette(Kapazitaetsmeldung()))(
        "beendet", Zeichenkette(BeendetText))("wiederStarten", Zeichenkette(WiederStartenText))(
        "ok", Zeichenkette(MeldungKnopfText))("menueLeiste", Zeichenkette(MenueLeisteName))(
        "scrBarLambda",
        Zeichenkette(ScrBarLambdaName))("feld", Zeichenkette(FeldName))("hilfe", "[" + hilfe + "]");
    // The keys of the field: the page's key names with Shift, and the
    // number ifeld_taste takes.
    std::string tasten;
    // "umschalt" is a bare true or false, since a quoted "false" would count as true in script.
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
    // Lists made by Anhaengen have no brackets yet and get them here, so an empty one still
    // becomes "[]"; Menue brings its own.
    alles("tasten", "[" + tasten + "]")("finger", finger.Text())("auftrag", auftrag.Text())(
        "befehle", befehle.Text())("scrollAktionen", scroll.Text())("menue", Menue())(
        "lambda", lambda.Text())("tickMs", Zahl(TickMs))("scrBar", Rechteck(ScrBarLambdaEntwurf))(
        "memo", Rechteck(MemoInfoEntwurf))("schrift", schrift.Text())("texte", texte.Text());
    return alles.Text();
}
