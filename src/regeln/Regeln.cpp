// SPDX-License-Identifier: GPL-3.0-or-later
#include "regeln/Regeln.h"

#include "picture/Zeichnen.h"
#include "raster/Zeichenbefehle.h"
#include "regeln/Bedienung.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ifeld {

namespace {

// Enabled := an; setting the value it already has changes nothing, so a
// running timer is neither restarted nor delayed.
void TimerSchalten(TZustand& z, TAuftrag& a, bool an) {
    if (z.TimerAlfaZaehler.Enabled == an) return;
    z.TimerAlfaZaehler.Enabled = an;
    a.Timer = an;
}

TCursor CursorFuer(const TZustand& z) {
    return z.Tag != 0 ? crCross : crArrow;
}

// The window cleared: filled white, outlined in whatever colour the last
// stroke left.
void Loeschen(TZeichenFlaeche& Form, TAuftrag& a) {
    Rectangle(Form.Canvas(), 0, 0, Form.Width(), Form.Height());
    a.Praesentieren = true;
}

void AusschluesseSetzen(const TZustand& z, TZeichenFlaeche& Form) {
    std::vector<TRect> aus;
    for (const TSteuerelement* s : {&z.ScrBarLambda, &z.MemoInfo})
        if (s->Visible) aus.push_back(s->Rechteck);
    Form.Canvas().Ausschliessen(std::move(aus));
}

// Shows or hides a control and asks the front end to do the same (in
// anfrage); nothing when it already is so. Nothing was drawn under it while
// it showed: what it uncovers is white until the next pass.
void Zeigen(TZustand& z, TZeichenFlaeche& Form, TSteuerelement& s, bool sichtbar,
            std::optional<bool>& anfrage) {
    if (s.Visible == sichtbar) return;
    s.Visible = sichtbar;
    anfrage = sichtbar;
    AusschluesseSetzen(z, Form);
    if (sichtbar) return;
    TCanvas& c = Form.Canvas();
    const std::uint32_t weiss = c.Pixel(clWhite);
    for (std::int32_t y = s.Rechteck.Top; y < s.Rechteck.Bottom; ++y)
        c.Spanne(y, s.Rechteck.Left, s.Rechteck.Right, weiss);
}

} // namespace

TAuftrag FormActivate(TZustand& z) {
    TAuftrag a;
    z.Ursprung = {0, 0};
    z.Bilder.TabelleAnlegen(z.Ursprung);
    TimerSchalten(z, a, true);
    z.Alfa = 0;
    z.Lambda = LambdaStart;
    MenGitEinClick(z);
    z.Initialisiert = true;
    return a;
}

TAuftrag Aktivierung(TZustand& z) {
    return z.Initialisiert ? TAuftrag{} : FormActivate(z);
}

TAuftrag TimerAlfaZaehlerTimer(TZustand& z, TZeichenFlaeche& Form) {
    AlfaSchritt(z, Form);
    TAuftrag a;
    a.Praesentieren = true;
    return a;
}

TAuftrag FormMouseMove(TZustand& z, TZeichenFlaeche& Form, std::int32_t X, std::int32_t Y) {
    TAuftrag a;
    if (!z.Initialisiert) return a;
    if (z.Modus == mdZiehen) {
        // A right press during the drag may have deleted the entry and left
        // Tag at 0: then nothing is dragged.
        if (z.Tag < 1 || z.Tag > MaxZeiger) return a;
        AllesZeichnen(z, Form, false);
        z.MausX = X;
        z.MausY = Y;
        z.Bilder[z.Tag].Ort = {X, Y};
        a.Praesentieren = true;
    } else {
        z.Tag = z.Bilder.PlatzBei(X, Y);
        a.Cursor = CursorFuer(z);
    }
    return a;
}

