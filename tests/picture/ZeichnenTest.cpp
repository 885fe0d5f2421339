// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/Zeichnen.h"
#include "picture/TBildFlaeche.h"
#include "raster/Zeichenbefehle.h"
#include "support/AsciiBild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace ifeld {
namespace {

using test::AsciiBild;
using test::Zeilen;

// A window whose outer size is larger than its canvas, as with a frame.
struct TestFlaeche : TBildFlaeche {
    // The 400 x 300 canvas used below gets an outer size of 416 x 339, so whatever is drawn to the
    // window's size runs past the canvas.
    TestFlaeche(std::int32_t breite, std::int32_t hoehe) : TBildFlaeche(breite, hoehe, 16, 39) {}
};

// A model as the program starts it: table set up, Lambda 100, grid on.
std::unique_ptr<TModell> NeuesModell() {
    auto m = std::make_unique<TModell>();
    m->Bilder.TabelleAnlegen(m->Ursprung);
    // A pass draws nothing while Lambda is 0, so it is set here for every test.
    m->Lambda = 100;
    return m;
}

class ZeichnenTest : public ::testing::Test {
protected:
    // Fills the next free slot, so the order of the calls is the order of the slots, starting at
    // 1. The table must not be full: FreierPlatz would then give -1.
    void Setze(TPoint p, TZeigerArt art) { Init(m.Bilder[m.Bilder.FreierPlatz()], p, art); }
    bool AufGitter(std::int32_t x, std::int32_t y) {
        // At Lambda 100 the lines are 25, 125, 225 and so on. Left of the first line the
        // difference is negative but smaller in size than Lambda, so its remainder is not 0.
        // Lambda itself must not be 0.
        return (x - m.Lambda / 4) % m.Lambda == 0 || (y - m.Lambda / 4) % m.Lambda == 0;
    }
    // Every pixel white, or silver where a grid line runs. With luecken,
    // grid pixels may be white too: an entry's white erase strokes, drawn
    // after the grid, cut its lines until the next pass.
    void ErwarteNurGitter(const TCanvas& c, bool luecken = false) {
        // Every wrong pixel is counted, but only the first four are reported by place, so that a
        // shifted grid does not flood the output.
        int fehler = 0;
        for (std::int32_t y = 0; y < c.Hoehe(); ++y)
            for (std::int32_t x = 0; x < c.Breite(); ++x) {
                const TColor erwartet = AufGitter(x, y) ? m.GitterFarbe : clWhite;
                const TColor farbe = c.FarbeBei(x, y);
                const bool gut = farbe == erwartet || (luecken && farbe == clWhite);
                if (!gut && ++fehler < 5) ADD_FAILURE() << x << "," << y;
            }
        EXPECT_EQ(fehler, 0);
    }

