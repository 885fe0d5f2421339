// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/TSitzung.h"

#include "sitzung/Ereignisse.h"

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

TSitzung::TSitzung(const TZustand& start, const TSprache& sprache)
    : z_(start), flaeche_(0, 0), scrPosition_(LambdaStart), oberflaeche_(OberflaecheBauen(sprache)),
      saetze_(sprache.Saetze()) {
    ansicht_ = AnsichtMachen();
}

TAntwort TSitzung::Ereignis(const TEreignis& e) {
    if (beendet_) return {};
    // Pixels a display server may still be reading wait for it first.
    flaeche_.Canvas().Warten();
    const bool langdruckWartete = LangdruckZeichen(z_).has_value();
    TAntwort a = std::visit([this](const auto& ereignis) { return Regel(ereignis); }, e);
    // Only what the user did is told: not the clock, a size, the controls'
    // places, the focus, the message's end, the pointer's leaving or the
    // tone's start, nor an activation that set nothing up; focus brought to the field by the
    // keyboard is the user's.
    const bool erzaehlt = std::visit(
        [&a](const auto& ereignis) {
            using T = std::decay_t<decltype(ereignis)>;
            if constexpr (std::is_same_v<T, TAktivierung>) return a.Aktiviert;
            if constexpr (std::is_same_v<T, TFokus>)
                return ereignis.Ziel == fzFeld && ereignis.Tastatur;
            return !std::is_same_v<T, TTick> && !std::is_same_v<T, TGroesse> &&
                   !std::is_same_v<T, TSteuerelemente> && !std::is_same_v<T, TMeldungZu> &&
                   !std::is_same_v<T, TMausWeg> && !std::is_same_v<T, TTonAn>;
        },
        e);
    if (erzaehlt) Ansagen();
    Ergaenzen(a, langdruckWartete);
    // A tick changes nothing of the view but the picture: the resultant's
    // length does not depend on the phase.
    if (!std::holds_alternative<TTick>(e)) {
        TAnsicht v = AnsichtMachen();
        if (v != ansicht_) {
            ansicht_ = std::move(v);
            ++ansichtNummer_;
            a.Ansicht = true;
        }
    }
    return a;
}

void TSitzung::Ergaenzen(TAntwort& a, bool langdruckWartete) {
    if (a.Schliessen) beendet_ = true;
    // One message at a time: another waits for it to close.
    if (a.Meldung && meldungOffen_) {
        a.Meldung = false;
        ++meldungenWartend_;
    } else if (a.Meldung) {
        meldungOffen_ = true;
    }
    // A control takes the keyboard's focus when it shows, and gives it back
    // to the field when it goes.
    const auto steuerelement = [this, &a](const std::optional<bool>& sichtbar, TFokusZiel ziel) {
        if (!sichtbar) return;
        if (*sichtbar)
            a.Fokus = ziel;
        else if (fokus_ == ziel && (!a.Fokus || *a.Fokus == ziel))
            a.Fokus = fzFeld;
    };
    steuerelement(a.ScrBarLambda, fzScrBarLambda);
    steuerelement(a.MemoInfo, fzMemoInfo);
    if (a.Fokus) fokus_ = *a.Fokus;
    // The long press's clock runs while a finger waits for it.
    const bool wartet = LangdruckZeichen(z_).has_value();
    if (wartet && !langdruckWartete) a.LangdruckStart = z_.Kontakt.Id;
    if (!wartet && langdruckWartete) a.LangdruckEnde = true;
}

TAntwort TSitzung::Antwort(const TAuftrag& r) {
    if (r.Cursor) cursor_ = *r.Cursor;
    TAntwort a;
    a.Praesentieren = r.Praesentieren;
    a.Meldung = r.Meldung;
    a.Timer = r.Timer;
    a.ScrBarLambda = r.ScrBarLambda;
    a.MemoInfo = r.MemoInfo;
    a.Schliessen = r.Schliessen;
    return a;
}

TBild TSitzung::Bild() const {
    return {geraetBreite_, geraetHoehe_, verhaeltnis_, Seite()};
}

void TSitzung::Ansagen() {
    std::string neu = Ansage(gesagt_, z_, saetze_);
    // The tone's switch changes nothing else: it is told with the field.
    if (!tonAnsage_.empty()) neu = tonAnsage_ + ". " + Feldbeschreibung(z_, saetze_);
    tonAnsage_.clear();
    gesagt_ = Ueberblick(z_);
    ansageFrisch_ = !neu.empty();
    if (!ansageFrisch_) return;
    ansage_ = neu;
    ++ansageNummer_;
}

