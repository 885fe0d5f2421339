// SPDX-License-Identifier: GPL-3.0-or-later
// Placing, dragging and deleting with the real mouse; the full table's
// message box.

#include "XSitzung.h"

#include <cmath>
#include <thread>

using namespace e2e;

namespace {

// Pixels of the colour further than the cross reaches from (x, y): a phasor,
// a chain link, a tip disc.
int Weiter(const Bild& b, int x, int y, Rgb farbe) {
    int n = 0;
    for (int dy = -40; dy <= 40; ++dy)
        for (int dx = -40; dx <= 40; ++dx)
            if (std::hypot(dx, dy) >= 8 && b(x + dx, y + dy) == farbe) ++n;
    return n;
}

} // namespace

class MausE2eTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(s.Bereit()); }

    Sitzung s;
};

TEST_F(MausE2eTest, leftClickPlacesARedSourceAndRightClickAGreenTargetWithItsChain) {
    s.Klicken(300, 200, 1);
    s.Klicken(500, 300, 3);
    s.Parken();
    EXPECT_TRUE(s.WartenBis([](const Bild& b) {
        return Kreuz(b, 300, 200, Rot) && Weiter(b, 300, 200, Rot) > 20 &&
               Kreuz(b, 500, 300, Gruen) && Weiter(b, 500, 300, Gruen) > 20;
    })) << s.LetztesAblegen("setzen");
    // The target's chain has one link per source; it turns with the phase.
    EXPECT_TRUE(s.Aendert(Um(500, 300, 32)));
}

TEST_F(MausE2eTest, aDragMovesTheSourceAndLeavesNothingBehind) {
    s.Klicken(300, 200, 1);
    ASSERT_TRUE(s.WartenBis([](const Bild& b) { return Kreuz(b, 300, 200, Rot); }))
        << s.LetztesAblegen("ziehen");
    s.Bewegen(302, 201); // marks the source
    s.Druecken(1);
    for (int i = 1; i <= 8; ++i)
        s.Bewegen(302 + 50 * i, 201 + 35 * i);
    s.Bewegen(700, 480);
    s.Loslassen(1);
    s.Parken();
    EXPECT_TRUE(s.WartenBis([](const Bild& b) {
        return Kreuz(b, 700, 480, Rot) && b.Zaehlen(Um(300, 200, 32), Rot) == 0 &&
               b.Zaehlen(Um(500, 340, 32), Rot) == 0;
    })) << s.LetztesAblegen("ziehen");
}

TEST_F(MausE2eTest, aRightClickOnAnEntryRemovesIt) {
    s.Klicken(300, 200, 1);
    s.Klicken(500, 300, 3);
    ASSERT_TRUE(s.WartenBis([](const Bild& b) {
        return Kreuz(b, 300, 200, Rot) && Kreuz(b, 500, 300, Gruen);
    })) << s.LetztesAblegen("loeschen");
    s.Klicken(502, 301, 3); // within the target's 5 pixels
    s.Parken();
    EXPECT_TRUE(s.WartenBis([](const Bild& b) { return b.Zaehlen(Um(500, 300, 40), Gruen) == 0; }))
        << s.LetztesAblegen("loeschen");
    // Gone for good, not just erased until the next pass; the source stays.
    std::this_thread::sleep_for(300ms);
    const Bild b = s.Foto();
    EXPECT_EQ(b.Zaehlen(Um(500, 300, 40), Gruen), 0);
    EXPECT_GT(b.Zaehlen(Um(300, 200, 30), Rot), 10);
}

// Without a window manager: under Openbox on Xvfb, Qt leaves the content of
// any dialog unpainted (a bare QMessageBox test program shows the same). Qt
// hands the modal box the keyboard focus itself.
TEST_F(MausE2eTest, theHundredAndFirstPlacementShowsTheMessageAndEnterClosesIt) {
    // 100 entries 40 pixels apart, every third a source; one click at a time
    // (under Openbox a burst of synthetic clicks loses some).
    for (int i = 0; i < 100; ++i)
        s.Klicken(100 + (i % 10) * 40, 100 + (i / 10) * 40, i % 3 ? 3 : 1);
    s.Parken();
    // The last source, drawn last in every pass, shows on top of the chains.
    ASSERT_TRUE(s.WartenBis([](const Bild& b) { return b.Zaehlen(Um(460, 460, 3), Rot) > 4; }))
        << s.LetztesAblegen("voll");
    ASSERT_EQ(s.Fenster("Interferenzfeld").size(), 1u);

    s.Klicken(1400, 800, 1);
    // The box: a second top-level window captioned with the program's name,
    // centred on the screen, with one line of text over one button.
    std::vector<std::pair<std::string, Rechteck>> fenster;
    const auto start = std::chrono::steady_clock::now();
    while ((fenster = s.Fenster("Interferenzfeld")).size() < 2 &&
           std::chrono::steady_clock::now() - start < 10s)
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(fenster.size(), 2u) << "no message box";
    const Rechteck box =
        fenster[0].second.w < fenster[1].second.w ? fenster[0].second : fenster[1].second;
    EXPECT_LT(box.w, 500);
    EXPECT_LT(box.h, 250);
    EXPECT_NEAR(box.x + box.w / 2, s.Letztes().Breite() / 2, 40);
    EXPECT_NEAR(box.y + box.h / 2, s.Letztes().Hoehe() / 2, 40);
    std::vector<Spanne> zeilen;
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        return (zeilen = Tintenlaeufe(b, box, false, 6)).size() == 2;
    })) << zeilen.size()
        << " lines of text; " << s.LetztesAblegen("meldung");
    const Bild& b = s.Letztes();
    const auto text =
        Tintenlaeufe(b, {box.x, zeilen[0].anfang, box.w, zeilen[0].Laenge()}, true, 20);
    const auto knopf =
        Tintenlaeufe(b, {box.x, zeilen[1].anfang, box.w, zeilen[1].Laenge()}, true, 20);
    EXPECT_GT(text.back().ende - text.front().anfang,
              2 * (knopf.back().ende - knopf.front().anfang));
    // Ticks go on while the box waits.
    EXPECT_TRUE(s.Aendert(Um(100, 100, 30)));

    s.Taste("Return");
    EXPECT_TRUE(s.WartenBis([&](const Bild&) { return s.Fenster("Interferenzfeld").size() == 1; }))
        << "Enter did not close the box";
    EXPECT_TRUE(s.Aendert(Um(100, 100, 30)));
    // The refused placement left nothing.
    const Bild danach = s.Foto();
    EXPECT_EQ(danach.Zaehlen(Um(1400, 800, 40), Rot), 0);
}
