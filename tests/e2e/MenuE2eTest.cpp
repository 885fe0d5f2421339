// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands through real clicks on the menu bar and its submenus.

#include "XSitzung.h"

#include <thread>

using namespace e2e;

namespace {

// Menu bar captions and their submenu items, as they stand on the screen.
enum Titel { tNeu, tWellenlaenge, tGitter, tInfo, tBeenden };
enum Wellenlaenge { wAnhalten, wWeiter };
enum Gitter { gEin, gAus };

} // namespace

class MenuE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s.Bereit());
        ganz = {0, 0, s.Feld().w, s.Feld().h};
        ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
            return GitterAbweichungen(b, ganz, 100).empty();
        })) << s.LetztesAblegen("gitter");
    }
    Sitzung s;
    Rechteck ganz;
};

struct Skalierung {
    const char* name;
    int seitenklicks; // clicks into the trough right of the thumb
    int pfeilklicks;  // clicks on the right arrow
    int lambda;
    friend void PrintTo(const Skalierung& s, std::ostream* o) { *o << s.name; }
};

class WellenlaengeE2eTest : public MenuE2eTest, public ::testing::WithParamInterface<Skalierung> {};

TEST_P(WellenlaengeE2eTest, pauseFreezesShowsTheScrollBarAndWeiterDrawsTheNewSpacing) {
    const Skalierung& p = GetParam();
    s.Klicken(1600, 900, 1); // a turning phasor, away from the grid check below
    ASSERT_TRUE(s.WartenBis([](const Bild& b) { return Kreuz(b, 1600, 900, Rot); }));
    ASSERT_TRUE(s.Menu(tWellenlaenge, 2, wAnhalten));

    Rechteck leiste;
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        leiste = Umriss(b, {0, 0, 900, 80}, Bedienelement);
        return leiste.w > 300 && leiste.h > 8;
    })) << s.LetztesAblegen("anhalten");
    EXPECT_LT(leiste.h, 60);
    // Frozen: the phasor stays where it was.
    s.Parken();
    EXPECT_FALSE(s.Aendert(Um(1600, 900, 32), 600ms)) << s.LetztesAblegen("anhalten");

    const int y = s.Feld().y + leiste.y + leiste.h / 2;
    for (int i = 0; i < p.seitenklicks; ++i)
        s.Xdotool({"mousemove", std::to_string(s.Feld().x + leiste.Rechts() - leiste.h * 2),
                   std::to_string(y), "mousedown", "1", "mouseup", "1"});
    for (int i = 0; i < p.pfeilklicks; ++i)
        s.Xdotool({"mousemove", std::to_string(s.Feld().x + leiste.Rechts() - leiste.h / 3),
                   std::to_string(y), "mousedown", "1", "mouseup", "1"});
    ASSERT_TRUE(s.Menu(tWellenlaenge, 2, wWeiter));
    s.Parken();

    // Cleared (row and column 0 keep the clearing outline), the scroll bar
    // gone, the grid at the new spacing.
    const Rechteck pruefen{1, 1, 1400, s.Feld().h - 1};
    std::string abweichung;
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return (abweichung = GitterAbweichungen(b, pruefen, p.lambda)).empty();
    })) << abweichung
        << "; " << s.LetztesAblegen("weiter");
    EXPECT_TRUE(s.Aendert(Um(1600, 900, 32)));
}

INSTANTIATE_TEST_SUITE_P(E2e, WellenlaengeE2eTest,
                         ::testing::Values(Skalierung{"threePageSteps", 3, 0, 400},
                                           Skalierung{"oneLineStep", 0, 1, 101}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuE2eTest, ausWipesTheGridAndEInBringsItBack) {
    ASSERT_TRUE(s.Menu(tGitter, 2, gAus));
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return b.Zaehlen(ganz, Silber) == 0; }))
        << s.LetztesAblegen("aus");
    ASSERT_TRUE(s.Menu(tGitter, 2, gEin));
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return GitterAbweichungen(b, ganz, 100).empty();
    })) << s.LetztesAblegen("ein");
}

TEST_F(MenuE2eTest, infoShowsTheMemoAndAClickOnItHidesIt) {
    ASSERT_TRUE(s.Menu(tInfo));
    Rechteck memo;
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        memo = Umriss(b, ganz, Bedienelement);
        return memo.w > 200 && memo.h > 200 && b.Zaehlen(memo, Tinte) > 500; // its lines of text
    })) << s.LetztesAblegen("info");
    EXPECT_LT(memo.w, 900);
    EXPECT_LT(memo.h, 800);

    s.Klicken(memo.x + memo.w / 2, memo.y + memo.h - 10, 1);
    s.Parken();
    // Hidden, and the animation, never stopped, draws the grid where it was.
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return GitterAbweichungen(b, ganz, 100).empty();
    })) << s.LetztesAblegen("memo");
}

