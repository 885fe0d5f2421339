// SPDX-License-Identifier: GPL-3.0-or-later
#include "regeln/Vorlesen.h"

#include "model/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ifeld {

namespace {

std::string Anzahl(std::int32_t n, const char* eins, const char* viele) {
    return std::to_string(n) + " " + (n == 1 ? eins : viele);
}

std::string Ort(TPoint p) {
    return std::to_string(p.X) + ", " + std::to_string(p.Y);
}

} // namespace

TUeberblick Ueberblick(const TZustand& z) {
    TUeberblick u;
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

std::string Feldbeschreibung(const TZustand& z) {
    const TUeberblick u = Ueberblick(z);
    return Anzahl(u.Quellen, "Quelle", "Quellen") + ", " + Anzahl(u.Ziele, "Ziel", "Ziele") +
           ", Wellenlänge " + std::to_string(u.Lambda) + ", " +
           (u.Laeuft ? "läuft" : "angehalten") + ", Gitter " + (u.Gitter ? "an" : "aus");
}

double ResultierendeBei(const TZustand& z, TPoint Ort) {
    if (!z.Bilder.Angelegt() || z.Lambda < 1) return 0;
    double x = 0, y = 0;
    std::int32_t n = 0;
    for (std::int32_t k = 1; k <= MaxZeiger; ++k) {
        if (!IstQuelle(z.Bilder[k])) continue;
        const double w = -Verzoegerung(Ort, z.Bilder[k].Ort, z.Lambda) * std::numbers::pi / 180.0;
        x += std::cos(w);
        y += std::sin(w);
        ++n;
    }
    return n == 0 ? 0 : std::min(1.0, std::hypot(x, y) / n);
}

std::int32_t Resultierende(const TZustand& z, std::int32_t K) {
    return static_cast<std::int32_t>(std::lround(100.0 * ResultierendeBei(z, z.Bilder[K].Ort)));
}

std::string Ortsbeschreibung(const TZustand& z, std::int32_t X, std::int32_t Y) {
    const std::int32_t k = z.Bilder.Angelegt() ? z.Bilder.PlatzBei(X, Y) : 0;
    if (k == 0 || !IstGesetzt(z.Bilder[k])) return "nichts bei " + Ort({X, Y});
    const TZeigerBild& b = z.Bilder[k];
    std::string s = (IstQuelle(b) ? "Quelle " : "Ziel ") + std::to_string(k) + " bei " + Ort(b.Ort);
    if (IstQuelle(b)) return s;
    const std::int32_t glieder = Ueberblick(z).Quellen;
    if (glieder == 0) return s + ": Kette ohne Glieder";
    const std::int32_t r = Resultierende(z, k);
    return s + ": Kette aus " + Anzahl(glieder, "Glied", "Gliedern") + ", Resultierende " +
           std::to_string(r) + " %" +
           (r >= 70   ? ", Verstärkung"
            : r <= 30 ? ", Auslöschung"
                      : "");
}

std::string Ansage(const TUeberblick& vorher, const TZustand& z) {
    // The start itself is no change worth telling.
    if (vorher.Lambda == 0) return {};
    const TUeberblick u = Ueberblick(z);
    std::string was;
    const auto dazu = [&](const std::string& t) { was += (was.empty() ? "" : ", ") + t; };
    // Only a restart sets the phase back to 0 outside a tick.
    if (u.Alfa == 0 && vorher.Alfa != 0) {
        dazu("neu gestartet");
    } else {
        if (u.Quellen > vorher.Quellen) dazu("Quelle gesetzt");
        if (u.Ziele > vorher.Ziele) dazu("Ziel gesetzt");
        if (u.Quellen < vorher.Quellen) dazu("Quelle gelöscht");
        if (u.Ziele < vorher.Ziele) dazu("Ziel gelöscht");
    }
    if (vorher.Gezogen && !u.Gezogen && u.Quellen + u.Ziele == vorher.Quellen + vorher.Ziele)
        dazu("abgelegt");
    if (u.Lambda != vorher.Lambda && !(u.Alfa == 0 && vorher.Alfa != 0))
        dazu("Wellenlänge " + std::to_string(u.Lambda));
    if (u.Laeuft != vorher.Laeuft) dazu(u.Laeuft ? "läuft weiter" : "angehalten");
    if (u.Gitter != vorher.Gitter) dazu(u.Gitter ? "Gitter an" : "Gitter aus");
    if (was.empty()) return was;
    return was + ". " + Feldbeschreibung(z);
}

} // namespace ifeld
