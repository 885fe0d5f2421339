// SPDX-License-Identifier: GPL-3.0-or-later
// Starting where there is no usable display: the program says why in one
// line and ends with status 1; where it can run, it runs.

#include "XSitzung.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace e2e;
namespace fs = std::filesystem;

namespace {

// A display number nobody serves: no socket, no lock file.
std::string FreieAnzeige() {
    for (int n = 900; n < 1000; ++n) {
        const std::string z = std::to_string(n);
        if (!fs::exists("/tmp/.X11-unix/X" + z) && !fs::exists("/tmp/.X" + z + "-lock"))
            return ":" + z;
    }
    throw std::runtime_error("no free display number");
}

std::string Lesen(const fs::path& datei) {
    std::ifstream f(datei);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// One line with the program's name in front and the reason in it.
::testing::AssertionResult EineZeile(const std::string& ausgabe, const std::string& grund) {
    if (!ausgabe.starts_with("interferenzfeld: ") || ausgabe.find('\n') + 1 != ausgabe.size() ||
        ausgabe.find(grund) == std::string::npos)
        return ::testing::AssertionFailure()
               << "expected one line 'interferenzfeld: ...' with '" << grund << "', got:\n"
               << ausgabe;
    return ::testing::AssertionSuccess();
}

} // namespace

struct OhneAnzeige {
    const char* name;
    std::vector<std::string> umgebung; // DISPLAY=@ stands for a free display
    const char* grund;
    friend void PrintTo(const OhneAnzeige& o, std::ostream* s) { *s << o.name; }
};

class OhneAnzeigeTest : public ::testing::TestWithParam<OhneAnzeige> {};

TEST_P(OhneAnzeigeTest, endsWithOneLineAndStatusOne) {
    std::vector<std::string> dazu = GetParam().umgebung;
    std::string grund = GetParam().grund;
    for (std::string& e : dazu)
        if (e == "DISPLAY=@") {
            e = "DISPLAY=" + FreieAnzeige();
            grund += e.substr(8) + "\"";
        }
    TempVerzeichnis t;
    Prozess p({IFELD_PROGRAMM}, Umgebung(dazu), t.Pfad() / "ausgabe");
    EXPECT_EQ(p.Warten(30s), std::optional<int>(1));
    EXPECT_TRUE(EineZeile(Lesen(t.Pfad() / "ausgabe"), grund));
}

INSTANTIATE_TEST_SUITE_P(
    E2e, OhneAnzeigeTest,
    ::testing::Values(OhneAnzeige{"unsetDisplay", {}, "DISPLAY ist nicht gesetzt"},
                      OhneAnzeige{"unsetDisplayWithXcbNamed",
                                  {"QT_QPA_PLATFORM=xcb"},
                                  "DISPLAY ist nicht gesetzt"},
                      OhneAnzeige{"noServer", {"DISPLAY=@"}, "keine Anzeige unter DISPLAY=\""},
                      OhneAnzeige{"malformedDisplay",
                                  {"DISPLAY=kaputt"},
                                  "DISPLAY=\"kaputt\" ist kein Anzeigename"},
                      // In a Wayland session Qt tries Wayland, then X.
                      OhneAnzeige{"noCompositorAndNoDisplay",
                                  {"WAYLAND_DISPLAY=ifeld-nirgends", "XDG_RUNTIME_DIR=/tmp"},
                                  "kein Wayland-Compositor unter \"/tmp/ifeld-nirgends\" "
                                  "erreichbar; keine Anzeige: DISPLAY ist nicht gesetzt"},
                      OhneAnzeige{"waylandSessionWithoutRuntimeDirectory",
                                  {"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR="},
                                  "WAYLAND_DISPLAY=\"wayland-0\" braucht XDG_RUNTIME_DIR"},
                      OhneAnzeige{"waylandNamedWithoutCompositor",
                                  {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=/tmp",
                                   "WAYLAND_DISPLAY=ifeld-nirgends"},
                                  "kein Wayland-Compositor unter \"/tmp/ifeld-nirgends\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A platform Qt cannot start although nothing foresaw it: the program's line
// last, status 1, no abort.
TEST(AnderePlattformTest, aPlatformQtCannotStartEndsWithTheProgramsLine) {
    TempVerzeichnis t;
    Prozess p({IFELD_PROGRAMM}, Umgebung({"QT_QPA_PLATFORM=ifeld-nirgends"}), t.Pfad() / "ausgabe");
    EXPECT_EQ(p.Warten(30s), std::optional<int>(1));
    const std::string ausgabe = Lesen(t.Pfad() / "ausgabe");
    EXPECT_TRUE(ausgabe.ends_with(
        "interferenzfeld: keine Anzeige: keine Plattform von Qt ließ sich starten\n"))
        << ausgabe;
}

// Another platform named explicitly is Qt's business, even without a display.
TEST(AnderePlattformTest, offscreenWithoutDisplayRuns) {
    TempVerzeichnis t;
    Prozess p({IFELD_PROGRAMM}, Umgebung({"QT_QPA_PLATFORM=offscreen"}), t.Pfad() / "ausgabe");
    EXPECT_EQ(p.Warten(3s), std::nullopt) << Lesen(t.Pfad() / "ausgabe");
    EXPECT_EQ(Lesen(t.Pfad() / "ausgabe").find("keine Anzeige"), std::string::npos);
}

// 8 bits a pixel give a palette (PseudoColor): Qt's painters cannot start on
// it, and the window would stay black.
TEST(PaletteTest, anEightBitPaletteScreenIsRefusedWithOneLine) {
    Sitzung s(Aufbau{.server = {.tiefe = 8}});
    EXPECT_EQ(s.Ende(30s), std::optional<int>(1));
    EXPECT_TRUE(EineZeile(s.Ausgabe(), "8 Bit Farbtiefe (PseudoColor)"));
}

class FarbtiefeTest : public ::testing::TestWithParam<int> {};

// Fewer bits than the canvas has, or more, in direct colour: Qt draws there.
TEST_P(FarbtiefeTest, aTrueColourScreenOfThisDepthShowsTheWindow) {
    Sitzung s(Aufbau{.server = {.tiefe = GetParam()}});
    const auto ende = std::chrono::steady_clock::now() + 30s;
    while (s.Fenster("Interferenzfeld").empty() && std::chrono::steady_clock::now() < ende &&
           !s.Ende(0ms))
        std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(s.Fenster("Interferenzfeld").empty()) << s.Ausgabe();
    EXPECT_EQ(s.Ende(0ms), std::nullopt) << s.Ausgabe();
}

INSTANTIATE_TEST_SUITE_P(E2e, FarbtiefeTest, ::testing::Values(16, 30),
                         [](const auto& info) { return "depth" + std::to_string(info.param); });
