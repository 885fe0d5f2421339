// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/Zeichenbefehle.h"
#include "support/AsciiBild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace ifeld {
namespace {

using test::AsciiBild;
using test::Zeilen;

void Schwarz(TCanvas& c) {
    c.Pen.Color = clBlack;
    for (std::int32_t y = 0; y < c.Hoehe(); ++y) {
        MoveTo(c, 0, y);
        LineTo(c, c.Breite(), y);
    }
}

TEST(LineTo, LeavesOutItsEndPixelAndMovesTheCurrentPoint) {
    TCanvas c(8, 5);
    MoveTo(c, 1, 1);
    LineTo(c, 6, 3);
    // clang-format off
    EXPECT_EQ(AsciiBild(c), Zeilen({"........",
                                    ".##.....",
                                    "...##...",
                                    ".....#..",
                                    "........"}));
    // clang-format on
    EXPECT_EQ(c.Stift, (TPoint{6, 3}));
}

TEST(LineTo, ConsecutiveStrokesCloseIntoAChain) {
    TCanvas c(6, 6);
    c.Pen.Color = clRed;
    MoveTo(c, 1, 1);
    for (TPoint p : {TPoint{4, 1}, TPoint{4, 4}, TPoint{1, 4}, TPoint{1, 1}})
        LineTo(c, p.X, p.Y);
    // clang-format off
    EXPECT_EQ(AsciiBild(c), Zeilen({"......",
                                    ".rrrr.",
                                    ".r..r.",
                                    ".r..r.",
                                    ".rrrr.",
                                    "......"}));
    // clang-format on
}

TEST(LineTo, SteepLinesAndEveryDirection) {
    TCanvas c(7, 7);
    c.Pen.Color = clGreen;
    MoveTo(c, 3, 3);
    LineTo(c, 5, 0); // steep, up and right
    MoveTo(c, 3, 3);
    LineTo(c, 0, 5); // down and left
    MoveTo(c, 6, 6);
    LineTo(c, 3, 6); // right to left, horizontal
    // clang-format off
    EXPECT_EQ(AsciiBild(c), Zeilen({".......",
                                    "....g..",
                                    "....g..",
                                    "...g...",
                                    ".gg....",
                                    ".......",
                                    "....ggg"}));
    // clang-format on
}

TEST(LineTo, StoresThePixelsNearestTheIdealLineFromStartToEnd) {
    // Every direction and every length up to beyond one tile (short strokes,
    // columns and long lines take different ways through the rasterizer): the
    // recorded stores step from the start one major unit at a time, and each
    // lies nearest the ideal line, a half rounding away from the start. Rows
    // are stored left to right whatever their direction.
    for (std::int32_t dx = -40; dx <= 40; ++dx)
        for (std::int32_t dy = -40; dy <= 40; ++dy) {
            if (dx == 0 && dy == 0) continue;
            TCanvas c(100, 100);
            std::vector<TSpeicherung> spur;
            c.Mitschneiden(&spur);
            MoveTo(c, 50, 50);
            LineTo(c, 50 + dx, 50 + dy);
            if (dy == 0 && dx < 0) std::reverse(spur.begin(), spur.end());
            const bool xHaupt = std::abs(dx) >= std::abs(dy);
            const std::int64_t amaj = std::max(std::abs(dx), std::abs(dy));
            const std::int64_t amin = std::min(std::abs(dx), std::abs(dy));
            ASSERT_EQ(static_cast<std::int64_t>(spur.size()), amaj) << dx << "," << dy;
            for (std::int64_t i = 0; i < amaj; ++i) {
                const std::int64_t index = spur[i].Index;
                const std::int64_t x = index % 100 - 50, y = index / 100 - 50;
                const std::int64_t haupt = xHaupt ? x : y, neben = xHaupt ? y : x;
                const std::int64_t sHaupt = (xHaupt ? dx : dy) < 0 ? -1 : 1;
                const std::int64_t sNeben = (xHaupt ? dy : dx) < 0 ? -1 : 1;
                ASSERT_EQ(haupt, sHaupt * i) << dx << "," << dy << " step " << i;
                // Offset from the ideal line in units of 1 / amaj pixel.
                const std::int64_t abstand = sNeben * neben * amaj - i * amin;
                ASSERT_LE(2 * std::abs(abstand), amaj) << dx << "," << dy << " step " << i;
                if (2 * std::abs(abstand) == amaj) {
                    ASSERT_GT(abstand, 0) << dx << "," << dy << " step " << i;
                }
            }
        }
}

TEST(PolylineTo, DrawsAndDamagesWhatOneLineToPerPointDoes) {
    // Random walks of chain-sized and longer steps that leave the surface and
    // come back, over a background, with and without an excluded rectangle.
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<std::int32_t> schritt(-30, 30), weit(-300, 300), wahl(0, 9);
    for (bool ausschluss : {false, true}) {
        for (int fall = 0; fall < 200; ++fall) {
            TCanvas einzeln(96, 80), zusammen(96, 80);
            std::vector<TPoint> punkte;
            TPoint p{schritt(zufall) + 48, schritt(zufall) + 40};
            const TPoint start = p;
            for (int i = 0; i < 40; ++i) {
                const bool sprung = wahl(zufall) == 0;
                p = {p.X + (sprung ? weit(zufall) : schritt(zufall)),
                     p.Y + (sprung ? weit(zufall) : schritt(zufall))};
                punkte.push_back(p);
            }
            for (TCanvas* c : {&einzeln, &zusammen}) {
                if (ausschluss) c->Ausschliessen({{30, 20, 50, 45}});
                c->Pen.Color = clSilver;
                MoveTo(*c, 0, 7);
                LineTo(*c, 96, 60);
                c->SchadenNehmen();
                c->Pen.Color = clGreen;
                MoveTo(*c, start.X, start.Y);
            }
            for (const TPoint& q : punkte)
                LineTo(einzeln, q.X, q.Y);
            PolylineTo(zusammen, punkte);
            ASSERT_EQ(AsciiBild(zusammen), AsciiBild(einzeln)) << "case " << fall;
            ASSERT_EQ(zusammen.Stift, einzeln.Stift);
            ASSERT_EQ(zusammen.SchadenNehmen(), einzeln.SchadenNehmen()) << "case " << fall;
        }
    }
}

// Strokes of every short shape, columns longer than one, chains of short
// links and small discs, in red, green and white, all within 64 x 64 pixels.
std::vector<std::function<void(TCanvas&)>> Formenmix(unsigned saat) {
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<std::int32_t> ort(0, 63), schritt(-32, 32), groesse(1, 32),
        wahl(0, 3);
    const auto auf = [](std::int32_t v) { return std::clamp(v, 0, 63); };
    const TColor farben[] = {clRed, clGreen, clWhite};
    std::vector<std::function<void(TCanvas&)>> zuege;
    for (int i = 0; i < 400; ++i) {
        const TColor farbe = farben[i % 3];
        const TPoint p{ort(zufall), ort(zufall)};
        switch (wahl(zufall)) {
        case 0: {
            const TPoint q{auf(p.X + schritt(zufall)), auf(p.Y + schritt(zufall))};
            zuege.push_back([=](TCanvas& c) {
                c.Pen.Color = farbe;
                MoveTo(c, p.X, p.Y);
                LineTo(c, q.X, q.Y);
            });
            break;
        }
        case 1:
            zuege.push_back([=](TCanvas& c) {
                c.Pen.Color = farbe;
                MoveTo(c, p.X, 0);
                LineTo(c, p.X, 64);
            });
            break;
        case 2: {
            std::vector<TPoint> kette;
            for (TPoint q = p; kette.size() < 6;)
                kette.push_back(q = {auf(q.X + schritt(zufall)), auf(q.Y + schritt(zufall))});
            zuege.push_back([=](TCanvas& c) {
                c.Pen.Color = farbe;
                MoveTo(c, p.X, p.Y);
                PolylineTo(c, kette);
            });
            break;
        }
        default: {
            const TPoint q{std::min(p.X + groesse(zufall), 64),
                           std::min(p.Y + groesse(zufall), 64)};
            zuege.push_back([=](TCanvas& c) {
                c.Pen.Color = farbe;
                Ellipse(c, p.X, p.Y, q.X, q.Y);
            });
        }
        }
    }
    return zuege;
}

std::string Allein(std::int32_t breite, const std::vector<std::function<void(TCanvas&)>>& zuege) {
    TCanvas c(breite, 64);
    for (const auto& zug : zuege)
        zug(c);
    return AsciiBild(c);
}

TEST(Formen, CanvasesOfDifferentWidthsDrawingInTurnEachDrawAsAlone) {
    // The same strokes, one by one on each canvas in turn: a short line's
    // offsets depend on the row length, and each canvas must go on with
    // those of its own.
    const auto zuege = Formenmix(31);
    TCanvas schmal(64, 64), breit(97, 64);
    for (const auto& zug : zuege) {
        zug(schmal);
        zug(breit);
    }
    EXPECT_EQ(AsciiBild(schmal), Allein(64, zuege));
    EXPECT_EQ(AsciiBild(breit), Allein(97, zuege));
}

TEST(Formen, ACanvasGoesOnWithTheShapesOfItsNewWidth) {
    // Strokes before and after the canvas grows or shrinks: the same pixels
    // as a canvas that had the new width all along.
    const auto zuege = Formenmix(32);
    for (const std::int32_t neu : {97, 40}) {
        TCanvas c(64, 64);
        for (std::size_t i = 0; i < zuege.size(); ++i) {
            if (i == zuege.size() / 2) c.Groesse(neu, 64);
            zuege[i](c);
        }
        EXPECT_EQ(AsciiBild(c), Allein(neu, zuege)) << neu;
    }
}

TEST(Ellipse, IsInscribedInItsRectangleOutlinedAndFilledWhite) {
    TCanvas c(12, 12);
    Schwarz(c);
    c.Pen.Color = clRed;
    Ellipse(c, 1, 1, 11, 11);
    // clang-format off
    EXPECT_EQ(AsciiBild(c), Zeilen({"############",
                                    "####rrrr####",
                                    "##rr....rr##",
                                    "##r......r##",
                                    "#r........r#",
                                    "#r........r#",
                                    "#r........r#",
                                    "#r........r#",
                                    "##r......r##",
                                    "##rr....rr##",
                                    "####rrrr####",
                                    "############"}));
    // clang-format on
}

TEST(Rectangle, OutlinesInThePenAndFillsWhiteRightAndBottomExclusive) {
    TCanvas c(7, 6);
    Schwarz(c);
    c.Pen.Color = clGreen;
    Rectangle(c, 1, 1, 6, 5);
    // clang-format off
    EXPECT_EQ(AsciiBild(c), Zeilen({"#######",
                                    "#ggggg#",
                                    "#g...g#",
                                    "#g...g#",
                                    "#ggggg#",
                                    "#######"}));
    // clang-format on
}

TEST(Clipping, ShapesReachingOverTheEdgesShowTheirVisiblePart) {
    TCanvas c(6, 5);
    Schwarz(c);
    c.Pen.Color = clRed;
    Ellipse(c, -5, 1, 5, 11);
    c.Pen.Color = clGreen;
    MoveTo(c, 3, -2);
    LineTo(c, 8, 3);
    // clang-format off
    EXPECT_EQ(AsciiBild(c), Zeilen({"#####g",
                                    "rr####",
                                    "..rr##",
                                    "...r##",
                                    "....r#"}));
    // clang-format on
}

TEST(Clipping, FarAwayCoordinatesCostOnlyTheVisiblePart) {
    // Rasterizing a billion invisible pixels would time the test out.
    TCanvas c(4, 4);
    Schwarz(c);
    Ellipse(c, -2000000000, -2000000000, 2000000000, 2000000000); // all inside: filled white
    MoveTo(c, -1000000000, -1000000000);
    LineTo(c, 3, 3);
    MoveTo(c, INT32_MIN, 0);
    LineTo(c, INT32_MAX, 0);
    c.Pen.Color = clRed;
    Rectangle(c, INT32_MIN, 2, INT32_MAX, INT32_MAX);
    // clang-format off
    EXPECT_EQ(AsciiBild(c), Zeilen({"####",
                                    ".#..",
                                    "rrrr",
                                    "...."}));
    // clang-format on
}

TEST(Clipping, ClippedLinesHaveTheSamePixelsAsUnclippedOnes) {
    // The same random strokes on a small canvas and, shifted, on a large one
    // that holds them whole: the small one must show a window of the large.
    std::mt19937 zufall(12345);
    std::uniform_int_distribution<std::int32_t> koordinate(-40, 60);
    for (int fall = 0; fall < 2000; ++fall) {
        TCanvas klein(20, 20), gross(200, 200);
        const std::int32_t x0 = koordinate(zufall), y0 = koordinate(zufall);
        const std::int32_t x1 = koordinate(zufall), y1 = koordinate(zufall);
        MoveTo(klein, x0, y0);
        LineTo(klein, x1, y1);
        MoveTo(gross, x0 + 80, y0 + 80);
        LineTo(gross, x1 + 80, y1 + 80);
        ASSERT_EQ(AsciiBild(klein), AsciiBild(gross, {80, 80, 100, 100}))
            << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
    }
}

TEST(Clipping, ClippedEllipsesHaveTheSamePixelsAsUnclippedOnes) {
    // As for lines: small discs whole on the large canvas, cut on the small.
    std::mt19937 zufall(54321);
    std::uniform_int_distribution<std::int32_t> ecke(-45, 60), groesse(1, 45);
    for (int fall = 0; fall < 1000; ++fall) {
        TCanvas klein(20, 20), gross(200, 200);
        Schwarz(klein);
        Schwarz(gross);
        const std::int32_t x = ecke(zufall), y = ecke(zufall);
        const std::int32_t w = groesse(zufall), h = groesse(zufall);
        klein.Pen.Color = gross.Pen.Color = clRed;
        Ellipse(klein, x, y, x + w, y + h);
        Ellipse(gross, x + 80, y + 80, x + w + 80, y + h + 80);
        ASSERT_EQ(AsciiBild(klein), AsciiBild(gross, {80, 80, 100, 100}))
            << "(" << x << "," << y << ") " << w << " x " << h;
    }
}

TEST(Clipping, ExcludedRectanglesAreNeverPaintedOver) {
    TCanvas c(10, 7);
    c.Ausschliessen({{3, 2, 7, 5}});
    Schwarz(c);
    c.Pen.Color = clRed;
    MoveTo(c, 0, 0);
    LineTo(c, 9, 6);
    c.Pen.Color = clGreen;
    Ellipse(c, 5, 1, 10, 6);
    // clang-format off
    EXPECT_EQ(AsciiBild(c), Zeilen({"r#########",
                                    "#rr###ggg#",
                                    "###......g",
                                    "###......g",
                                    "###......g",
                                    "######ggg#",
                                    "##########"}));
    // clang-format on
    // Inside the excluded rectangle nothing was drawn, not even the black.
    for (std::int32_t y = 2; y < 5; ++y)
        for (std::int32_t x = 3; x < 7; ++x)
            EXPECT_EQ(c.FarbeBei(x, y), clWhite) << x << "," << y;
}

TEST(Determinism, TheSameStrokesInWhiteRemoveEveryPixel) {
    std::mt19937 zufall(7);
    std::uniform_int_distribution<std::int32_t> koordinate(-20, 120);
    TCanvas c(100, 100);
    c.Ausschliessen({{40, 40, 60, 55}});
    std::vector<std::array<std::int32_t, 4>> striche;
    for (int i = 0; i < 300; ++i)
        striche.push_back(
            {koordinate(zufall), koordinate(zufall), koordinate(zufall), koordinate(zufall)});
    for (TColor farbe : {clGreen, clWhite}) {
        c.Pen.Color = farbe;
        for (auto [x0, y0, x1, y1] : striche) {
            MoveTo(c, x0, y0);
            LineTo(c, x1, y1);
            Ellipse(c, x1 - 5, y1 - 5, x1 + 5, y1 + 5);
        }
    }
    EXPECT_EQ(AsciiBild(c), AsciiBild(TCanvas(100, 100)));
}

} // namespace
} // namespace ifeld
