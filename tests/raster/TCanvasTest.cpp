// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/TCanvas.h"
#include "raster/Zeichenbefehle.h"
#include "support/AsciiBild.h"
#include "support/Baender.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <random>

namespace ifeld {
namespace {

TEST(Pixel, TColorBecomesRgb32) {
    EXPECT_EQ(PixelAus(clRed), 0xFFFF0000u);
    EXPECT_EQ(PixelAus(clGreen), 0xFF008000u);
    EXPECT_EQ(PixelAus(0x00332211), 0xFF112233u);
    EXPECT_EQ(FarbeAus(PixelAus(0x00332211)), 0x00332211u);
}

// The browser's layout: the bytes R, G, B, A in memory, whatever the word.
TEST(Pixel, TColorBecomesRgbaBytes) {
    for (const TColor farbe : {clRed, clGreen, TColor{0x00332211}}) {
        const std::uint32_t p = PixelAus(farbe, TPixelfolge::Rgba);
        std::array<std::uint8_t, 4> bytes{};
        std::memcpy(bytes.data(), &p, 4);
        EXPECT_EQ(bytes,
                  (std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(farbe),
                                               static_cast<std::uint8_t>(farbe >> 8),
                                               static_cast<std::uint8_t>(farbe >> 16), 255}));
        EXPECT_EQ(FarbeAus(p, TPixelfolge::Rgba), farbe);
    }
}

// A canvas laid out anew keeps its picture, damages all, and draws on in the
// new layout: the same picture as one drawn in it from the start.
TEST(Pixel, ALayoutChangeKeepsThePicture) {
    const auto malen = [](TCanvas& c, TColor farbe) {
        c.Pen.Color = farbe;
        MoveTo(c, 3, 4);
        LineTo(c, 37, 21);
        Ellipse(c, 10, 10, 22, 20);
    };
    TCanvas c(40, 30), frisch(40, 30);
    frisch.FolgeSetzen(TPixelfolge::Rgba);
    malen(c, clRed);
    malen(frisch, clRed);
    c.SchadenNehmen();
    c.FolgeSetzen(TPixelfolge::Rgba);
    EXPECT_EQ(c.SchadenNehmen(), (std::vector<TRect>{{0, 0, 40, 30}}));
    malen(c, clGreen);
    malen(frisch, clGreen);
    EXPECT_EQ(c.Folge(), TPixelfolge::Rgba);
    EXPECT_EQ(std::memcmp(c.Daten(), frisch.Daten(), 40 * 30 * 4), 0);
    EXPECT_EQ(c.FarbeBei(3, 4), clGreen);
    EXPECT_EQ(c.FarbeBei(0, 0), clWhite);
}

// The expected rectangles below are written for these cells.
static_assert(TCanvas::KachelBreite == 8 && TCanvas::KachelHoehe == 16 && TCanvas::Luecke == 8);

TEST(Schaden, RecordsOnlyCellsWhosePixelsChanged) {
    TCanvas c(100, 70); // cells of 8 x 16: 13 x 5, the last ones partial
    c.SchadenNehmen();
    EXPECT_TRUE(c.Unversehrt());

    MoveTo(c, 1, 1);
    LineTo(c, 5, 5);
    EXPECT_EQ(c.SchadenNehmen(), (std::vector<TRect>{{0, 0, 8, 16}}));

    // White over white changes nothing.
    c.Pen.Color = clWhite;
    MoveTo(c, 0, 40);
    LineTo(c, 100, 40);
    Ellipse(c, 50, 50, 60, 60);
    EXPECT_TRUE(c.Unversehrt());
    EXPECT_TRUE(c.SchadenNehmen().empty());

    // The same black stroke again changes nothing either.
    c.Pen.Color = clBlack;
    MoveTo(c, 1, 1);
    LineTo(c, 5, 5);
    EXPECT_TRUE(c.Unversehrt());
}

TEST(Schaden, ALineIsDamagedWhicheverOfItsPixelsAloneChanged) {
    // The same short line over itself, with one of its pixels whitened
    // before: for every such pixel, first, middle or last, the redraw
    // damages the cells of the line's box and restores the pixel.
    TCanvas c(64, 64);
    MoveTo(c, 30, 20);
    LineTo(c, 50, 45); // over cells 3..6 across and 1..2 down
    std::vector<std::pair<std::int32_t, std::int32_t>> punkte;
    for (std::int32_t y = 0; y < 64; ++y)
        for (std::int32_t x = 0; x < 64; ++x)
            if (c.FarbeBei(x, y) == clBlack) punkte.emplace_back(x, y);
    ASSERT_EQ(punkte.size(), 25u);
    for (const auto& [x, y] : punkte) {
        c.Zeile(y)[x] = PixelAus(clWhite);
        c.SchadenNehmen();
        MoveTo(c, 30, 20);
        LineTo(c, 50, 45);
        EXPECT_EQ(c.SchadenNehmen(), (std::vector<TRect>{{24, 16, 56, 48}})) << x << "," << y;
        EXPECT_EQ(c.FarbeBei(x, y), clBlack) << x << "," << y;
    }
}

TEST(Schaden, MergesCellsIntoFewRectangles) {
    TCanvas c(100, 70);
    c.SchadenNehmen();
    MoveTo(c, 0, 40);
    LineTo(c, 100, 40); // a whole row of cells
    MoveTo(c, 40, 0);
    LineTo(c, 40, 70); // a whole column of cells
    EXPECT_EQ(c.SchadenNehmen(),
              (std::vector<TRect>{{40, 0, 48, 32}, {0, 32, 100, 48}, {40, 48, 48, 70}}));

    // Columns eight cells apart are rectangles of their own; closer ones
    // are presented together with the cells between.
    MoveTo(c, 90, 0);
    LineTo(c, 90, 70);
    MoveTo(c, 10, 0);
    LineTo(c, 10, 70);
    EXPECT_EQ(c.SchadenNehmen(), (std::vector<TRect>{{8, 0, 16, 70}, {88, 0, 96, 70}}));
    MoveTo(c, 70, 0);
    LineTo(c, 70, 70);
    MoveTo(c, 20, 0);
    LineTo(c, 20, 70);
    EXPECT_EQ(c.SchadenNehmen(), (std::vector<TRect>{{16, 0, 72, 70}}));
}

TEST(Schaden, LinesDamageTheCellsOfTheirPixelsAndNoOthers) {
    // Random lines of every length on white: each cell holding a drawn pixel
    // is damaged, and no cell beyond the box of the drawn pixels.
    constexpr std::int32_t KB = TCanvas::KachelBreite, KH = TCanvas::KachelHoehe;
    constexpr std::int32_t NX = 128 / KB, NY = 128 / KH;
    std::mt19937 zufall(99);
    std::uniform_int_distribution<std::int32_t> koordinate(-30, 160);
    for (int fall = 0; fall < 3000; ++fall) {
        TCanvas c(128, 128);
        c.SchadenNehmen();
        const std::int32_t x0 = koordinate(zufall), y0 = koordinate(zufall);
        const std::int32_t x1 = koordinate(zufall), y1 = koordinate(zufall);
        MoveTo(c, x0, y0);
        LineTo(c, x1, y1);
        std::array<std::array<bool, NX>, NY> gezeichnet{}, beschaedigt{};
        TRect kasten{128, 128, -1, -1};
        for (std::int32_t y = 0; y < 128; ++y)
            for (std::int32_t x = 0; x < 128; ++x)
                if (c.FarbeBei(x, y) != clWhite) {
                    gezeichnet[y / KH][x / KB] = true;
                    kasten = {std::min(kasten.Left, x), std::min(kasten.Top, y),
                              std::max(kasten.Right, x + 1), std::max(kasten.Bottom, y + 1)};
                }
        for (const TRect& r : c.SchadenNehmen())
            for (std::int32_t ty = r.Top / KH; ty < (r.Bottom + KH - 1) / KH; ++ty)
                for (std::int32_t tx = r.Left / KB; tx < (r.Right + KB - 1) / KB; ++tx)
                    beschaedigt[ty][tx] = true;
        for (std::int32_t ty = 0; ty < NY; ++ty)
            for (std::int32_t tx = 0; tx < NX; ++tx) {
                const bool imKasten = !kasten.Leer() && tx * KB < kasten.Right &&
                                      kasten.Left < tx * KB + KB && ty * KH < kasten.Bottom &&
                                      kasten.Top < ty * KH + KH;
                if (gezeichnet[ty][tx]) {
                    EXPECT_TRUE(beschaedigt[ty][tx]) << tx << "," << ty;
                }
                if (!imKasten) {
                    EXPECT_FALSE(beschaedigt[ty][tx]) << tx << "," << ty;
                }
            }
        ASSERT_FALSE(HasFailure()) << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
    }
}

TEST(Schaden, EllipsesDamageExactlyTheCellsWhosePixelsChanged) {
    // A red outline and a white fill on white: the changed pixels are the
    // red ones, and the cells holding them are all the damage recorded (as
    // the grid's mark sees it, before runs are joined for presenting).
    constexpr std::int32_t KB = TCanvas::KachelBreite, KH = TCanvas::KachelHoehe;
    constexpr std::int32_t NX = 128 / KB, NY = 128 / KH;
    std::mt19937 zufall(17);
    std::uniform_int_distribution<std::int32_t> ecke(-20, 120), groesse(1, 40);
    for (int fall = 0; fall < 2000; ++fall) {
        TCanvas c(128, 128);
        c.SchadenNehmen();
        c.MarkeSetzen({});
        const std::int32_t x = ecke(zufall), y = ecke(zufall);
        c.Pen.Color = clRed;
        Ellipse(c, x, y, x + groesse(zufall), y + groesse(zufall));
        std::array<std::array<bool, NX>, NY> rot{}, beschaedigt{};
        for (std::int32_t py = 0; py < 128; ++py)
            for (std::int32_t px = 0; px < 128; ++px)
                if (c.FarbeBei(px, py) == clRed) rot[py / KH][px / KB] = true;
        for (std::int32_t ty = 0; ty < NY; ++ty)
            for (std::int32_t tx = 0; tx < NX; ++tx)
                beschaedigt[ty][tx] = c.SeitMarkeGeaendert(tx, ty);
        ASSERT_EQ(beschaedigt, rot) << "case " << fall << " at (" << x << "," << y << ")";
    }
}

TEST(Schaden, ExcludedPixelsAreNoDamage) {
    TCanvas c(64, 64);
    c.Ausschliessen({{0, 0, 32, 64}});
    c.SchadenNehmen();
    MoveTo(c, 0, 10);
    LineTo(c, 20, 10);
    EXPECT_TRUE(c.Unversehrt());
}

TEST(Groesse, KeepsWhatIsDrawnAndAddsWhite) {
    TCanvas c(4, 3);
    MoveTo(c, 0, 0);
    LineTo(c, 4, 0);
    c.Groesse(6, 2);
    EXPECT_EQ(c.FarbeBei(3, 0), clBlack);
    EXPECT_EQ(c.FarbeBei(4, 0), clWhite);
    EXPECT_EQ(c.FarbeBei(5, 1), clWhite);
    EXPECT_EQ(c.SchadenNehmen(), (std::vector<TRect>{{0, 0, 6, 2}}));
}

// Hands out blocks full of rubbish and keeps count of those not given back.
class Vorrat : public TPixelSpeicher {
public:
    bool Verweigern = false;
    std::map<std::uint32_t*, std::unique_ptr<std::uint32_t[]>> Ausgegeben;