    // Has to stay declared before m: members are initialised in the order of their declaration,
    // and m is bound to what this pointer owns.
    std::unique_ptr<TModell> modell = NeuesModell();
    TModell& m = *modell;
    TestFlaeche form{400, 300};
};

TEST_F(ZeichnenTest, EmptyTableDrawsOnlyTheGridAtAQuarterWavelength) {
    AllesZeichnen(m, form, true);
    ErwarteNurGitter(form.Canvas());
    EXPECT_EQ(form.Canvas().FarbeBei(25, 0), clSilver);
    EXPECT_EQ(form.Canvas().FarbeBei(0, 125), clSilver);
    EXPECT_EQ(form.Canvas().FarbeBei(24, 0), clWhite);
}

TEST_F(ZeichnenTest, NoPassBeforeInitialisation) {
    // ErwarteNurGitter cannot serve in this test, because AufGitter would divide by this zero.
    m.Lambda = 0;
    AllesZeichnen(m, form, true);
    EXPECT_TRUE(form.Canvas().SchadenNehmen().size() == 1); // only the canvas's creation
    EXPECT_EQ(form.Canvas().FarbeBei(25, 0), clWhite);
}

TEST_F(ZeichnenTest, SourceAt200_200DrawsCrossPhasorAndDiscThenTurnsUp) {
    // The silver line x = 225 would otherwise run through the disc in the picture below.
    m.GitterFarbe = clWhite;
    Setze({200, 200}, zaQuelle);
    AllesZeichnen(m, form, true);
    EXPECT_EQ(m.Bilder[1].AltWinkel, 0);
    // Columns 194..230, rows 194..206: cross of half-length 5, the phasor to
    // (225, 200), the disc inscribed in (220, 195)-(230, 205).
    // clang-format off
    EXPECT_EQ(AsciiBild(form.Canvas(), {194, 194, 231, 207}),
              Zeilen({".....................................",
                      "......r......................rrrr....",
                      "......r....................rr....rr..",
                      "......r....................r......r..",
                      "......r...................r........r.",
                      "......r...................r........r.",
                      ".rrrrrrrrrrrrrrrrrrrrrrrrrr........r.",
                      "......r...................r........r.",
                      "......r....................r......r..",
                      "......r....................rr....rr..",
                      "......r......................rrrr....",
                      ".....................................",
                      "....................................."}));
    // clang-format on

    for (int tick = 0; tick < 90; ++tick)
        AlfaSchritt(m, form);
    EXPECT_EQ(m.Alfa, 90);
    // Equal to Alfa, so a step advances the counter first and then draws with the new angle.
    EXPECT_EQ(m.Bilder[1].AltWinkel, 90);
    // The phasor now runs up from (200, 200) to (200, 175); the disc is
    // inscribed in (195, 170)-(205, 180) and the old one is gone.
    TCanvas erwartet(400, 300);
    // The expected picture is drawn by hand on a fresh canvas, which cannot hold remains of the 90
    // earlier positions.
    erwartet.Pen.Color = clRed;
    MoveTo(erwartet, 195, 200);
    // The end pixel is left out: the bar covers 195 to 204, ten pixels, as in the picture above.
    LineTo(erwartet, 205, 200);
    MoveTo(erwartet, 200, 195);
    LineTo(erwartet, 200, 205);
    MoveTo(erwartet, 200, 200);
    LineTo(erwartet, 200, 175);
    // Drawn after the phasor, because its white filling has to cover the phasor's pixels inside
    // the outline.
    Ellipse(erwartet, 195, 170, 205, 180);
    EXPECT_EQ(AsciiBild(form.Canvas(), {180, 160, 240, 215}),
              AsciiBild(erwartet, {180, 160, 240, 215}));
    // Row 181 is on the phasor just below the disc, which covers rows 170 to 179; row 170 is the
    // top of its outline. (215, 200) lay on the phasor at angle 0 and must be white again.
    EXPECT_EQ(form.Canvas().FarbeBei(200, 181), clRed);
    EXPECT_EQ(form.Canvas().FarbeBei(200, 170), clRed);
    EXPECT_EQ(form.Canvas().FarbeBei(215, 200), clWhite);
}

TEST_F(ZeichnenTest, ErasingPassLeavesOnlyWhiteAndTheGrid) {
    // The sources take slots 1 to 3 and the targets 4 to 6. The centre (-3, 150) lies off the
    // canvas, so clipped strokes must be erased as well.
    for (TPoint p : {TPoint{50, 60}, TPoint{300, 80}, TPoint{-3, 150}})
        Setze(p, zaQuelle);
    for (TPoint p : {TPoint{120, 200}, TPoint{390, 290}, TPoint{200, 5}})
        Setze(p, zaZiel);
    for (int tick = 0; tick < 37; ++tick)
        AlfaSchritt(m, form);
    AllesZeichnen(m, form, false);
    ErwarteNurGitter(form.Canvas(), true);
    // The erasing pass leaves the angle of the 37 steps in place for sources and targets alike.
    for (std::int32_t k = 1; k <= 6; ++k)
        EXPECT_EQ(m.Bilder[k].AltWinkel, 37) << k;
}

TEST_F(ZeichnenTest, TargetWithoutSourcesShowsOnlyItsEndDisc) {
    m.GitterFarbe = clWhite;
    // With no source the chain has no links, so its end disc sits on the target itself and covers
    // 95 to 104 both ways.
    Setze({100, 100}, zaZiel);
    AllesZeichnen(m, form, true);
    // The green cross lies under the white-filled disc, except where the
    // outline runs.
    // clang-format off
    EXPECT_EQ(AsciiBild(form.Canvas(), {93, 93, 107, 107}), Zeilen({"..............",
                                                                   "..............",
                                                                   ".....gggg.....",
                                                                   "...gg....gg...",
                                                                   "...g......g...",
                                                                   "..g........g..",
                                                                   "..g........g..",
                                                                   "..g........g..",
                                                                   "..g........g..",
                                                                   "...g......g...",
                                                                   "...gg....gg...",
                                                                   ".....gggg.....",
                                                                   "..............",
                                                                   ".............."}));
    // clang-format on
}

// Where the chain drawn for one target ends: the tip of its last link.
TPoint KettenEnde(const TModell& m, const TZeigerBild& ziel, std::int32_t winkel) {
    TPoint p = ziel.Ort;
    // Each source adds one link, starting at the rounded tip of the link before. The phase is
    // always taken from the target's own place, not from the tip reached so far, so a link's
    // direction does not depend on the links before it.
    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        if (IstQuelle(m.Bilder[k]))
            p = ZeigerSpitze(p, ZeigerLaenge, Phase(winkel, ziel.Ort, m.Bilder[k].Ort, m.Lambda));
    return p;
}

TEST_F(ZeichnenTest, EquidistantSourcesMakeOneStraightChainOfTwiceTheLength) {
    m.GitterFarbe = clWhite;
    Setze({200, 150}, zaZiel);
    // Both sources are 100 pixels from the target, one wavelength, so both links have the same
    // phase and lie in one line.
    Setze({200, 50}, zaQuelle);
    Setze({300, 150}, zaQuelle);
    for (int tick = 0; tick < 360; ++tick) {
        AlfaSchritt(m, form);
        const TPoint ende = KettenEnde(m, m.Bilder[1], m.Alfa);
        const double laenge = std::hypot(ende.X - 200, ende.Y - 150);
        // Rounding shortens links too: at 35 degrees (20.48, 14.34) becomes (20, 14), 24.41 long,
        // and two of them give 48.83.
        ASSERT_GE(laenge, 48.8) << m.Alfa;
        ASSERT_LE(laenge, 51.11) << m.Alfa; // twice the longest rounded link, (22, 13)
        // The end disc's left and right outline pixels sit on the row of its
        // centre; the midpoint of the chain is green.
        ASSERT_EQ(form.Canvas().FarbeBei(ende.X - 5, ende.Y), clGreen) << m.Alfa;
        ASSERT_EQ(form.Canvas().FarbeBei(ende.X + 4, ende.Y), clGreen) << m.Alfa;
        // The tip of the first link alone; since the second link equals it, this is the middle of
        // the chain.
        const TPoint mitte =
            ZeigerSpitze({200, 150}, ZeigerLaenge, Phase(m.Alfa, {200, 150}, {200, 50}, m.Lambda));
        ASSERT_EQ(form.Canvas().FarbeBei(mitte.X, mitte.Y), clGreen) << m.Alfa;
    }
}

TEST_F(ZeichnenTest, SourcesHalfAWavelengthApartCancel) {
    Setze({200, 150}, zaZiel);
    Setze({200, 50}, zaQuelle);  // 100 pixels: one wavelength
    Setze({350, 150}, zaQuelle); // 150 pixels: one and a half
    for (int tick = 0; tick < 360; ++tick) {
        // No pass is run; tick serves directly as the angle. The lags are 360 and 540 degrees,
        // half a turn apart, so the second link leads back to the target.
        const TPoint ende = KettenEnde(m, m.Bilder[1], tick);
        // One pixel is allowed because exact halves round either way: 25 * sin 30 = 12.5 may give
        // 13 in one link and 12 in the other.
        ASSERT_LE(std::abs(ende.X - 200), 1) << tick;
        ASSERT_LE(std::abs(ende.Y - 150), 1) << tick;
    }
}

TEST_F(ZeichnenTest, GridOffWipesTheSilverLinesButNotWhatIsDrawnAfter) {
    Setze({215, 130}, zaQuelle); // its phasor crosses the line x = 225
    AllesZeichnen(m, form, true);
    EXPECT_EQ(form.Canvas().FarbeBei(225, 60), clSilver);
    // Grid off means that its lines are drawn in white, which is what removes the silver ones.
    m.GitterFarbe = clWhite;
    AlfaSchritt(m, form);
    EXPECT_EQ(form.Canvas().FarbeBei(225, 60), clWhite);
    // The step has brought the angle to 1, and 10 pixels along it lies (225, 130), on the former
    // grid line. Red there shows that the white line was drawn before the phasor.
    const TPoint durch = ZeigerSpitze({215, 130}, 10, 1); // on the phasor near x = 225
    EXPECT_EQ(form.Canvas().FarbeBei(durch.X, durch.Y), clRed);
}

TEST_F(ZeichnenTest, GridReachesTheWindowsOuterSize) {
    // Outer size 416 x 339: lines up to x = 325 (quotient 4) and y = 325
    // (quotient 3), the last one beyond the 300-pixel canvas.
    m.Lambda = 100;
    AllesZeichnen(m, form, true);
    // Sampled in the last canvas row, so each line must run the full height; the horizontal ones
    // are sampled in the last column.
    for (std::int32_t x : {25, 125, 225, 325})
        EXPECT_EQ(form.Canvas().FarbeBei(x, 299), clSilver) << x;
    for (std::int32_t y : {25, 125, 225})
        EXPECT_EQ(form.Canvas().FarbeBei(399, y), clSilver) << y;
    m.Lambda = 144;
    // Shrinking to nothing and growing again gives a white canvas, so that the strict check below
    // does not meet the lines of Lambda 100. The new ones are at 36, 180 and 324, the last only as
    // a vertical line.
    form.Canvas().Groesse(0, 0);
    form.Canvas().Groesse(400, 300);
    AllesZeichnen(m, form, true);
    ErwarteNurGitter(form.Canvas());
}

// One pass to run: the kinds placed in slot order, whether the pass draws or erases, and the pen
// colour it must leave.
struct StiftFall {
    const char* name;
    std::vector<TZeigerArt> arten;
    bool sichtbar;
    TColor stift;
};

TEST_F(ZeichnenTest, PassLeavesThePenInTheColourOfItsLastStroke) {
    // Entries are drawn after the grid, so the last one placed decides the colour. Without entries
    // the grid's silver remains, and an erasing pass ends in white.
    const StiftFall faelle[] = {{"empty", {}, true, clSilver},
                                {"source last", {zaZiel, zaQuelle}, true, clRed},
                                {"target last", {zaQuelle, zaZiel}, true, clGreen},
                                {"erasing", {zaQuelle, zaZiel}, false, clWhite}};
    for (const StiftFall& f : faelle) {
        // Empties the table of the previous case. The canvas keeps its old strokes, which does not
        // matter as only the pen is checked.
        m.Bilder.TabelleAnlegen(m.Ursprung);
        std::int32_t x = 50;
        for (TZeigerArt art : f.arten)
            Setze({x += 60, 100}, art);
        AllesZeichnen(m, form, f.sichtbar);
        EXPECT_EQ(form.Canvas().Pen.Color, f.stift) << f.name;
    }
}

TEST_F(ZeichnenTest, AnimationStepWrapsThePhaseCounter) {
    // One more than this does not fit: a plain signed increment would be undefined, so the step
    // has to wrap to INT32_MIN, and the angle stored with the entry must follow.
    m.Alfa = INT32_MAX;
    Setze({100, 100}, zaQuelle);
    AlfaSchritt(m, form);
    EXPECT_EQ(m.Alfa, INT32_MIN);
    EXPECT_EQ(m.Bilder[1].AltWinkel, INT32_MIN);
}

// FNV-1a over the canvas's pixels.
std::uint64_t Pruefsumme(const TCanvas& c) {
    std::uint64_t h = 1469598103934665603ull;
    const std::size_t n =
        static_cast<std::size_t>(c.Breite()) * static_cast<std::size_t>(c.Hoehe());
    // Takes a whole pixel per round, row after row. The sums serve only for comparison with one
    // another.
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ c.Daten()[i]) * 1099511628211ull;
    return h;
}

