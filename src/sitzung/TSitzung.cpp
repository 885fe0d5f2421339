// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/TSitzung.h"

#include "regeln/Bedienung.h"
#include "regeln/Eingabe.h"
#include "regeln/Regeln.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ifeld {

namespace {

// A position as a desktop's pointer can have it.
std::int32_t Ort(std::int32_t v) {
    return std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                    std::numeric_limits<std::int16_t>::max());
}

// v / k rounded down, and up.
std::int32_t Ab(std::int32_t v, std::int32_t k) {
    return v / k - (v % k < 0 ? 1 : 0);
}
std::int32_t Auf(std::int32_t v, std::int32_t k) {
    return -Ab(-v, k);
}

} // namespace

TSitzung::TSitzung(const TZustand& start) : z_(start), flaeche_(0, 0), scrPosition_(LambdaStart) {}

TAuftrag TSitzung::Ereignis(const TEreignis& e) {
    if (beendet_) return {};
    // Pixels a display server may still be reading wait for it first.
    flaeche_.Canvas().Warten();
    const TAuftrag a = std::visit([this](const auto& ereignis) { return Regel(ereignis); }, e);
    if (a.Cursor) cursor_ = *a.Cursor;
    if (a.Schliessen) beendet_ = true;
    // Only what the user did is told: not the clock, nor a size or the
    // controls' places, which the desktop reports with every tick.
    if (!std::holds_alternative<TTick>(e) && !std::holds_alternative<TGroesse>(e) &&
        !std::holds_alternative<TSteuerelemente>(e))
        Ansagen();
    return a;
}

void TSitzung::Ansagen() {
    const std::string neu = Ansage(gesagt_, z_);
    gesagt_ = Ueberblick(z_);
    ansageFrisch_ = !neu.empty();
    if (!ansageFrisch_) return;
    ansage_ = neu;
    ++ansageNummer_;
}

std::int32_t TSitzung::Feldpixel(std::int32_t geraet) const {
    return Ab(Ort(geraet), Pixel());
}

TOrt TSitzung::Geraetepixel(const TOrt& o) const {
    const std::int32_t k = Pixel();
    return {o.X * k + (k - 1) / 2, o.Y * k + (k - 1) / 2, o.Bekannt};
}

std::int32_t TSitzung::AusLogisch(std::int32_t logisch) const {
    return static_cast<std::int32_t>(std::lround(logisch * verhaeltnis_ / Pixel()));
}

TAuftrag TSitzung::Regel(const TMausBewegung& e) {
    return Bewegung(z_, flaeche_, Feldpixel(e.X), Feldpixel(e.Y));
}

TAuftrag TSitzung::Regel(const TMausRunter& e) {
    tastatur_ = false;
    return Druck(z_, flaeche_, e.Knopf, Feldpixel(e.X), Feldpixel(e.Y));
}

TAuftrag TSitzung::Regel(const TMausHoch& e) {
    return FormMouseUp(z_, flaeche_, e.Knopf, Feldpixel(e.X), Feldpixel(e.Y));
}

TAuftrag TSitzung::Regel(const TFingerRunter& e) {
    tastatur_ = false;
    // The drag's distance and the reach are in logical pixels: a finger is
    // as wide on every screen.
    return FingerRunter(z_, flaeche_, e.Id, Feldpixel(e.X), Feldpixel(e.Y),
                        AusLogisch(ZiehSchwelle), e.Stift ? 0 : AusLogisch(FingerReichweite));
}

TAuftrag TSitzung::Regel(const TFingerBewegung& e) {
    return FingerBewegung(z_, flaeche_, e.Id, Feldpixel(e.X), Feldpixel(e.Y));
}

TAuftrag TSitzung::Regel(const TFingerHoch& e) {
    return FingerHoch(z_, flaeche_, e.Id, Feldpixel(e.X), Feldpixel(e.Y));
}

TAuftrag TSitzung::Regel(const TFingerAbbruch& e) {
    return FingerAbbruch(z_, flaeche_, e.Id);
}

TAuftrag TSitzung::Regel(const TFingerLang& e) {
    return FingerLang(z_, flaeche_, e.Id);
}

TAuftrag TSitzung::Regel(const TTastenDruck& e) {
    tastatur_ = true;
    // Escape closes the memo, wherever in the window the focus is.
    if (e.Name == "Escape")
        return z_.MemoInfo.Visible ? Regel(TMenuBefehl{bfMemoKlick}) : TAuftrag{};
    const auto t = TasteAus(e.Name, e.Umschalt);
    if (!t) return {};
    return Taste(z_, flaeche_, *t, e.Umschalt);
}

TAuftrag TSitzung::Regel(const TMenuBefehl& e) {
    const bool memo = z_.MemoInfo.Visible;
    const TAuftrag a = Befehl(z_, flaeche_, e.Befehl);
    // A press on the memo is forgotten when it goes or comes.
    if (z_.MemoInfo.Visible != memo) memoGedrueckt_ = false;
    return a;
}