TAuftrag FormMouseDown(TZustand& z, TZeichenFlaeche& Form, TMouseButton Button, std::int32_t X,
                       std::int32_t Y) {
    TAuftrag a;
    if (!z.Initialisiert) return a;
    AllesZeichnen(z, Form, false);
    a.Praesentieren = true;
    // Any other button than left and right only erases.
    if (Button == mbMiddle) return a;
    const bool links = Button == mbLeft;
    z.AktIndex = z.Tag;
    z.MausX = X;
    z.MausY = Y;
    if (z.AktIndex >= 1) {
        z.MausX = z.Bilder[z.AktIndex].Ort.X;
        z.MausY = z.Bilder[z.AktIndex].Ort.Y;
        z.Modus = links ? mdZiehen : mdLoeschen;
    } else {
        z.Modus = links ? mdQuelle : mdZiel;
    }
    switch (z.Modus) {
    case mdQuelle:
    case mdZiel:
        z.AktIndex = z.Bilder.FreierPlatz();
        if (z.AktIndex >= 1) {
            z.Bilder[z.AktIndex].Ort = {z.MausX, z.MausY};
            z.Bilder[z.AktIndex].Art = links ? zaQuelle : zaZiel;
        } else {
            a.Meldung = true;
        }
        break;
    case mdLoeschen:
        AllesZeichnen(z, Form, false);
        z.Bilder.PlatzLoeschen(z.Tag, z.Ursprung);
        // Another entry has moved into the slot: only what lies under the
        // pointer may be marked, or a second press would delete it.
        z.Tag = z.Bilder.PlatzBei(X, Y);
        a.Cursor = CursorFuer(z);
        break;
    case mdZiehen:
    case mdLosgelassen:
        break;
    }
    return a;
}

TAuftrag FormMouseUp(TZustand& z, TZeichenFlaeche& Form, TMouseButton, std::int32_t X,
                     std::int32_t Y) {
    TAuftrag a;
    if (!z.Initialisiert) return a;
    AllesZeichnen(z, Form, false);
    a.Praesentieren = true;
    if (z.Modus == mdZiehen && z.AktIndex >= 1 && z.AktIndex <= MaxZeiger) {
        z.MausX = X;
        z.MausY = Y;
        z.Bilder[z.AktIndex].Ort = {X, Y};
        z.Modus = mdLosgelassen;
    }
    return a;
}

TAuftrag MenuNeuClick(TZustand& z, TZeichenFlaeche& Form) {
    TAuftrag a = FormActivate(z);
    Loeschen(Form, a);
    return a;
}

TAuftrag MenuAnhaltenClick(TZustand& z, TZeichenFlaeche& Form) {
    TAuftrag a;
    TimerSchalten(z, a, false);
    Zeigen(z, Form, z.ScrBarLambda, true, a.ScrBarLambda);
    return a;
}

TAuftrag WeiterClick(TZustand& z, TZeichenFlaeche& Form) {
    TAuftrag a;
    TimerSchalten(z, a, true);
    Zeigen(z, Form, z.ScrBarLambda, false, a.ScrBarLambda);
    Loeschen(Form, a);
    return a;
}

TAuftrag ScrBarLambdaScroll(TZustand& z, TZeichenFlaeche& Form, std::int32_t ScrollPos) {
    TAuftrag a;
    const std::int32_t neu = std::clamp(ScrollPos, LambdaMin, LambdaMax);
    const bool anders = z.Lambda != neu;
    z.Lambda = neu;
    // While the animation runs, the erase half of the next pass would use the
    // new wavelength and miss the old grid and chains: start clean instead.
    if (anders && z.TimerAlfaZaehler.Enabled) Loeschen(Form, a);
    return a;
}

TAuftrag MenGitEinClick(TZustand& z) {
    z.GitterFarbe = clSilver;
    return {};
}

TAuftrag MenGitAusClick(TZustand& z) {
    z.GitterFarbe = clWhite;
    return {};
}

TAuftrag MenuInfoClick(TZustand& z, TZeichenFlaeche& Form) {
    TAuftrag a;
    Zeigen(z, Form, z.MemoInfo, true, a.MemoInfo);
    return a;
}

TAuftrag MemoInfoClick(TZustand& z, TZeichenFlaeche& Form) {
    TAuftrag a;
    Zeigen(z, Form, z.MemoInfo, false, a.MemoInfo);
    a.Praesentieren = a.MemoInfo.has_value();
    return a;
}

TAuftrag MenAufhoerenClick(TZustand&) {
    TAuftrag a;
    a.Schliessen = true;
    return a;
}

void SteuerelementeAnordnen(TZustand& z, TZeichenFlaeche& Form, TRect ScrBarLambda,
                            TRect MemoInfo) {
    if (z.ScrBarLambda.Rechteck == ScrBarLambda && z.MemoInfo.Rechteck == MemoInfo) return;
    z.ScrBarLambda.Rechteck = ScrBarLambda;
    z.MemoInfo.Rechteck = MemoInfo;
    AusschluesseSetzen(z, Form);
}

} // namespace ifeld