// A random session of placements, drags, deletions, passes, wavelength and
// grid changes and controls shown and hidden; the picture after every pass.
// With ganzesGitter every pass draws the whole grid.
std::vector<std::uint64_t> Sitzung(unsigned seed, bool ganzesGitter) {
    const auto modell = NeuesModell();
    TModell& m = *modell;
    TestFlaeche form(400, 300);
    TCanvas& c = form.Canvas();
    // Two sessions with the same seed must draw the same numbers in the same order, so nothing
    // that depends on ganzesGitter may call wurf.
    std::mt19937 zufall(seed);
    const auto wurf = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    std::vector<std::uint64_t> bilder;
    for (int schritt = 0; schritt < 400; ++schritt) {
        // Throws 8 to 11 reach the default branch, so about a third of the steps are drawing
        // passes.
        switch (wurf(12)) {
        case 0:
        case 1:
            // The place ranges from -20 to 419 and from -20 to 319, so some entries lie partly or
            // wholly off the canvas. A full table gives -1 and the step does nothing.
            if (m.Bilder.FreierPlatz() >= 1)
                Init(m.Bilder[m.Bilder.FreierPlatz()], {wurf(440) - 20, wurf(340) - 20},
                     wurf(2) ? zaQuelle : zaZiel);
            break;
        case 2:
            // Erasing has to come before the move: it needs the entry still at its old place,
            // which the next line overwrites. The deletion below keeps the same order.
            AllesZeichnen(m, form, false);
            m.Bilder[1 + wurf(MaxZeiger)].Ort = {wurf(440) - 20, wurf(340) - 20};
            break;
        case 3:
            AllesZeichnen(m, form, false);
            m.Bilder.PlatzLoeschen(1 + wurf(MaxZeiger), m.Ursprung);
            break;
        case 4:
            // Between 100 and 1000, never 0. No erasing pass comes first, so the next pass meets a
            // picture made with the old spacing.
            m.Lambda = 100 + wurf(901);
            break;
        case 5:
            m.GitterFarbe = wurf(2) ? clSilver : clWhite;
            break;
        case 6:
            if (wurf(2)) {
                // Left can be as large as 299 and right as small as 100, so the rectangle may also
                // be empty or reversed.
                c.Ausschliessen({{wurf(300), wurf(200), 100 + wurf(300), 100 + wurf(200)}});
            } else {
                // A copy, taken before the list is cleared, because the rectangles are still
                // needed for whitening. The clearing must come before the whitening, as nothing is
                // drawn in an excluded area.
                const std::vector<TRect> alt = c.Ausschluesse();
                c.Ausschliessen({});
                for (const TRect& r : alt)
                    for (std::int32_t y = r.Top; y < r.Bottom; ++y)
                        c.Spanne(y, r.Left, r.Right, PixelAus(clWhite));
            }
            break;
        case 7:
            // Writes to the canvas outside any pass. Its top edge runs over the grid pixels in row
            // 0, which the next pass has to restore even when it redraws only changed tiles.
            c.Pen.Color = clRed;
            Rectangle(c, 0, 0, form.Width(), form.Height());
            break;
        default:
            // Set anew before each step and without using a random number, so both sessions of a
            // seed stay in step.
            if (ganzesGitter) c.MarkeSetzen({});
            AlfaSchritt(m, form);
            // Only the drawing steps are recorded, not the erasing passes of cases 2 and 3.
            bilder.push_back(Pruefsumme(c));
        }
    }
    return bilder;
}

