// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/Zeichnen.h"

#include "raster/Zeichenbefehle.h"

#include <algorithm>
#include <array>

namespace ifeld {

namespace {

std::int32_t Plus(std::int32_t a, std::int32_t b) {
    return Wrap32(static_cast<std::int64_t>(a) + b);
}
std::int32_t Minus(std::int32_t a, std::int32_t b) {
    return Wrap32(static_cast<std::int64_t>(a) - b);
}

static_assert(TVerzoegerungsSpeicher::Zeilen >= MaxZeiger &&
              TVerzoegerungsSpeicher::Spalten >= MaxZeiger);

void Kreuz(TCanvas& c, const TZeigerBild& bild, TPoint P, TColor Farbe, bool Sichtbar) {
    const std::int32_t r = bild.Radius;
    c.Pen.Color = Sichtbar ? Farbe : clWhite;
    MoveTo(c, Minus(P.X, r), P.Y);
    LineTo(c, Plus(P.X, r), P.Y);
    MoveTo(c, P.X, Minus(P.Y, r));
    LineTo(c, P.X, Plus(P.Y, r));
}

void Kreis(TCanvas& c, const TZeigerBild& bild, TPoint P, TColor Farbe) {
    const std::int32_t r = bild.Radius;
    c.Pen.Color = Farbe;
    Ellipse(c, Minus(P.X, r), Minus(P.Y, r), Plus(P.X, r), Plus(P.Y, r));
}

// ZeigerSpitze, from the model's table for the usual length.
TPoint Spitze(TModell& m, TPoint P, std::int32_t Laenge, std::int32_t Winkel) {
    return Laenge == ZeigerLaenge ? m.Spitzen->Spitze(P, Winkel) : ZeigerSpitze(P, Laenge, Winkel);
}

// One link from P; P moves to its tip, where the pen is left.
void Strich(TModell& m, TCanvas& c, TPoint& P, std::int32_t Laenge, std::int32_t Winkel,
            TColor Farbe) {
    c.Pen.Color = Farbe;
    MoveTo(c, P.X, P.Y);
    P = Spitze(m, P, Laenge, Winkel);
    LineTo(c, P.X, P.Y);
}

void QuellZeiger(TModell& m, TCanvas& c, TZeigerBild& bild, std::int32_t Laenge,
                 std::int32_t Winkel, bool Sichtbar) {
    TPoint P = bild.Ort;
    Strich(m, c, P, Laenge, bild.AltWinkel, clWhite);
    Kreis(c, bild, P, clWhite);
    if (Sichtbar) {
        P = bild.Ort;
        Strich(m, c, P, Laenge, Winkel, clRed);
        Kreis(c, bild, P, clRed);
    }
    bild.AltWinkel = Winkel;
}

// The chain of the target in slot K.
void ZielKette(TModell& m, TCanvas& c, std::int32_t K, std::int32_t Laenge, std::int32_t Winkel,
               bool Sichtbar) {
    TZeigerBild& bild = m.Bilder[K];
    // Phase(W, Ort, Quelle) = W - lag: one lag per source serves both halves.
    // The target's slot keeps its lags apart from those of other targets.
    std::array<std::int32_t, MaxZeiger> lag;
    std::size_t quellen = 0;
    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        if (IstQuelle(m.Bilder[k]))
            lag[quellen++] =
                m.Verzoegerungen->Verzoegerung(K - 1, k - 1, bild.Ort, m.Bilder[k].Ort, m.Lambda);

    // The links of a chain go to the canvas as one polyline: the same strokes
    // as one Strich per link.
    std::array<TPoint, MaxZeiger> spitzen;
    const auto kette = [&](std::int32_t w, TColor farbe) {
        TPoint P = bild.Ort;
        for (std::size_t j = 0; j < quellen; ++j)
            spitzen[j] = P = Spitze(m, P, Laenge, Minus(w, lag[j]));
        c.Pen.Color = farbe;
        MoveTo(c, bild.Ort.X, bild.Ort.Y);
        PolylineTo(c, std::span<const TPoint>(spitzen.data(), quellen));
        Kreis(c, bild, P, farbe);
    };
    kette(bild.AltWinkel, clWhite);
    if (Sichtbar) kette(Winkel, clGreen);
    bild.AltWinkel = Winkel;
}

} // namespace

void GitterZeichnen(const TModell& m, TZeichenFlaeche& Form) {
    const std::int32_t Lambda = m.Lambda;
    TCanvas& c = Form.Canvas();
    const std::int32_t breite = Form.Width(), hoehe = Form.Height();
    c.Pen.Color = m.GitterFarbe;
    // A cell whose pixels have not changed since the last grid of the same
    // spacing, colour and extent still shows that grid's lines exactly: only
    // changed cells need them again, which gives the same pixels as drawing
    // every line whole.
    const TCanvas::TMarke marke{Lambda, static_cast<std::int32_t>(m.GitterFarbe), breite, hoehe};
    const bool ganz = c.Marke() != marke;
    constexpr std::int32_t KB = TCanvas::KachelBreite, KH = TCanvas::KachelHoehe;
    // Quarter-wavelength offset from the client origin; quotients truncate.
    const std::int64_t versatz = Lambda / 4;
    const std::int32_t unten = std::min(hoehe, c.Hoehe()), rechts = std::min(breite, c.Breite());
    // Draws [0, ende) along a line in the runs of changed cells of length K.
    // A run goes on over unchanged cells shorter than 32 pixels: the line is
    // already there, and storing it again costs less than another stroke.
    const auto stueckweise = [&](std::int32_t ende, std::int32_t K, auto geaendert, auto strich) {
        const std::int32_t n = (ende + K - 1) / K, sprung = std::max(32 / K, 1);
        for (std::int32_t t = 0; t < n;) {
            if (!geaendert(t)) {
                ++t;
                continue;
            }
            const std::int32_t von = t;
            std::int32_t bis = t + 1; // one past the last changed cell of the run
            for (std::int32_t u = bis; u < n && u < bis + sprung; ++u)
                if (geaendert(u)) bis = u + 1;
            strich(von * K, std::min(bis * K, ende));
            t = bis;
        }
    };
    for (std::int64_t i = 0; i <= breite / Lambda; ++i) {
        const auto x = Wrap32(versatz + i * Lambda);
        if (ganz) {
            MoveTo(c, x, 0);
            LineTo(c, x, hoehe);
        } else if (x >= 0 && x < c.Breite()) {
            stueckweise(
                unten, KH, [&](std::int32_t ky) { return c.SeitMarkeGeaendert(x / KB, ky); },
                [&](std::int32_t y0, std::int32_t y1) {
                    MoveTo(c, x, y0);
                    LineTo(c, x, y1);
                });
        }
    }
    std::int32_t letztesY = 0;
    for (std::int64_t j = 0; j <= hoehe / Lambda; ++j) {
        const auto y = letztesY = Wrap32(versatz + j * Lambda);
        if (ganz) {
            MoveTo(c, 0, y);
            LineTo(c, breite, y);
        } else if (y >= 0 && y < c.Hoehe()) {
            stueckweise(
                rechts, KB, [&](std::int32_t kx) { return c.SeitMarkeGeaendert(kx, y / KH); },
                [&](std::int32_t x0, std::int32_t x1) {
                    MoveTo(c, x0, y);
                    LineTo(c, x1, y);
                });
        }
    }
    MoveTo(c, breite, letztesY); // where the whole last line ends
    c.MarkeSetzen(marke);
}

void Zeichnen(TModell& m, std::int32_t K, TZeichenFlaeche& Form, bool Sichtbar) {
    TZeigerBild& Bild = m.Bilder[K];
    if (!IstGesetzt(Bild)) return;
    TCanvas& c = Form.Canvas();
    if (IstQuelle(Bild)) {
        Kreuz(c, Bild, Bild.Ort, clRed, Sichtbar);
        QuellZeiger(m, c, Bild, ZeigerLaenge, m.Alfa, Sichtbar);
    } else {
        Kreuz(c, Bild, Bild.Ort, clGreen, Sichtbar);
        ZielKette(m, c, K, ZeigerLaenge, m.Alfa, Sichtbar);
    }
}

void AllesZeichnen(TModell& m, TZeichenFlaeche& Form, bool Sichtbar) {
    if (!m.Bilder.Angelegt() || m.Lambda < 1) return;
    GitterZeichnen(m, Form);
    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        Zeichnen(m, k, Form, Sichtbar);
}

void AlfaSchritt(TModell& m, TZeichenFlaeche& Form) {
    m.Alfa = Plus(m.Alfa, 1);
    AllesZeichnen(m, Form, true);
}

} // namespace ifeld
