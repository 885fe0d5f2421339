// SPDX-License-Identifier: GPL-3.0-or-later
// The picture at the scale factors of laptop screens: each canvas pixel an
// exact block of k × k device pixels (k the scale's whole part: 1 at 1.25
// and 1.5, 2 at 2), never resampled. Paused with a source and a target, the
// field on the screen must equal, pixel for pixel, the canvas the core draws
// for the same scene; before and after every window has to repaint itself.

#include "XSitzung.h"

#include "model/Geometrie.h"
#include "picture/Zeichnen.h"
#include "regeln/Regeln.h"

#include <cmath>
#include <sstream>
#include <thread>

using namespace e2e;

namespace {

// Menu bar caption "andere Wellenlänge" and its item "Anhalten zum Ändern ".
constexpr int tWellenlaenge = 1, wAnhalten = 0;

class TFlaeche : public ifeld::TZeichenFlaeche {
public:
    TFlaeche(int breite, int hoehe, int aussenBreite, int aussenHoehe)
        : canvas_(breite, hoehe), aussenBreite_(aussenBreite), aussenHoehe_(aussenHoehe) {}
    std::int32_t Width() const override { return aussenBreite_; }
    std::int32_t Height() const override { return aussenHoehe_; }
    ifeld::TCanvas& Canvas() override { return canvas_; }

private:
    ifeld::TCanvas canvas_;
    std::int32_t aussenBreite_, aussenHoehe_;
};

struct Eintrag {
    ifeld::TPoint ort;
    ifeld::TMouseButton knopf;
};

// The field as the core draws it: the entries placed by clicks, then the
// tick to Alfa a after one at a - 1 (each pass erases the previous one's
// phasors, grid pixels included).
ifeld::TCanvas Erwartet(const Bild& b, int k, const std::vector<Eintrag>& eintraege,
                        std::int32_t a) {
    const auto auf = [k](int v) { return (v + k - 1) / k; };
    TFlaeche f(auf(b.feld.w), auf(b.feld.h), auf(b.Breite()), auf(b.Hoehe()));
    ifeld::TZustand z;
    ifeld::FormActivate(z);
    for (const Eintrag& e : eintraege) {
        ifeld::FormMouseMove(z, f, e.ort.X, e.ort.Y);
        ifeld::FormMouseDown(z, f, e.knopf, e.ort.X, e.ort.Y);
        ifeld::FormMouseUp(z, f, e.knopf, e.ort.X, e.ort.Y);
    }
    z.Alfa = a - 1;
    ifeld::AllesZeichnen(z, f, true);
    ifeld::AlfaSchritt(z, f);
    return f.Canvas();
}

// Device pixels of the field outside `ausser` where the screen differs from
// the canvas's blocks.
Abweichung Abweichungen(const Bild& b, int k, const ifeld::TCanvas& c, const Rechteck& ausser) {
    return Abweichungen(b, {0, 0, b.feld.w, b.feld.h}, [&](int x, int y) -> std::optional<Rgb> {
        if (ausser.Enthaelt(x, y)) return std::nullopt;
        return Rgb::Aus(c.PixelBei(x / k, y / k));
    });
}

// The Alfa values up to bis whose source phasor, from q (canvas pixels),
// lies on red pixels of b.
std::vector<std::int32_t> Kandidaten(const Bild& b, int pixel, ifeld::TPoint q, std::int32_t bis) {
    std::vector<std::int32_t> k;
    const auto rotBei = [&](double x, double y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (b(static_cast<int>(std::lround(x * pixel)) + dx,
                      static_cast<int>(std::lround(y * pixel)) + dy) == Rot)
                    return true;
        return false;
    };
    for (std::int32_t a = 1; a <= bis; ++a) {
        const ifeld::TPoint t = ifeld::ZeigerSpitze(q, ifeld::ZeigerLaenge, a);
        if (rotBei(q.X + (t.X - q.X) * 0.5, q.Y + (t.Y - q.Y) * 0.5) &&
            rotBei(q.X + (t.X - q.X) * 0.8, q.Y + (t.Y - q.Y) * 0.8))
            k.push_back(a);
    }
    return k;
}

// Where the cross of colour farbe lies within 3 pixels of (x, y).
std::optional<ifeld::TPoint> KreuzNahe(const Bild& b, int x, int y, Rgb farbe) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (Kreuz(b, x + dx, y + dy, farbe)) return ifeld::TPoint{x + dx, y + dy};
    return std::nullopt;
}

} // namespace

struct Skala {
    const char* name;
    double faktor;
    bool mitShm; // without MIT-SHM every pixel goes through Qt's painting
    int k;       // device pixels per field pixel, across
    friend void PrintTo(const Skala& s, std::ostream* o) { *o << s.name; }
};