TEST(Gitter, RedrawnOnlyInChangedTilesItGivesThePictureOfAWholeGrid) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        const auto teilweise = Sitzung(seed, false);
        const auto ganz = Sitzung(seed, true);
        // Must hold before both lists are indexed together; i counts recorded passes, not steps of
        // the session.
        ASSERT_EQ(teilweise.size(), ganz.size());
        for (std::size_t i = 0; i < ganz.size(); ++i)
            ASSERT_EQ(teilweise[i], ganz[i]) << "seed " << seed << ", pass " << i;
    }
}

TEST(Gitter, AnUnchangedFieldCostsNoStoresForTheGrid) {
    const auto modell = NeuesModell();
    TModell& m = *modell;
    TestFlaeche form(400, 300);
    AllesZeichnen(m, form, true);
    std::vector<TSpeicherung> spur;
    // The table is empty, so any store recorded in the second pass could come only from the grid.
    form.Canvas().Mitschneiden(&spur);
    AllesZeichnen(m, form, true);
    // Recording ends before spur is read, and must end before spur is destroyed, since the canvas
    // was given its address.
    form.Canvas().Mitschneiden(nullptr);
    EXPECT_TRUE(spur.empty());
    // No pixel has changed since the last pass, yet the new colour alone must make the grid be
    // drawn again. spur is still empty here, so whatever it holds afterwards comes from this pass.
    m.GitterFarbe = clWhite;
    form.Canvas().Mitschneiden(&spur);
    AllesZeichnen(m, form, true);
    form.Canvas().Mitschneiden(nullptr);
    EXPECT_FALSE(spur.empty());
    EXPECT_EQ(form.Canvas().FarbeBei(25, 10), clWhite);
}

} // namespace
} // namespace ifeld