std::int32_t TSitzung::Feldpixel(std::int32_t geraet) const {
    return Ab(Ort(geraet), Seite());
}

TGeraetepunkt TSitzung::Geraetepunkt(const TOrt& o) const {
    const std::int32_t k = Seite();
    return {o.X * k + (k - 1) / 2, o.Y * k + (k - 1) / 2};
}

std::int32_t TSitzung::AusLogisch(std::int32_t logisch) const {
    return static_cast<std::int32_t>(std::lround(logisch * verhaeltnis_ / Seite()));
}

TOrt TSitzung::Zeiger(std::int32_t x, std::int32_t y) {
    zeiger_ = TOrt{Feldpixel(x), Feldpixel(y)};
    tonTastatur_ = false;
    return *zeiger_;
}

TAntwort TSitzung::Regel(const TMausBewegung& e) {
    const TOrt o = Zeiger(e.X, e.Y);
    return Antwort(Bewegung(z_, flaeche_, o.X, o.Y));
}

TAntwort TSitzung::Regel(const TMausRunter& e) {
    tastatur_ = false;
    const TOrt o = Zeiger(e.X, e.Y);
    return Antwort(Druck(z_, flaeche_, e.Knopf, o.X, o.Y));
}

TAntwort TSitzung::Regel(const TMausHoch& e) {
    const TOrt o = Zeiger(e.X, e.Y);
    return Antwort(FormMouseUp(z_, flaeche_, e.Knopf, o.X, o.Y));
}

TAntwort TSitzung::Regel(const TFingerRunter& e) {
    tastatur_ = false;
    const TOrt o = Zeiger(e.X, e.Y);
    // The drag's distance and the reach are in logical pixels: a finger is
    // as wide on every screen.
    return Antwort(FingerRunter(z_, flaeche_, e.Id, o.X, o.Y, AusLogisch(ZiehSchwelle),
                                e.Stift ? 0 : AusLogisch(FingerReichweite)));
}

TAntwort TSitzung::Regel(const TFingerBewegung& e) {
    const TOrt o = Zeiger(e.X, e.Y);
    return Antwort(FingerBewegung(z_, flaeche_, e.Id, o.X, o.Y));
}

TAntwort TSitzung::Regel(const TFingerHoch& e) {
    return Antwort(FingerHoch(z_, flaeche_, e.Id, Feldpixel(e.X), Feldpixel(e.Y)));
}

TAntwort TSitzung::Regel(const TFingerAbbruch& e) {
    return Antwort(FingerAbbruch(z_, flaeche_, e.Id));
}

TAntwort TSitzung::Regel(const TFingerLang& e) {
    return Antwort(FingerLang(z_, flaeche_, e.Id));
}

TAntwort TSitzung::Regel(const TTastenDruck& e) {
    // T switches the tone and moves no place.
    if (std::find(TonNamen.begin(), TonNamen.end(), e.Name) != TonNamen.end()) {
        ton_ = !ton_;
        tonAnsage_ = ton_ ? saetze_.TonAn : saetze_.TonAus;
        return {};
    }
    tastatur_ = true;
    // Escape closes the memo, wherever in the window the focus is.
    if (e.Name == EscapeName)
        return z_.MemoInfo.Visible ? Regel(TMenuBefehl{bfMemoKlick}) : TAntwort{};
    const auto t = TasteAus(e.Name, e.Umschalt);
    if (!t) return {};
    // The keys that move the keyboard's place take the tone there.
    if (*t == tkLinks || *t == tkRechts || *t == tkHoch || *t == tkRunter || *t == tkNaechster ||
        *t == tkVoriger)
        tonTastatur_ = true;
    return Antwort(Taste(z_, flaeche_, *t, e.Umschalt));
}

TAntwort TSitzung::Regel(const TMenuBefehl& e) {
    const bool memo = z_.MemoInfo.Visible;
    const TAntwort a = Antwort(Befehl(z_, flaeche_, e.Befehl));
    // A press on the memo is forgotten when it goes or comes.
    if (z_.MemoInfo.Visible != memo) memoGedrueckt_ = false;
    return a;
}

TAntwort TSitzung::Regel(const TScroll& e) {
    scrPosition_ = ScrollZiel(e.Aktion, scrPosition_, e.Schieber);
    return Antwort(ScrBarLambdaScroll(z_, flaeche_, scrPosition_));
}