class SkalierungE2eTest : public ::testing::TestWithParam<Skala> {};

TEST_P(SkalierungE2eTest, thePausedFieldEqualsTheCoresCanvasPixelForPixel) {
    const Skala& p = GetParam();
    const auto start = std::chrono::steady_clock::now();
    Sitzung s(Aufbau{.server = {.mitShm = p.mitShm}, .skala = p.faktor});
    ASSERT_TRUE(s.Bereit());
    const Rechteck ganz{0, 0, s.Feld().w, s.Feld().h};
    std::string gitter;
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        return (gitter = GitterAbweichungen(b, ganz, 100, p.k)).empty();
    })) << gitter
        << "; " << s.LetztesAblegen(std::string("skala-gitter-") + p.name);

    // In tiles of the canvas's damage record whose edges fall between
    // device pixels at 1.25 and 1.5: 32 * 11 and 32 * 17 across, 32 * 7 and
    // 32 * 11 down. Clicks come as whole logical pixels: the entries may land
    // a device pixel off the clicked one.
    s.Klicken(368, 240, 1);
    s.Klicken(560, 368, 3);
    s.Parken();
    std::optional<ifeld::TPoint> q, z;
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        q = KreuzNahe(b, 368, 240, Rot);
        z = KreuzNahe(b, 560, 368, Gruen);
        return q && z;
    })) << s.LetztesAblegen(std::string("skala-eintraege-") + p.name);
    // The field pixels under the crosses' middles.
    *q = {q->X / p.k, q->Y / p.k};
    *z = {z->X / p.k, z->Y / p.k};
    const std::vector<Eintrag> eintraege{{*q, ifeld::mbLeft}, {*z, ifeld::mbRight}};

    ASSERT_TRUE(s.Menu(tWellenlaenge, 2, wAnhalten));
    // The scroll bar shows; Qt paints it, not the canvas: left out, with a
    // margin for its edges at a fractional scale.
    Rechteck leiste;
    const int band = static_cast<int>(80 * p.faktor);
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        leiste = Umriss(b, {0, 0, ganz.w, band}, Bedienelement);
        return leiste.w > 300;
    })) << s.LetztesAblegen(std::string("skala-pause-") + p.name);
    const Rechteck ausser{leiste.x - 2, leiste.y - 2, leiste.w + 4, leiste.h + 4};
    s.Parken();
    ASSERT_FALSE(s.Aendert(Um(q->X * p.k, q->Y * p.k, 32), 600ms)) << "the animation goes on";

    // Alfa is the number of ticks so far, one in 10 ms at most (a coarse
    // timer may fire up to 5 % early): the one whose picture fits.
    const Bild vorher = s.Foto();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    const std::vector<std::int32_t> kandidaten =
        Kandidaten(vorher, p.k, *q, static_cast<std::int32_t>(ms / 9 + 10));
    ASSERT_FALSE(kandidaten.empty()) << "no Alfa fits the source's phasor";
    Abweichung beste{-1, ""};
    std::int32_t alfa = 0;
    for (std::int32_t a : kandidaten) {
        const Abweichung d = Abweichungen(vorher, p.k, Erwartet(vorher, p.k, eintraege, a), ausser);
        if (beste.anzahl < 0 || d.anzahl < beste.anzahl) beste = d, alfa = a;
        if (d.anzahl == 0) break;
    }
    const auto ablegen = [&](const Bild& b, const std::string& wann) {
        const std::string name = std::string("skala-") + p.name + "-" + wann + ".ppm";
        b.SpeichernPpm(name);
        return "screenshot: " + name;
    };
    EXPECT_EQ(beste.text, "") << "Alfa " << alfa << "; " << ablegen(vorher, "gezeichnet");

    // Every window repaints: the field entirely through Qt's painting now.
    Verdecken(s.Server(), 0xFF00FF);
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        return b.Zaehlen(ganz, Rgb{255, 0, 255}) == 0;
    })) << s.LetztesAblegen(std::string("skala-verdeckt-") + p.name);
    const Bild nachher = s.Foto();
    EXPECT_EQ(Abweichungen(nachher, p.k, Erwartet(nachher, p.k, eintraege, alfa), ausser).text, "")
        << "Alfa " << alfa << "; " << ablegen(nachher, "neu-gemalt");
}

INSTANTIATE_TEST_SUITE_P(E2e, SkalierungE2eTest,
                         ::testing::Values(Skala{"scale125", 1.25, true, 1},
                                           Skala{"scale150", 1.5, true, 1},
                                           Skala{"scale200", 2, true, 2},
                                           Skala{"scale125withoutShm", 1.25, false, 1},
                                           Skala{"scale150withoutShm", 1.5, false, 1},
                                           Skala{"scale200withoutShm", 2, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });
