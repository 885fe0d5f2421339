// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/TOberflaeche.h"

#include "regeln/Eingabe.h"
#include "regeln/Texte.h"
#include "regeln/Vorlesen.h"

namespace ifeld {

TOberflaeche OberflaecheBauen() {
    TOberflaeche o;
    TTexte& t = o.Texte;
    t.Titel = Titel;
    t.Hilfe.assign(HilfeText.begin(), HilfeText.end());
    t.Meldung = KapazitaetsText();
    t.Ok = MeldungKnopfText;
    t.MenuLeiste = MenuLeisteName;
    t.ScrBarLambda = ScrBarLambdaName;
    t.MemoInfo = MemoInfoName;
    t.Feld = FeldName;
    t.Beendet = BeendetText;
    t.WiederStarten = WiederStartenText;

    const auto leistenTasten = Zugriffstasten(MenuLeiste);
    for (std::size_t i = 0; i < MenuLeiste.size(); ++i) {
        const TMenuEintrag& e = MenuLeiste[i];
        TMenuEintragText eintrag{std::string(e.Text), leistenTasten[i], e.Befehl, {}};
        const auto tasten = Zugriffstasten(e.Unter);
        for (std::size_t j = 0; j < e.Unter.size(); ++j)
            eintrag.Unter.push_back({std::string(e.Unter[j].Text), tasten[j], e.Unter[j].Befehl});
        o.Menu.push_back(std::move(eintrag));
    }
    o.Langdruck = {LangDruckMs, LangdruckGroesse, LangdruckDicke, LangdruckDeckung,
                   LangdruckAnfang};
    return o;
}

} // namespace ifeld
