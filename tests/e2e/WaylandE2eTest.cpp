// SPDX-License-Identifier: GPL-3.0-or-later
// The real program inside Weston: as a Wayland client at scales 1 and 2, and
// as an X client of Weston's Xwayland. Weston maximizes the window to the
// screen below its panel; nothing may contradict that state (Weston would
// end the connection) or leave it.

#include "XSitzung.h"

#include <filesystem>
#include <fstream>
#include <thread>

using namespace e2e;

namespace {

struct Art {
    const char* name;
    Anzeige anzeige;
    int skala;
    friend void PrintTo(const Art& a, std::ostream* s) { *s << a.name; }
};

} // namespace

class WestonTest : public ::testing::TestWithParam<Art> {
protected:
    Aufbau Start() const {
        return {.anzeige = GetParam().anzeige, .westonSkala = GetParam().skala};
    }
};

TEST_P(WestonTest, theWindowComesUpMaximizedAndStaysSoWithAnExactGrid) {
    Sitzung s(Start());
    ASSERT_TRUE(s.Bereit()) << s.Ausgabe();
    // The screen's width less the window's border; its height less the panel,
    // the title and the menu bar.
    EXPECT_GE(s.Feld().w, 1880);
    EXPECT_GE(s.Feld().h, 850);
    EXPECT_GE(s.Feld().Unten(), 1080 - 12);
    const Rechteck feld = s.Feld();
    s.Parken();
    std::this_thread::sleep_for(2s);
    ASSERT_EQ(s.Ende(0ms), std::nullopt) << s.Ausgabe();
    ASSERT_TRUE(s.Bereit()) << s.Ausgabe();
    EXPECT_EQ(s.Feld().x, feld.x);
    EXPECT_EQ(s.Feld().y, feld.y);
    EXPECT_EQ(s.Feld().w, feld.w);
    EXPECT_EQ(s.Feld().h, feld.h);
    // Each field pixel a block of k × k device pixels, k the scale: grid lines
    // k pixels wide at k (25 + 100 i), nothing blurred between them, over the
    // whole field (through Xwayland the frame may be measured while its
    // manager still resizes it).
    std::string abweichung;
    const int k = GetParam().anzeige == Anzeige::Wayland ? GetParam().skala : 1;
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return (abweichung = GitterAbweichungen(b, {0, 0, s.Feld().w, s.Feld().h}, 100, k)).empty();
    })) << abweichung
        << "; " << s.LetztesAblegen("gitter");
}

INSTANTIATE_TEST_SUITE_P(E2e, WestonTest,
                         ::testing::Values(Art{"wayland", Anzeige::Wayland, 1},
                                           Art{"waylandScale2", Anzeige::Wayland, 2},
                                           Art{"xwayland", Anzeige::Xwayland, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clicks at odd and even device pixels: at scale 2 the compositor reports
// half logical pixels, and the entry must land in the field pixel under the
// pointer, a block of 2 × 2 device pixels. (Not through Xwayland: on this
// nested compositor its pointer misses motions under load, so that presses
// land at a stale place.)
class WaylandKlickTest : public WestonTest {};

TEST_P(WaylandKlickTest, entriesLandInTheFieldPixelUnderThePointer) {
    Sitzung s(Start());
    ASSERT_TRUE(s.Bereit()) << s.Ausgabe();
    const std::pair<int, int> orte[] = {{401, 301}, {600, 400}, {803, 250}, {250, 555}};
    // The pointer enters the window first: the compositor tells the client.
    s.Bewegen(100, 100);
    std::this_thread::sleep_for(500ms);
    for (const auto& [x, y] : orte)
        s.Klicken(x, y, 1);
    s.Parken();
    const int k = GetParam().skala;
    for (const auto& [x, y] : orte)
        EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return KreuzIn(b, x / k, y / k, k, Rot); }))
            << "no source at " << x << ", " << y << "; " << s.LetztesAblegen("quelle");
    EXPECT_EQ(s.Ende(0ms), std::nullopt) << s.Ausgabe();
}

INSTANTIATE_TEST_SUITE_P(E2e, WaylandKlickTest,
                         ::testing::Values(Art{"wayland", Anzeige::Wayland, 1},
                                           Art{"waylandScale2", Anzeige::Wayland, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- without Qt's Wayland plugin ----

namespace {

// The program's command line to run it as on a desktop without Qt's Wayland
// plugin: in a mount namespace of its own (needs root) whose Qt platforms
// folder is a copy without it.
std::vector<std::string> OhneWaylandModul(const TempVerzeichnis& t) {
    namespace fs = std::filesystem;
    const fs::path plattformen = fs::path(IFELD_QT_PLUGINS) / "platforms";
    const fs::path kopie = t.Pfad() / "platforms";
    if (fs::create_directory(kopie))
        for (const auto& e : fs::directory_iterator(plattformen))
            if (!e.path().filename().string().starts_with("libqwayland"))
                fs::copy(e.path(), kopie / e.path().filename());
    return {"unshare",
            "--mount",
            "sh",
            "-c",
            R"(mount --bind "$1" "$2" && shift 2 && exec "$@")",
            "sh",
            kopie.string(),
            plattformen.string(),
            IFELD_PROGRAMM};
}

std::string Lesen(const std::filesystem::path& datei) {
    std::ifstream f(datei);
    return {std::istreambuf_iterator<char>(f), {}};
}

} // namespace

// With an X display beside the compositor Qt goes on to X; without one the
// program says what is missing.
TEST(OhneWaylandModulTest, xIsUsedWhereThereIsOneElseOneLineNamesThePackage) {
    TempVerzeichnis t;
    Xvfb x;
    Weston w(x, t.Pfad(), 1, false);
    {
        Prozess p(OhneWaylandModul(t), w.Umgebung({"DISPLAY=" + x.Display()}), t.Pfad() / "mit-x");
        const auto ende = std::chrono::steady_clock::now() + 30s;
        std::string fenster;
        while (fenster.empty() && std::chrono::steady_clock::now() < ende && !p.Warten(0ms)) {
            std::this_thread::sleep_for(100ms);
            fenster = Aufrufen({"xdotool", "search", "--name", "^Interferenzfeld$"}, x.Umgebung())
                          .ausgabe;
        }
        EXPECT_FALSE(fenster.empty()) << Lesen(t.Pfad() / "mit-x");
    }
    Prozess p(OhneWaylandModul(t), w.Umgebung(), t.Pfad() / "ohne-x");
    EXPECT_EQ(p.Warten(30s), std::optional<int>(1));
    EXPECT_EQ(Lesen(t.Pfad() / "ohne-x"),
              "interferenzfeld: keine Anzeige: Qts Wayland-Modul ist nicht installiert (Paket "
              "qt6-wayland); keine Anzeige: DISPLAY ist nicht gesetzt\n");
}
