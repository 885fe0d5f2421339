// SPDX-License-Identifier: GPL-3.0-or-later
#include "regeln/Vorlesen.h"

#include "model/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ifeld {

// Turns the state into the sentences a screen reader speaks. Ueberblick condenses the state to
// counts and flags; Feldbeschreibung words them, and Ansage compares them with an earlier overview
// to tell what changed. Ortsbeschreibung describes one entry and, for a target, adds the resultant
// that ResultierendeBei sums from the sources. Nothing here changes the state.
std::size_t EinsOderViele(unsigned long n) {
    return n == 1 ? 0 : 1;
}

std::string TZahlText::Bei(std::int32_t n) const {
    if (Formen.empty()) return {};
    const std::size_t form = Form(static_cast<unsigned long>(n));
    // The form is capped at the last one present, so a rule that yields more forms than were given
    // still finds a text.
    return Formatiert(Formen[std::min(form, Formen.size() - 1)], n);
}

TUeberblick Ueberblick(const TZustand& z) {
    TUeberblick u;
    // Without a table both counts stay 0; slots are numbered from 1.
    if (z.Bilder.Angelegt())
        for (std::int32_t k = 1; k <= MaxZeiger; ++k) {
            u.Quellen += z.Bilder[k].Art == zaQuelle;
            u.Ziele += z.Bilder[k].Art == zaZiel;
        }
    u.Lambda = z.Lambda;
    u.Alfa = z.Alfa;
    u.Laeuft = z.TimerAlfaZaehler.Enabled;
    u.Gitter = z.GitterFarbe == clSilver;
    u.Gezogen = z.Modus == mdZiehen;
    return u;
}

std::string Feldbeschreibung(const TZustand& z, const TSaetze& s) {
    const TUeberblick u = Ueberblick(z);
    return s.Quellen.Bei(u.Quellen) + ", " + s.Ziele.Bei(u.Ziele) + ", " +
           Formatiert(s.Wellenlaenge, u.Lambda) + ", " + (u.Laeuft ? s.Laeuft : s.Angehalten) +
           ", " + (u.Gitter ? s.GitterAn : s.GitterAus);
}

double ResultierendeBei(const TZustand& z, TPoint Ort) {
    // Lambda below 1 is refused before any lag is worked out from it.
    if (!z.Bilder.Angelegt() || z.Lambda < 1) return 0;
    double x = 0, y = 0;
    std::int32_t n = 0;
    for (std::int32_t k = 1; k <= MaxZeiger; ++k) {
        if (!IstQuelle(z.Bilder[k])) continue;
        // The lag is in degrees, hence pi / 180; the minus turns the phasor back.
        const double w = -Verzoegerung(Ort, z.Bilder[k].Ort, z.Lambda) * std::numbers::pi / 180.0;
        x += std::cos(w);
        y += std::sin(w);
        ++n;
    }
    // Two sources a quarter turn apart give hypot(1, 1) / 2 = 0.707, in opposition about 0. The
    // cap keeps rounding from exceeding 1.
    return n == 0 ? 0 : std::min(1.0, std::hypot(x, y) / n);
}

std::int32_t Resultierende(const TZustand& z, std::int32_t K) {
    // Reads slot K before anything is checked, so the table must exist and K be one of its slots.
    return static_cast<std::int32_t>(std::lround(100.0 * ResultierendeBei(z, z.Bilder[K].Ort)));
}

std::string Ortsbeschreibung(const TZustand& z, std::int32_t X, std::int32_t Y, const TSaetze& s) {
    const std::int32_t k = z.Bilder.Angelegt() ? z.Bilder.PlatzBei(X, Y) : 0;
    // Place 0 means no entry and is tested before the slot is read.
    if (k == 0 || !IstGesetzt(z.Bilder[k])) return Formatiert(s.Nichts, X, Y);
    const TZeigerBild& b = z.Bilder[k];
    const std::string ort = Formatiert(IstQuelle(b) ? s.Quelle : s.Ziel, k, b.Ort.X, b.Ort.Y);
    if (IstQuelle(b)) return ort;
    const std::int32_t glieder = Ueberblick(z).Quellen;
    if (glieder == 0) return ort + ": " + s.OhneGlieder;
    const std::int32_t r = Resultierende(z, k);
    return ort + ": " + s.Glieder.Bei(glieder) + ", " + Formatiert(s.Resultierende, r) +
           (r >= 70   ? ", " + s.Verstaerkung
            : r <= 30 ? ", " + s.Ausloeschung
                      : "");
}

std::string Ansage(const TUeberblick& vorher, const TZustand& z, const TSaetze& s) {
    // The start itself is no change worth telling.
    if (vorher.Lambda == 0) return {};
    const TUeberblick u = Ueberblick(z);
    std::string was;
    const auto dazu = [&](const std::string& t) { was += (was.empty() ? "" : ", ") + t; };
    // Only a restart sets the phase back to 0 outside a tick.
    if (u.Alfa == 0 && vorher.Alfa != 0) {
        dazu(s.NeuGestartet);
    } else {
        if (u.Quellen > vorher.Quellen) dazu(s.QuelleGesetzt);
        if (u.Ziele > vorher.Ziele) dazu(s.ZielGesetzt);
        if (u.Quellen < vorher.Quellen) dazu(s.QuelleGeloescht);
        if (u.Ziele < vorher.Ziele) dazu(s.ZielGeloescht);
    }
    // An end of dragging counts as a drop only if the total is unchanged.
    if (vorher.Gezogen && !u.Gezogen && u.Quellen + u.Ziele == vorher.Quellen + vorher.Ziele)
        dazu(s.Abgelegt);
    // A restart already announced covers its new wavelength.
    if (u.Lambda != vorher.Lambda && !(u.Alfa == 0 && vorher.Alfa != 0))
        dazu(Formatiert(s.Wellenlaenge, u.Lambda));
    if (u.Laeuft != vorher.Laeuft) dazu(u.Laeuft ? s.LaeuftWeiter : s.Angehalten);
    if (u.Gitter != vorher.Gitter) dazu(u.Gitter ? s.GitterAn : s.GitterAus);
    if (was.empty()) return was;
    return was + ". " + Feldbeschreibung(z, s);
}

} // namespace ifeld
