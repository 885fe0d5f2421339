// SPDX-License-Identifier: GPL-3.0-or-later
#include "regeln/Eingabe.h"

#include "regeln/Regeln.h"

#include <algorithm>

namespace ifeld {

// Turns finger, pen, key and unhovered mouse presses into the movement, press and release calls of
// the mouse rules, and sums their answers into one TAuftrag. FormMouseDown picks its entry by
// z.Tag, not by its coordinates, so a movement has to set Tag before a press. A contact lives in
// z.Kontakt from FingerRunter to FingerHoch or FingerAbbruch and decides there between tap, drag
// and long press. The keyboard keeps its pointer in z.Tastenort; a carried entry is remembered
// between keys only by Modus being mdZiehen.
TAuftrag Bewegung(TZustand& z, TZeichenFlaeche& Form, std::int32_t X, std::int32_t Y) {
    z.LetzteBewegung = {X, Y, true};
    return FormMouseMove(z, Form, X, Y);
}

TAuftrag Druck(TZustand& z, TZeichenFlaeche& Form, TMouseButton Button, std::int32_t X,
               std::int32_t Y) {
    TAuftrag a;
    // Bekannt is compared too: a first press at (0, 0) differs from the initial {0, 0, false} and
    // still gets its movement.
    if (z.LetzteBewegung != TOrt{X, Y, true}) a += Bewegung(z, Form, X, Y);
    a += FormMouseDown(z, Form, Button, X, Y);
    return a;
}

namespace {

// A press where a finger or the keyboard's pointer has arrived: the rules
// learn first what lies there now, also an entry placed there a moment
// before, as from a hovering mouse that came there.
TAuftrag DruckAngekommen(TZustand& z, TZeichenFlaeche& Form, TMouseButton Button, TOrt p) {
    TAuftrag a = Bewegung(z, Form, p.X, p.Y);
    a += FormMouseDown(z, Form, Button, p.X, p.Y);
    return a;
}

} // namespace

namespace {

// The nearest placed entry closer than Reichweite to (X, Y), the first in
// slot order of equals; 0 for none. In 64 bits: positions come from
// outside, and entries may lie far off.
std::int32_t InReichweite(const TZustand& z, std::int32_t X, std::int32_t Y,
                          std::int32_t Reichweite) {
    if (Reichweite <= 0 || !z.Bilder.Angelegt()) return 0;
    std::int32_t naechster = 0;
    std::int64_t best = std::int64_t{Reichweite} * Reichweite;
    for (std::int32_t k = 1; k <= MaxZeiger; ++k) {
        if (!IstGesetzt(z.Bilder[k])) continue;
        const std::int64_t dx = std::int64_t{z.Bilder[k].Ort.X} - X;
        const std::int64_t dy = std::int64_t{z.Bilder[k].Ort.Y} - Y;
        // Strictly less: with Reichweite 20 an entry 12 and 16 away (400) is left, one 12 and 15
        // away (369) taken. It also lets the lower slot win a tie.
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            naechster = k;
        }
    }
    return naechster;
}

// Where the contact acts when the finger is at p.
TOrt Wirkort(const TKontakt& k, TOrt p) {
    return {p.X + k.VersatzX, p.Y + k.VersatzY, true};
}

} // namespace

TAuftrag FingerRunter(TZustand& z, TZeichenFlaeche&, std::int32_t Id, std::int32_t X,
                      std::int32_t Y, std::int32_t Schwelle, std::int32_t Reichweite) {
    if (z.Kontakt.Art != kaKeiner) return {};
    // Replaces the whole contact, so the offset falls back to 0, 0. A Schwelle of 0 would turn a
    // report without any movement into a drag; hence at least 1.
    z.Kontakt = {kaWartet, Id, {X, Y, true}, {X, Y, true}, std::max(Schwelle, 1)};
    if (const std::int32_t k = InReichweite(z, X, Y, Reichweite); k != 0) {
        // Finger at (105, 98), entry at (100, 100): the offset is (-5, 2), and a finger moved to
        // (125, 98) acts at (120, 100).
        z.Kontakt.VersatzX = z.Bilder[k].Ort.X - X;
        z.Kontakt.VersatzY = z.Bilder[k].Ort.Y - Y;
    }
    return {};
}