    std::uint32_t* Anfordern(std::size_t n) override {
        if (Verweigern) return nullptr;
        auto block = std::make_unique<std::uint32_t[]>(n);
        std::fill_n(block.get(), n, 0x12345678u);
        std::uint32_t* p = block.get();
        Ausgegeben[p] = std::move(block);
        return p;
    }
    void Freigeben(std::uint32_t* pixel) override {
        ASSERT_EQ(Ausgegeben.erase(pixel), 1u) << "not given out or given back twice";
    }
};

TEST(Speicher, PixelsMoveUnchangedAndEveryBlockComesBack) {
    Vorrat vorrat;
    {
        TCanvas c(40, 30);
        c.Pen.Color = clRed;
        MoveTo(c, 3, 2);
        LineTo(c, 37, 25);
        c.SchadenNehmen();
        const std::string vorher = test::AsciiBild(c);

        c.Speicher(&vorrat);
        ASSERT_EQ(vorrat.Ausgegeben.size(), 1u);
        EXPECT_EQ(c.Daten(), vorrat.Ausgegeben.begin()->first);
        EXPECT_TRUE(c.ImSpeicher(&vorrat));
        EXPECT_EQ(test::AsciiBild(c), vorher);
        EXPECT_TRUE(c.SchadenNehmen().empty()); // nothing on screen changes

        // Drawing and resizing work there; the new area is white, not rubbish.
        LineTo(c, 37, 2);
        c.Groesse(50, 20);
        ASSERT_EQ(vorrat.Ausgegeben.size(), 1u);
        EXPECT_EQ(c.Daten(), vorrat.Ausgegeben.begin()->first);
        EXPECT_EQ(c.FarbeBei(37, 10), clRed);
        EXPECT_EQ(c.FarbeBei(45, 19), clWhite);
        EXPECT_EQ(c.FarbeBei(3, 2), clRed);

        const TCanvas kopie = c; // in memory of its own
        EXPECT_EQ(test::AsciiBild(kopie), test::AsciiBild(c));
        EXPECT_FALSE(kopie.ImSpeicher(&vorrat));

        const std::string dort = test::AsciiBild(c);
        c.Speicher(nullptr);
        EXPECT_TRUE(vorrat.Ausgegeben.empty());
        EXPECT_EQ(test::AsciiBild(c), dort);
        c.Speicher(&vorrat);
    }
    EXPECT_TRUE(vorrat.Ausgegeben.empty()); // the destroyed canvas gave its block back
}

TEST(Speicher, WithoutRoomThereTheCanvasKeepsItsOwn) {
    Vorrat vorrat;
    vorrat.Verweigern = true;
    TCanvas c(8, 4);
    MoveTo(c, 0, 1);
    LineTo(c, 8, 1);
    c.Speicher(&vorrat);
    EXPECT_FALSE(c.ImSpeicher(&vorrat));
    c.Groesse(9, 5);
    EXPECT_EQ(c.FarbeBei(7, 1), clBlack);
    EXPECT_EQ(c.FarbeBei(8, 1), clWhite);
    // Once there is room, the next try moves.
    vorrat.Verweigern = false;
    c.Speicher(&vorrat);
    EXPECT_TRUE(c.ImSpeicher(&vorrat));
    EXPECT_EQ(c.FarbeBei(7, 1), clBlack);
}

TEST(Mitschnitt, RecordsEveryStoreInOrder) {
    TCanvas c(10, 10);
    std::vector<TSpeicherung> spur;
    c.Mitschneiden(&spur);
    MoveTo(c, 2, 3);
    LineTo(c, 5, 3);
    MoveTo(c, 1, 1);
    LineTo(c, 1, 3);
    c.Mitschneiden(nullptr);
    LineTo(c, 9, 9);
    const std::uint32_t schwarz = PixelAus(clBlack);
    EXPECT_EQ(spur.size(), 5u);
    const std::uint32_t erwartet[] = {32, 33, 34, 11, 21};
    for (std::size_t i = 0; i < spur.size() && i < 5; ++i) {
        EXPECT_EQ(spur[i].Index, erwartet[i]);
        EXPECT_EQ(spur[i].Wert, schwarz);
    }
}

TEST(Mitschnitt, RecordingAndExclusionsSwitchedInAnyOrderBothStayInForce) {
    // Each command takes its direct way only while nothing is excluded and
    // nothing recorded: exclusions lifted during a recording leave it
    // recording, and a recording ended under exclusions leaves them in force.
    struct TBefehl {
        const char* Name;
        void (*Zeichnen)(TCanvas&);
    };
    const TBefehl befehle[] = {
        {"chain link",
         [](TCanvas& c) {
             MoveTo(c, 5, 5);
             LineTo(c, 20, 17);
         }},
        {"chain",
         [](TCanvas& c) {
             MoveTo(c, 5, 5);
             const TPoint punkte[] = {{12, 9}, {20, 4}, {30, 25}};
             PolylineTo(c, punkte);
         }},
        {"row",
         [](TCanvas& c) {
             MoveTo(c, 3, 10);
             LineTo(c, 35, 10);
         }},
        {"column",
         [](TCanvas& c) {
             MoveTo(c, 7, 0);
             LineTo(c, 7, 50);
         }},
        {"disc", [](TCanvas& c) { Ellipse(c, 8, 6, 20, 18); }},
        {"rectangle", [](TCanvas& c) { Rectangle(c, 2, 3, 30, 20); }},
    };
    const std::vector<TRect> ueberall{{0, 0, 40, 50}};
    for (const TBefehl& befehl : befehle) {
        TCanvas allein(40, 50);
        std::vector<TSpeicherung> erwartet;
        allein.Mitschneiden(&erwartet);
        befehl.Zeichnen(allein);
        ASSERT_FALSE(erwartet.empty()) << befehl.Name;

        TCanvas aufgehoben(40, 50);
        std::vector<TSpeicherung> spur;
        aufgehoben.Ausschliessen(ueberall);
        aufgehoben.Mitschneiden(&spur);
        aufgehoben.Ausschliessen({});
        befehl.Zeichnen(aufgehoben);
        EXPECT_EQ(spur, erwartet) << befehl.Name;

        TCanvas beendet(40, 50);
        beendet.Ausschliessen(ueberall);
        beendet.Mitschneiden(&spur);
        beendet.Mitschneiden(nullptr);
        befehl.Zeichnen(beendet);
        EXPECT_EQ(test::AsciiBild(beendet), test::AsciiBild(TCanvas(40, 50))) << befehl.Name;
    }
}

TEST(Schaden, ComesInYXBandsAsARegionTakesThem) {
    std::mt19937 zufall(11);
    std::uniform_int_distribution<std::int32_t> koordinate(-20, 220);
    TCanvas c(200, 150);
    for (int runde = 0; runde < 200; ++runde) {
        c.Pen.Color = runde % 2 ? clRed : clWhite;
        for (int i = 0; i < 1 + runde % 7; ++i) {
            MoveTo(c, koordinate(zufall), koordinate(zufall));
            LineTo(c, koordinate(zufall), koordinate(zufall));
        }
        ASSERT_NO_FATAL_FAILURE(test::ErwarteBaender(c.SchadenNehmen()));
    }
}

} // namespace
} // namespace ifeld
