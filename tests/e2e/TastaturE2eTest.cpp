// SPDX-License-Identifier: GPL-3.0-or-later
// The real program worked with the keyboard alone, real X key events
// (xdotool) under a window manager: entries placed, carried and deleted, a
// menu command by F10 and the arrows, the scroll bar while paused.

#include "XSitzung.h"

using namespace e2e;

TEST(TastaturE2eTest, placeCarryDeleteAndTheMenuAndScrollBarByKeysAlone) {
    Sitzung s{true};
    ASSERT_TRUE(s.Bereit());
    s.Parken();
    // The keyboard pointer starts at the canvas's centre; the arrows move it
    // 10 pixels.
    const int x = s.Feld().w / 2, y = s.Feld().h / 2;
    s.Taste("Return");
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return Kreuz(b, x, y, Rot); }))
        << s.LetztesAblegen("quelle");
    s.Taste("Right");
    s.Taste("Right");
    s.Taste("shift+Return");
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return Kreuz(b, x + 20, y, Gruen); }))
        << s.LetztesAblegen("ziel");
    // Back to the source, picked up, carried up 20 pixels, dropped.
    for (const char* t : {"Next", "space", "Up", "Up", "space"})
        s.Taste(t);
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return Kreuz(b, x, y - 20, Rot) && b.Zaehlen(Um(x, y, 3), Rot) == 0;
    })) << s.LetztesAblegen("getragen");
    s.Taste("Delete");
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return b.Zaehlen(Um(x, y - 20, 6), Rot) == 0; }))
        << s.LetztesAblegen("geloescht");

    // F10, the second caption, its first item: "Anhalten zum Ändern ".
    for (const char* t : {"F10", "Right", "Down", "Return"})
        s.Taste(t);
    Rechteck leiste;
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        leiste = Umriss(b, {0, 0, 900, 80}, Bedienelement);
        return leiste.w > 300 && leiste.h > 8;
    })) << s.LetztesAblegen("anhalten");
    // The scroll bar has the focus: End takes it to 1000; then "Weiter".
    s.Taste("End");
    for (const char* t : {"F10", "Right", "Down", "Down", "Return"})
        s.Taste(t);
    // The grid at the new spacing, away from the keyboard pointer's mark.
    std::string abweichung;
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return (abweichung = GitterAbweichungen(b, {1, 1, x - 30, s.Feld().h - 1}, 1000)).empty();
    })) << abweichung
        << "; " << s.LetztesAblegen("weiter");
}