TAuftrag FingerBewegung(TZustand& z, TZeichenFlaeche& Form, std::int32_t Id, std::int32_t X,
                        std::int32_t Y) {
    TKontakt& k = z.Kontakt;
    TAuftrag a;
    if (k.Art == kaKeiner || k.Id != Id) return a;
    k.Letzter = {X, Y, true};
    if (k.Art == kaWartet) {
        // Compared in 64 bits: positions come from outside.
        const std::int64_t dx = std::int64_t{X} - k.Start.X, dy = std::int64_t{Y} - k.Start.Y;
        // With Schwelle 10 a move by (6, 7) gives 85 and waits; (6, 8) gives 100 and drags.
        if (dx * dx + dy * dy < std::int64_t{k.Schwelle} * k.Schwelle) return a;
        k.Art = kaZieht;
        // Presses at the start, where the entry lies; the branch below then brings it up to the
        // finger in the same call.
        a += DruckAngekommen(z, Form, mbLeft, Wirkort(k, k.Start));
    }
    if (k.Art == kaZieht) {
        const TOrt p = Wirkort(k, k.Letzter);
        a += Bewegung(z, Form, p.X, p.Y);
    }
    return a;
}

TAuftrag FingerHoch(TZustand& z, TZeichenFlaeche& Form, std::int32_t Id, std::int32_t X,
                    std::int32_t Y) {
    // A copy, because z.Kontakt is emptied before the rules run.
    const TKontakt k = z.Kontakt;
    TAuftrag a;
    if (k.Art == kaKeiner || k.Id != Id) return a;
    z.Kontakt = {};
    if (k.Art == kaWartet) {
        const TOrt p = Wirkort(k, k.Start);
        a += DruckAngekommen(z, Form, mbLeft, p);
        // Without this release a tap on an entry would leave Modus at mdZiehen, and later
        // movements would drag it.
        a += FormMouseUp(z, Form, mbLeft, p.X, p.Y);
    } else if (k.Art == kaZieht) {
        const TOrt p = Wirkort(k, {X, Y, true});
        a += FormMouseUp(z, Form, mbLeft, p.X, p.Y);
    }
    return a;
}

TAuftrag FingerAbbruch(TZustand& z, TZeichenFlaeche& Form, std::int32_t Id) {
    const TKontakt k = z.Kontakt;
    if (k.Art == kaKeiner || k.Id != Id) return {};
    z.Kontakt = {};
    if (k.Art != kaZieht) return {};
    const TOrt p = Wirkort(k, k.Letzter);
    return FormMouseUp(z, Form, mbLeft, p.X, p.Y);
}

TAuftrag FingerLang(TZustand& z, TZeichenFlaeche& Form, std::int32_t Id) {
    TKontakt& k = z.Kontakt;
    TAuftrag a;
    if (k.Art != kaWartet || k.Id != Id) return a;
    // The contact stays registered: other fingers are still refused, and lifting this one makes no
    // left click.
    k.Art = kaGehalten;
    const TOrt p = Wirkort(k, k.Start);
    a += DruckAngekommen(z, Form, mbRight, p);
    a += FormMouseUp(z, Form, mbRight, p.X, p.Y);
    return a;
}

bool FingerIstKontakt(const TZustand& z, std::int32_t Id) {
    // Id alone is not enough, since an empty contact carries Id 0.
    return z.Kontakt.Art != kaKeiner && z.Kontakt.Id == Id;
}

std::optional<TOrt> LangdruckZeichen(const TZustand& z) {
    if (z.Kontakt.Art != kaWartet) return std::nullopt;
    return Wirkort(z.Kontakt, z.Kontakt.Start);
}

std::optional<TTaste> TasteAus(std::string_view name, bool Umschalt) {
    std::optional<TTaste> taste;
    for (const TTastenName& t : Tasten)
        if (t.Name == name) {
            if (t.Umschalt == Umschalt) return t.Taste;
            // Only a fallback, the search goes on: Shift with "Enter" notes tkEingabe here, then
            // returns tkKontext from the later entry.
            if (!t.Umschalt) taste = t.Taste;
        }
    return taste;
}

