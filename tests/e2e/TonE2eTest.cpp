// SPDX-License-Identifier: GPL-3.0-or-later
// The tone heard: the real program on its own Xvfb server plays to a sound
// server of the test's own (PulseAudio with a null sink, in a runtime
// directory of its own), whose output is recorded (parec on the sink's
// monitor) and measured: its level in dB of full scale and its pitch. With
// two sources half a wavelength apart, T by real X input sounds where the
// pointer is: at full scale on their bisector, where the waves add; silent
// on their axis beyond both, where they cancel, and off the field; T again
// silences it; the pitch, 88000 / wavelength Hz, follows the scroll bar.
// Started with --ton, the tone is on without T.

#include "XSitzung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace e2e;

namespace {

constexpr int Rate = 48000;
constexpr double Laut = -10, Still = -50; // dB of full scale

// Why there is no sound server to start, or nothing.
std::optional<std::string> OhneTonserver() {
    for (const char* p : {"pulseaudio", "pactl", "parec"})
        if (Aufrufen({"sh", "-c", std::string("command -v ") + p}).status != 0)
            return std::string(p) + " is not installed (scripts/install-deps.sh installs "
                                    "pulseaudio and pulseaudio-utils)";
    return {};
}

// PulseAudio with one null sink that plays floats, one channel, at the
// recorder's rate, in a runtime directory (0700) that no other program
// uses; ready once it answers.
class Tonserver {
public:
    Tonserver() {
        std::filesystem::permissions(ordner_.Pfad(), std::filesystem::perms::owner_all);
        server_.emplace(
            std::vector<std::string>{"pulseaudio", "--daemonize=no", "--exit-idle-time=-1",
                                     "--disallow-exit", "--use-pid-file=no", "-n",
                                     "--load=module-native-protocol-unix",
                                     "--load=module-null-sink sink_name=stumm format=float32le "
                                     "rate=" +
                                         std::to_string(Rate) + " channels=1"},
            // Its settings and cookie in the directory too.
            e2e::Umgebung({Umgebung()[0], Umgebung()[1], "HOME=" + ordner_.Pfad().string()}),
            ordner_.Pfad() / "pulseaudio.log");
        for (int i = 0; i < 200; ++i) {
            if (Aufrufen({"pactl", "info"}, e2e::Umgebung(Umgebung()), 5s).status == 0) return;
            if (server_->Warten(0ms)) break;
            std::this_thread::sleep_for(50ms);
        }
        throw std::runtime_error("pulseaudio does not answer; its log: " +
                                 (ordner_.Pfad() / "pulseaudio.log").string());
    }
    // What leads a program to this server.
    std::vector<std::string> Umgebung() const {
        return {"XDG_RUNTIME_DIR=" + ordner_.Pfad().string(),
                "PULSE_SERVER=unix:" + (ordner_.Pfad() / "pulse" / "native").string()};
    }
    const std::filesystem::path& Ordner() const { return ordner_.Pfad(); }

private:
    TempVerzeichnis ordner_;
    std::optional<Prozess> server_;
};

struct Messung {
    double db = -INFINITY, hz = 0;
};
std::ostream& operator<<(std::ostream& o, const Messung& m) {
    char t[64];
    if (m.db > -60)
        std::snprintf(t, sizeof t, "%.1f dB, %.1f Hz", m.db, m.hz);
    else
        std::snprintf(t, sizeof t, "%.1f dB", m.db);
    return o << t;
}

// Level (the RMS in dB of full scale, -inf for exact silence) and pitch:
// the median period between rising zero crossings, each placed between its
// two samples, so that a gap in the stream does not bend it.
Messung Messen(const std::vector<float>& p) {
    Messung m;
    double summe = 0;
    for (const float v : p)
        summe += double{v} * v;
    m.db = p.empty() ? -INFINITY : 10 * std::log10(summe / static_cast<double>(p.size()));
    std::vector<double> perioden;
    double vorige = -1;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (p[i - 1] < 0 && p[i] >= 0) {
            const double ort = static_cast<double>(i - 1) + p[i - 1] / (p[i - 1] - p[i]);
            if (vorige >= 0) perioden.push_back(ort - vorige);
            vorige = ort;
        }
    if (!perioden.empty()) {
        const auto mitte = perioden.begin() + static_cast<std::ptrdiff_t>(perioden.size() / 2);
        std::nth_element(perioden.begin(), mitte, perioden.end());
        m.hz = Rate / *mitte;
    }
    return m;
}

// What the sink plays, recorded into a file from now on.
class Aufnahme {
public:
    explicit Aufnahme(const Tonserver& t) : datei_(t.Ordner() / "aufnahme.raw") {
        parec_.emplace(std::vector<std::string>{"parec", "--device=stumm.monitor",
                                                "--format=float32le", "--channels=1",
                                                "--rate=" + std::to_string(Rate),
                                                "--latency-msec=20", "--raw", datei_.string()},
                       e2e::Umgebung(t.Umgebung()), t.Ordner() / "parec.log");
        for (int i = 0; i < 200 && Letzte(100ms).size() < Rate / 10; ++i)
            std::this_thread::sleep_for(50ms);
    }
    // The last dauer of samples.
    std::vector<float> Letzte(Frist dauer) const {
        std::ifstream f(datei_, std::ios::binary | std::ios::ate);
        if (!f) return {};
        const auto ende = static_cast<std::size_t>(f.tellg()) / sizeof(float);
        const std::size_t n = std::min(ende, static_cast<std::size_t>(Rate * dauer.count() / 1000));
        std::vector<float> p(n);
        f.seekg(static_cast<std::streamoff>((ende - n) * sizeof(float)));
        f.read(reinterpret_cast<char*>(p.data()), static_cast<std::streamsize>(n * sizeof(float)));
        return p;
    }