TAuftrag TSitzung::Regel(const TScroll& e) {
    scrPosition_ = ScrollZiel(e.Aktion, scrPosition_, e.Schieber);
    return ScrBarLambdaScroll(z_, flaeche_, scrPosition_);
}

TAuftrag TSitzung::Regel(const TMemoRunter& e) {
    memoGedrueckt_ = z_.MemoInfo.Visible && e.Knopf == mbLeft;
    return {};
}

TAuftrag TSitzung::Regel(const TMemoHoch& e) {
    const bool klick = z_.MemoInfo.Visible && MemoKlick(memoGedrueckt_, e.Knopf, e.Drauf);
    memoGedrueckt_ = false;
    return klick ? Regel(TMenuBefehl{bfMemoKlick}) : TAuftrag{};
}

TAuftrag TSitzung::Regel(const TTick&) {
    return TimerAlfaZaehlerTimer(z_, flaeche_);
}

TAuftrag TSitzung::Regel(const TGroesse& e) {
    geraetBreite_ = std::clamp(e.Breite, 0, MaxSeite);
    geraetHoehe_ = std::clamp(e.Hoehe, 0, MaxSeite);
    const std::int32_t aussenBreite = std::clamp(e.AussenBreite, geraetBreite_, MaxSeite);
    const std::int32_t aussenHoehe = std::clamp(e.AussenHoehe, geraetHoehe_, MaxSeite);
    // A ratio from outside that is no number, or none a screen has, counts
    // as 1.
    verhaeltnis_ = std::isfinite(e.Verhaeltnis) && e.Verhaeltnis >= 0.25 && e.Verhaeltnis <= 16
                       ? e.Verhaeltnis
                       : 1;
    // The field's pixel is k × k device pixels, k the ratio's whole part:
    // the field keeps its design size on every screen, its pixels exact
    // blocks. The canvas covers the field, its last blocks cut at the edges.
    const std::int32_t k = Pixel();
    const std::int32_t breite = Auf(geraetBreite_, k), hoehe = Auf(geraetHoehe_, k);
    const std::int32_t aussen[] = {Auf(aussenBreite, k), Auf(aussenHoehe, k)};
    const TCanvas& c = flaeche_.Canvas();
    if (breite == c.Breite() && hoehe == c.Hoehe() && flaeche_.Width() == aussen[0] &&
        flaeche_.Height() == aussen[1])
        return {};
    // The menu bar and whatever else lies around the field make the frame.
    flaeche_.Groesse(breite, hoehe, aussen[0] - breite, aussen[1] - hoehe);
    return {};
}

TAuftrag TSitzung::Regel(const TSteuerelemente& e) {
    // Every field pixel a control covers, if only in part.
    const auto decken = [this](const TRect& r) {
        return TRect{Feldpixel(r.Left), Feldpixel(r.Top), Auf(Ort(r.Right), Pixel()),
                     Auf(Ort(r.Bottom), Pixel())};
    };
    SteuerelementeAnordnen(z_, flaeche_, decken(e.ScrBarLambda), decken(e.MemoInfo));
    return {};
}

TAuftrag TSitzung::Regel(const TAktivierung&) {
    return Aktivierung(z_);
}

TAnsicht TSitzung::Ansicht() const {
    TAnsicht v;
    const auto haken = [&v](TBefehl b, bool an) { v.Haken[static_cast<std::size_t>(b)] = an; };
    const bool angehalten = z_.Initialisiert && !z_.TimerAlfaZaehler.Enabled;
    haken(bfAnhalten, angehalten);
    haken(bfWeiter, !angehalten);
    haken(bfGitEin, z_.GitterFarbe == clSilver);
    haken(bfGitAus, z_.GitterFarbe != clSilver);
    v.ScrBarSichtbar = z_.ScrBarLambda.Visible;
    v.ScrBarPosition = scrPosition_;
    v.MemoSichtbar = z_.MemoInfo.Visible;
    v.Cursor = cursor_;
    const TOrt tastenort = Tastenort(z_, flaeche_.Canvas());
    v.Tastenort = Geraetepixel(tastenort);
    v.Tastatur = tastatur_;
    if (const auto langdruck = LangdruckZeichen(z_)) v.Langdruck = Geraetepixel(*langdruck);
    if (z_.Initialisiert) {
        v.Feld = Feldbeschreibung(z_);
        v.Ort = Ortsbeschreibung(z_, tastenort.X, tastenort.Y);
    }
    v.Ansage = ansage_;
    v.AnsageNummer = ansageNummer_;
    v.AnsageFrisch = ansageFrisch_;
    v.Beendet = beendet_;
    return v;
}

} // namespace ifeld