TOrt Tastenort(const TZustand& z, const TCanvas& c) {
    if (z.Tastenort.Bekannt) return z.Tastenort;
    return {c.Breite() / 2, c.Hoehe() / 2, true};
}

namespace {

// The slot of the next (schritt 1) or previous (-1) placed entry from the
// one at the pointer, round the placed ones; 0 when none is placed.
std::int32_t Nachbar(const TZustand& z, TOrt p, std::int32_t schritt) {
    std::int32_t gesetzt = 0;
    // Counts up to the first free slot, so it relies on placed entries filling the slots from 1
    // without a gap.
    while (gesetzt < MaxZeiger && IstGesetzt(z.Bilder[gesetzt + 1]))
        ++gesetzt;
    if (gesetzt == 0) return 0;
    std::int32_t hier = 0;
    for (std::int32_t k = 1; k <= gesetzt; ++k)
        if (z.Bilder[k].Ort == TPoint{p.X, p.Y}) hier = k;
    if (hier == 0) return schritt > 0 ? 1 : gesetzt;
    // Adding gesetzt keeps the remainder from going negative: of 3 entries, back from 1 gives (0 -
    // 1 + 3) % 3 + 1 = 3.
    return (hier - 1 + schritt + gesetzt) % gesetzt + 1;
}

} // namespace

TAuftrag Taste(TZustand& z, TZeichenFlaeche& Form, TTaste t, bool Umschalt) {
    TAuftrag a;
    if (!z.Initialisiert) return a;
    TOrt p = Tastenort(z, Form.Canvas());
    const TCanvas& c = Form.Canvas();
    const std::int32_t schritt = Umschalt ? TastenSchrittFein : TastenSchritt;
    const auto hin = [&](std::int32_t x, std::int32_t y) {
        // The inner max keeps the upper bound at 0 or more on an empty canvas; std::clamp requires
        // it not to be below the lower one.
        p = {std::clamp(x, 0, std::max(0, c.Breite() - 1)),
             std::clamp(y, 0, std::max(0, c.Hoehe() - 1)), true};
        z.Tastenort = p;
        a += Bewegung(z, Form, p.X, p.Y);
    };
    const auto druck = [&](TMouseButton b) { a += DruckAngekommen(z, Form, b, p); };
    const auto klick = [&](TMouseButton b) {
        druck(b);
        a += FormMouseUp(z, Form, b, p.X, p.Y);
    };
    switch (t) {
    case tkLinks:
        hin(p.X - schritt, p.Y);
        break;
    case tkRechts:
        hin(p.X + schritt, p.Y);
        break;
    case tkHoch:
        hin(p.X, p.Y - schritt);
        break;
    case tkRunter:
        hin(p.X, p.Y + schritt);
        break;
    case tkNaechster:
    case tkVoriger:
        // Not while an entry is carried: it would jump onto another.
        if (z.Modus == mdZiehen) break;
        if (const std::int32_t k = Nachbar(z, p, t == tkNaechster ? 1 : -1); k != 0)
            hin(z.Bilder[k].Ort.X, z.Bilder[k].Ort.Y);
        break;
    case tkEingabe:
        z.Tastenort = p;
        if (z.Modus == mdZiehen) {
            a += FormMouseUp(z, Form, mbLeft, p.X, p.Y);
        } else {
            druck(mbLeft);
            // On an entry the press picked it up: the arrows carry it.
            if (z.Modus != mdZiehen) a += FormMouseUp(z, Form, mbLeft, p.X, p.Y);
        }
        break;
    case tkKontext:
        z.Tastenort = p;
        // During a carry Tag still names the carried entry, so this deletes it.
        klick(mbRight);
        break;
    case tkEntfernen:
        z.Tastenort = p;
        if (z.Modus == mdZiehen) break;
        a += Bewegung(z, Form, p.X, p.Y);
        // Tag is fresh from the movement above; on an empty place a right click would set a target
        // instead.
        if (z.Tag != 0) klick(mbRight);
        break;
    }
    return a;
}

} // namespace ifeld