    // Measures until the tone is loud at the pitch hz (within 2 %), or
    // silent for hz 0; then once more over what was played since, when any
    // change has settled. That measurement is printed and judged.
    ::testing::AssertionResult Hoeren(const std::string& was, double hz) const {
        const auto passt = [hz](const Messung& m) {
            return hz > 0 ? m.db > Laut && std::abs(m.hz - hz) < hz / 50 : m.db < Still;
        };
        for (int i = 0; i < 100 && !passt(Messen(Letzte(400ms))); ++i)
            std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(500ms);
        const Messung m = Messen(Letzte(400ms));
        std::cout << "[   tone   ] " << was << ": " << m << std::endl;
        if (passt(m)) return ::testing::AssertionSuccess();
        auto f = ::testing::AssertionFailure() << was << ": " << m << ", expected ";
        if (hz > 0) return f << "above " << Laut << " dB at " << hz << " Hz";
        return f << "below " << Still << " dB";
    }

private:
    std::filesystem::path datei_;
    std::optional<Prozess> parec_;
};

// Field pixels: the sources 50 apart (half the wavelength 100), a point on
// their bisector and one on their axis, 250 and 300 from them.
constexpr int QuelleX = 300, QuelleY = 300, Abstand = 50;
constexpr int VerstaerkungX = 325, VerstaerkungY = 450, AusloeschungX = 600, AusloeschungY = 300;

// A move of the pointer to the field pixel, from its neighbour, so that it
// is reported even where the pointer already is.
void Zeigen(const Sitzung& s, int x, int y) {
    s.Bewegen(x + 1, y);
    s.Bewegen(x, y);
}

} // namespace

TEST(TonE2eTest, tSoundsTheResultantAtThePointerItsPitchAfterTheWavelengthAndTAgainSilencesIt) {
    if (const auto grund = OhneTonserver()) GTEST_SKIP() << *grund;
    Tonserver ton;
    Sitzung s(Aufbau{.umgebung = ton.Umgebung()});
    ASSERT_TRUE(s.Bereit());
    Aufnahme aufnahme(ton);
    s.Klicken(QuelleX, QuelleY, 1);
    s.Klicken(QuelleX + Abstand, QuelleY, 1);
    ASSERT_TRUE(s.WartenBis([](const Bild& b) {
        return Kreuz(b, QuelleX, QuelleY, Rot) && Kreuz(b, QuelleX + Abstand, QuelleY, Rot);
    })) << s.LetztesAblegen("quellen");
    Zeigen(s, VerstaerkungX, VerstaerkungY);
    EXPECT_TRUE(aufnahme.Hoeren("two sources, the tone not on", 0));

    s.Taste("t");
    EXPECT_TRUE(aufnahme.Hoeren("where the waves add, wavelength 100", 880));
    Zeigen(s, AusloeschungX, AusloeschungY);
    EXPECT_TRUE(aufnahme.Hoeren("where they cancel", 0));
    Zeigen(s, VerstaerkungX, VerstaerkungY);
    EXPECT_TRUE(aufnahme.Hoeren("where they add again", 880));
    s.Taste("t");
    EXPECT_TRUE(aufnahme.Hoeren("T again", 0));
    s.Taste("shift+t");
    EXPECT_TRUE(aufnahme.Hoeren("Shift+T, on again", 880));

    // Off the field, on the menu bar.
    s.Xdotool({"mousemove", std::to_string(s.Menuleiste().x + s.Menuleiste().w / 2),
               std::to_string(s.Menuleiste().y + s.Menuleiste().h / 2)});
    EXPECT_TRUE(aufnahme.Hoeren("the pointer on the menu bar", 0));

    // "Anhalten zum Ändern ": the scroll bar has the keys, End is the
    // longest wave.
    ASSERT_TRUE(s.Menu(1, 2, 0));
    s.Taste("End");
    Zeigen(s, VerstaerkungX, VerstaerkungY);
    EXPECT_TRUE(aufnahme.Hoeren("where the waves add, wavelength 1000", 88));
}

TEST(TonE2eTest, withTonTheToneIsOnFromTheStartAndSoundsFromTheFirstClick) {
    if (const auto grund = OhneTonserver()) GTEST_SKIP() << *grund;
    Tonserver ton;
    Sitzung s(Aufbau{.argumente = {"--ton"}, .umgebung = ton.Umgebung()});
    ASSERT_TRUE(s.Bereit());
    Aufnahme aufnahme(ton);
    Zeigen(s, VerstaerkungX, VerstaerkungY);
    EXPECT_TRUE(aufnahme.Hoeren("--ton, no source yet", 0));
    // One source: its wave alone, full everywhere.
    s.Klicken(VerstaerkungX, VerstaerkungY, 1);
    EXPECT_TRUE(aufnahme.Hoeren("--ton, after the first click", 880));
}