TEST_F(MenuE2eTest, aMenuClosingOverTheEntriesLeavesThemShowing) {
    const auto titel = s.Titel(s.Foto());
    ASSERT_GT(titel.size(), static_cast<std::size_t>(tGitter));
    // The target's cross lies under the "Gitter" menu once it opens (its two
    // items reach 43 pixels down the field), below the scroll bar of the pause.
    const int x = titel[tGitter].Mitte() - s.Feld().x, y = 34;
    s.Klicken(x, y, 3);
    s.Klicken(x + 20, y + 200, 1);
    s.Parken();
    Bild gesehen;
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        gesehen = b;
        return Kreuz(b, x, y, Gruen) && Kreuz(b, x + 20, y + 200, Rot);
    })) << s.LetztesAblegen("ziel");
    // A tick may draw the entries before the program has handled the last
    // release, whose erasing pass would then be the paused picture: wait for
    // later ticks (the phasor has turned on twice) before pausing.
    const Rechteck zeiger = Um(x + 20, y + 200, 30);
    for (int mal = 0; mal < 2; ++mal)
        ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
            bool gedreht = false;
            for (int j = zeiger.y; j < zeiger.Unten() && !gedreht; ++j)
                for (int i = zeiger.x; i < zeiger.Rechts() && !gedreht; ++i)
                    gedreht = b(i, j) != gesehen(i, j);
            if (!gedreht || !Kreuz(b, x, y, Gruen) || !Kreuz(b, x + 20, y + 200, Rot)) return false;
            gesehen = b;
            return true;
        })) << s.LetztesAblegen("weiter");
    // Paused, so that no pass draws them again after a menu has gone. The
    // paused picture is the reference: at some angles the last pass's erasing
    // stroke has cut a pixel out of a cross.
    ASSERT_TRUE(s.Menu(tWellenlaenge, 2, wAnhalten));
    s.Parken();
    Bild angehalten = s.Foto();
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        std::this_thread::sleep_for(100ms); // ten ticks, were the timer still running
        const Bild spaeter = s.Foto();
        const bool steht = Abweichend(b, spaeter, ganz) == 0;
        angehalten = spaeter;
        return steht && b.Zaehlen(Um(x, y, 12), Gruen) > 15 &&
               b.Zaehlen(Um(x + 20, y + 200, 12), Rot) > 15;
    })) << s.LetztesAblegen("angehalten");

    ASSERT_TRUE(s.Menu(tGitter));
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) { return b.Zaehlen(Um(x, y, 5), Gruen) == 0; }))
        << s.LetztesAblegen("offen");
    s.Taste("Escape");
    int abweichend = 0;
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return (abweichend = Abweichend(b, angehalten, ganz)) == 0;
    })) << abweichend
        << " field pixels differ from the paused picture; " << s.LetztesAblegen("zu");
}

TEST_F(MenuE2eTest, theMemoStaysWholeBesideAChainThatTurnsAtItsEdge) {
    // The target's chain sweeps the tiles along the memo's right edge.
    s.Klicken(700, 200, 1);
    s.Klicken(380, 200, 3);
    ASSERT_TRUE(s.Menu(tInfo));
    s.Parken();
    Rechteck memo;
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        memo = Umriss(b, {0, 0, 600, 600}, Bedienelement);
        return memo.w > 200 && memo.h > 200 && b.Zaehlen(memo, Tinte) > 500;
    })) << s.LetztesAblegen("info");
    ASSERT_GT(memo.Rechts(), 352) << "the edge must share tiles with the chain";
    ASSERT_LT(memo.Rechts(), 380);
    // Its frame's right column, frame after frame.
    const Rechteck rand{memo.Rechts() - 1, memo.y + 1, 1, memo.h - 2};
    for (int i = 0; i < 8; ++i) {
        const Bild b = s.Foto();
        ASSERT_EQ(b.Zaehlen(rand, [](Rgb c) { return !Bedienelement(c); }), 0) << "frame " << i;
        std::this_thread::sleep_for(150ms);
    }
    EXPECT_TRUE(s.Aendert({memo.Rechts(), 170, 40, 60})); // the chain goes on turning
}

TEST_F(MenuE2eTest, neuStartenClearsAllEntries) {
    s.Klicken(300, 200, 1);
    s.Klicken(500, 300, 3);
    ASSERT_TRUE(s.WartenBis(
        [](const Bild& b) { return Kreuz(b, 300, 200, Rot) && Kreuz(b, 500, 300, Gruen); }));
    ASSERT_TRUE(s.Menu(tNeu));
    s.Parken();
    // The clearing rectangle's outline may stay in the outer rows and columns.
    const Rechteck innen{1, 1, s.Feld().w - 2, s.Feld().h - 2};
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return GitterAbweichungen(b, innen, 100).empty();
    })) << s.LetztesAblegen("neu");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(GitterAbweichungen(s.Foto(), innen, 100), "");
}
