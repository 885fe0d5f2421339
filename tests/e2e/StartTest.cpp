// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up picture, menu bar and quitting of the real program.

#include "XSitzung.h"

using namespace e2e;

class StartTest : public ::testing::TestWithParam<bool> {};

// Without a window manager no activation comes and the program fills the
// screen on its own; with one, the window is maximized and activated.
TEST_P(StartTest, whiteFieldWithTheSilverGridAndTheMenuBar) {
    Sitzung s{GetParam()};
    ASSERT_TRUE(s.Bereit());
    const Rechteck feld{0, 0, s.Feld().w, s.Feld().h};
    std::string abweichung;
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return (abweichung = GitterAbweichungen(b, feld, 100)).empty();
    })) << abweichung
        << "; " << s.LetztesAblegen("start");
    EXPECT_GE(s.Feld().w, 1800);
    EXPECT_GE(s.Feld().h, 900);

    // Five captions, their widths in the order of their texts' lengths:
    // "Neu starten", "andere Wellenlänge", "Gitter", "Info", "Beenden".
    const auto titel = s.Titel(s.Letztes());
    ASSERT_EQ(titel.size(), 5u) << s.LetztesAblegen("leiste");
    const auto breite = [&](int i) { return titel[static_cast<std::size_t>(i)].Laenge(); };
    EXPECT_GT(breite(1), breite(0));
    EXPECT_GT(breite(0), breite(4));
    EXPECT_GT(breite(4), breite(2));
    EXPECT_GT(breite(2), breite(3));
    EXPECT_LT(titel.back().ende - s.Menuleiste().x, 600);
}

INSTANTIATE_TEST_SUITE_P(E2e, StartTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "withOpenbox" : "bareXvfb"; });

TEST(QuitTest, aufhoerenEndsTheProgramWithExitCodeZero) {
    Sitzung s;
    ASSERT_TRUE(s.Bereit());
    ASSERT_TRUE(s.Menu(4, 1, 0));
    EXPECT_EQ(s.Ende(10s), std::optional<int>(0));
}