TAntwort TSitzung::Regel(const TMemoRunter& e) {
    memoGedrueckt_ = z_.MemoInfo.Visible && e.Knopf == mbLeft;
    return {};
}

TAntwort TSitzung::Regel(const TMemoHoch& e) {
    const bool klick = z_.MemoInfo.Visible && MemoKlick(memoGedrueckt_, e.Knopf, e.Drauf);
    memoGedrueckt_ = false;
    return klick ? Regel(TMenuBefehl{bfMemoKlick}) : TAntwort{};
}

TAntwort TSitzung::Regel(const TTick&) {
    return Antwort(TimerAlfaZaehlerTimer(z_, flaeche_));
}

TAntwort TSitzung::Regel(const TGroesse& e) {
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
    const std::int32_t k = Seite();
    const std::int32_t breite = Auf(geraetBreite_, k), hoehe = Auf(geraetHoehe_, k);
    const std::int32_t aussen[] = {Auf(aussenBreite, k), Auf(aussenHoehe, k)};
    const TCanvas& c = flaeche_.Canvas();
    if (breite != c.Breite() || hoehe != c.Hoehe() || flaeche_.Width() != aussen[0] ||
        flaeche_.Height() != aussen[1])
        // The menu bar and whatever else lies around the field make the frame.
        flaeche_.Groesse(breite, hoehe, aussen[0] - breite, aussen[1] - hoehe);
    TAntwort a;
    if (Bild() != bild_) a.Bild = bild_ = Bild();
    return a;
}

TAntwort TSitzung::Regel(const TSteuerelemente& e) {
    // Every field pixel a control covers, if only in part.
    const auto decken = [this](const TRect& r) {
        return TRect{Feldpixel(r.Left), Feldpixel(r.Top), Auf(Ort(r.Right), Seite()),
                     Auf(Ort(r.Bottom), Seite())};
    };
    SteuerelementeAnordnen(z_, flaeche_, decken(e.ScrBarLambda), decken(e.MemoInfo));
    return {};
}

TAntwort TSitzung::Regel(const TAktivierung&) {
    const bool erste = !z_.Initialisiert;
    TAntwort a = Antwort(Aktivierung(z_));
    // The program starts with the keyboard on the field.
    if (erste && z_.Initialisiert) {
        a.Aktiviert = true;
        a.Fokus = fzFeld;
    }
    return a;
}

TAntwort TSitzung::Regel(const TFokus& e) {
    fokus_ = e.Ziel;
    if (e.Ziel == fzFeld && e.Tastatur) tastatur_ = true;
    return {};
}

TAntwort TSitzung::Regel(const TMeldungZu&) {
    TAntwort a;
    if (!meldungOffen_) return a;
    meldungOffen_ = false;
    // The next waiting message shows now.
    if (meldungenWartend_ > 0) {
        --meldungenWartend_;
        a.Meldung = true;
    }
    return a;
}

TAntwort TSitzung::Regel(const TMausWeg&) {
    zeiger_.reset();
    return {};
}

TAntwort TSitzung::Regel(const TTonAn&) {
    ton_ = true;
    return {};
}

TAntwort TSitzung::Regel(const TTonFehlt&) {
    if (ton_) tonAnsage_ = saetze_.KeinTon;
    ton_ = false;
    return {};
}

TAnsicht TSitzung::AnsichtMachen() const {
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
    v.Tastenort = Geraetepunkt(tastenort);
    v.Tastatur = tastatur_ && fokus_ == fzFeld && z_.Initialisiert;
    if (const auto langdruck = LangdruckZeichen(z_)) v.Langdruck = Geraetepunkt(*langdruck);
    if (z_.Initialisiert) {
        v.Zusammenfassung = Feldbeschreibung(z_, saetze_);
        v.Ort = Ortsbeschreibung(z_, tastenort.X, tastenort.Y, saetze_);
    }
    v.Ansage = ansage_;
    v.AnsageNummer = ansageNummer_;
    v.AnsageFrisch = ansageFrisch_;
    if (ton_ && !beendet_) {
        v.Ton = TKlang{};
        if (tonTastatur_)
            v.Ton = KlangBei(z_, {tastenort.X, tastenort.Y});
        else if (zeiger_)
            v.Ton = KlangBei(z_, {zeiger_->X, zeiger_->Y});
    }
    v.Beendet = beendet_;
    return v;
}

} // namespace ifeld
