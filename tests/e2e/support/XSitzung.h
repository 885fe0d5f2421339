// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// End-to-end test support: the real program on its own Xvfb server, driven
// with real X input (xdotool) and watched through screenshots of the root
// window (xwd). Every process started here is stopped by its PID when its
// owner is destroyed, also when a test fails half-way.

#include <gtest/gtest.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;
using Frist = std::chrono::milliseconds;

// ---- processes ----

// A child process. The destructor ends a still running child with SIGTERM
// (SIGKILL after a grace period) and reaps it.
class Prozess {
public:
    // umgebung: the complete environment of the child, "NAME=wert".
    // ausgabe: where stdout and stderr go; /dev/null when empty.
    Prozess(const std::vector<std::string>& argv, const std::vector<std::string>& umgebung,
            const std::filesystem::path& ausgabe = {}, int weitergabeFd = -1);
    ~Prozess();
    Prozess(const Prozess&) = delete;
    Prozess& operator=(const Prozess&) = delete;

    pid_t Pid() const { return pid_; }
    // The exit status once the child has ended within the deadline; a child
    // ended by a signal gives 128 + the signal number.
    std::optional<int> Warten(Frist frist);
    void Beenden();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct Ergebnis {
    int status = -1; // as Prozess::Warten; -1 when it did not end in time
    std::string ausgabe;
};

// Runs a command to its end and collects its stdout.
Ergebnis Aufrufen(const std::vector<std::string>& argv,
                  const std::vector<std::string>& umgebung = {}, Frist frist = 60s);

// This process's environment without what could lead a child to another
// display or platform, with the given entries added: of a name given more
// than once the last, in place of any inherited entry of that name.
std::vector<std::string> Umgebung(const std::vector<std::string>& dazu = {});

// A fresh directory under the system's temporary directory, removed again by
// the destructor.
class TempVerzeichnis {
public:
    TempVerzeichnis();
    ~TempVerzeichnis();
    TempVerzeichnis(const TempVerzeichnis&) = delete;
    TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;
    const std::filesystem::path& Pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

// ---- X servers ----

// How an Xvfb server is set up.
struct XvfbArt {
    int tiefe = 24;              // bits a pixel of its one screen
    bool mitShm = true;          // offers the MIT-SHM extension
    bool tcp = false;            // listens on TCP too (at 127.0.0.1)
    bool eigenerIpcRaum = false; // runs in an IPC namespace of its own (needs root)
};

// An Xvfb server, 1920x1080, on a display number it picks itself.
class Xvfb {
public:
    explicit Xvfb(const XvfbArt& art = {});
    const std::string& Display() const { return display_; }
    // The same display reached over TCP; for a server with tcp set.
    std::string TcpDisplay() const { return "127.0.0.1" + display_; }
    pid_t Pid() const { return server_->Pid(); }
    // The environment for clients of this server, with the given entries.
    std::vector<std::string> Umgebung(const std::vector<std::string>& dazu = {}) const;

private:
    std::string display_;
    std::optional<Prozess> server_;
};

// Maps a window of colour c over the whole screen of x and takes it away
// again: every window under it must paint itself anew, and what one leaves
// unpainted keeps the colour.
void Verdecken(const Xvfb& x, std::uint32_t farbe);

// Openbox on a server, ready once it has announced itself on the root window.
class Fenstermanager {
public:
    Fenstermanager(const Xvfb& x, const std::filesystem::path& arbeitsVerzeichnis);

private:
    std::optional<Prozess> wm_;
};

// ---- Wayland ----

// Weston on an Xvfb server: its x11 backend with one output over the whole
// screen (real X input to that output becomes Wayland input; screenshots of
// the server show what Weston composes), its desktop shell with the panel,
// and a runtime directory of its own (0700) for its socket.
class Weston {
public:
    // skala: the output's scale (device pixels per logical pixel).
    // xwayland: also serve an X display inside the compositor.
    Weston(const Xvfb& x, const std::filesystem::path& arbeitsVerzeichnis, int skala,
           bool xwayland);
    // The environment for a client of the compositor as a Wayland desktop
    // session gives it (no DISPLAY unless asked for), with the given entries.
    std::vector<std::string> Umgebung(const std::vector<std::string>& dazu = {}) const;
    // The display of its X server (xwayland set): ":N".
    const std::string& XDisplay() const { return xDisplay_; }

private:
    std::filesystem::path laufzeit_;
    std::string xDisplay_;
    std::optional<Prozess> weston_;
};

// ---- pictures ----

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
    // From a pixel 0x00RRGGBB, as the canvas and the screenshots hold them.
    static constexpr Rgb Aus(std::uint32_t v) {
        return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                static_cast<std::uint8_t>(v)};
    }
};
std::ostream& operator<<(std::ostream& o, Rgb c);

inline constexpr Rgb Weiss{255, 255, 255};
inline constexpr Rgb Silber{192, 192, 192};
inline constexpr Rgb Rot{255, 0, 0};
inline constexpr Rgb Gruen{0, 128, 0};
// Text ink: anti-aliased black glyphs contain such pixels; the field never does.
inline bool Tinte(Rgb c) {
    return c.r < 90 && c.g < 90 && c.b < 90;
}

struct Rechteck {
    int x = 0, y = 0, w = 0, h = 0;
    int Rechts() const { return x + w; }
    int Unten() const { return y + h; }
    bool Enthaelt(int px, int py) const {
        return px >= x && py >= y && px < Rechts() && py < Unten();
    }
};

// A screenshot of the whole screen. Pixel access in field coordinates (the
// origin being the field's top left pixel) or in screen coordinates.
class Bild {
public:
    Bild() = default;
    Bild(int breite, int hoehe, std::vector<std::uint32_t> pixel);

    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    // Screen coordinates; outside the screen gives black.
    Rgb Schirm(int x, int y) const;
    // Field coordinates, relative to Feld's top left corner.
    Rgb operator()(int x, int y) const { return Schirm(feld.x + x, feld.y + y); }
    // How many pixels of the field rectangle r have the colour c.
    int Zaehlen(const Rechteck& r, Rgb c) const;
    int Zaehlen(const Rechteck& r, const std::function<bool(Rgb)>& passt) const;
    void SpeichernPpm(const std::filesystem::path& datei) const;

    Rechteck feld; // the field on the screen, once known

private:
    int breite_ = 0, hoehe_ = 0;
    std::vector<std::uint32_t> pixel_; // 0xRRGGBB
};

// The square around a field point: from x - r to x + r inclusive.
inline Rechteck Um(int x, int y, int r) {
    return {x - r, y - r, 2 * r + 1, 2 * r + 1};
}

// The field pixels of r whose colour is not soll(x, y); soll gives nothing
// where any colour will do. The text describes the first few and is empty
// when none differs.
struct Abweichung {
    int anzahl = 0;
    std::string text;
};
Abweichung Abweichungen(const Bild& b, const Rechteck& r,
                        const std::function<std::optional<Rgb>(int, int)>& soll);

// Device pixels of r that differ from a grid of spacing lambda field pixels
// (silver lines at lambda / 4 + i * lambda across, white elsewhere), each
// field pixel a block of k × k device pixels; a short description of the
// first few, empty when there are none.
std::string GitterAbweichungen(const Bild& b, const Rechteck& r, int lambda, int k = 1);

// Field pixels of the scroll bar and the memo: neither the field's white,
// the grid's silver nor an entry's colour.
inline bool Bedienelement(Rgb c) {
    return c != Weiss && c != Silber && c != Rot && c != Gruen;
}

// The bounding rectangle, in field coordinates, of the pixels in r that
// pass; empty when none does.
Rechteck Umriss(const Bild& b, const Rechteck& r, const std::function<bool(Rgb)>& passt);

// The cross of an entry at field point (x, y): the ten pixels across and
// down through it. An entry's own erasing stroke, drawn after its cross, may
// cut a pixel out of it at some angles: on a frozen picture compare with an
// earlier picture instead.
bool Kreuz(const Bild& b, int x, int y, Rgb farbe);
// Whether a cross of colour farbe has its middle in field pixel (x, y), a
// block of k × k device pixels: its arms are one field pixel wide there.
bool KreuzIn(const Bild& b, int x, int y, int k, Rgb farbe);

// How many pixels of the field rectangle r differ between a and b.
int Abweichend(const Bild& a, const Bild& b, const Rechteck& r);

// A run of columns (or rows) holding text ink, [anfang, ende).
struct Spanne {
    int anfang = 0, ende = 0;
    int Mitte() const { return (anfang + ende) / 2; }
    int Laenge() const { return ende - anfang; }
};
// The runs of ink along x (spalten true) or y of a screen rectangle, runs
// closer than luecke pixels joined.
std::vector<Spanne> Tintenlaeufe(const Bild& b, const Rechteck& schirm, bool spalten, int luecke);

// ---- the program ----

// Where the program shows its window: on the Xvfb itself, or inside a
// Weston on it, as a Wayland client or as an X client of its Xwayland.
enum class Anzeige { X11, Wayland, Xwayland };

// How a session starts its server and the program.
struct Aufbau {
    Anzeige anzeige = Anzeige::X11;
    // The Weston output's scale (Wayland and Xwayland only).
    int westonSkala = 1;
    bool fenstermanager = false;
    std::string programm{}; // the executable; the build's when empty
    XvfbArt server{};
    // The program's screen scale (QT_SCALE_FACTOR); menus grow with it.
    double skala = 1;
    // The program reaches the server over TCP (needs server.tcp).
    bool ueberTcp = false;
    // The program runs in an IPC namespace of its own (needs root).
    bool eigenerIpcRaum = false;
    // Runs once the server is up, before the program starts.
    std::function<void(const Xvfb&)> vorDemStart{};
    // The program's arguments, and entries of its environment besides the
    // display's ("NAME=wert").
    std::vector<std::string> argumente{};
    std::vector<std::string> umgebung{};
};

// An Xvfb (and window manager) with the program on it. Destroying it stops
// the program and reports, as a test failure, any error the sanitizers wrote
// to its output.
class Sitzung {
public:
    // programm: the executable, the build's when empty.
    explicit Sitzung(bool mitFenstermanager = false, const std::string& programm = {});
    explicit Sitzung(const Aufbau& aufbau);
    ~Sitzung();

    // Waits until the window fills the screen (under Weston: the screen below
    // its panel) and its start-up grid shows, and finds the field on the
    // screen. Every field method needs it. Under Weston it brings Weston's
    // pointer to X's and parks it.
    ::testing::AssertionResult Bereit(Frist frist = 20s);

    const Rechteck& Feld() const { return feld_; }
    // The menu bar on the screen.
    const Rechteck& Menuleiste() const { return leiste_; }
    Bild Foto() const;
    // Takes screenshots until the condition holds for one; the last one
    // stays in Letztes() for the failure message.
    bool WartenBis(const std::function<bool(const Bild&)>& bedingung, Frist frist = 10s);
    const Bild& Letztes() const { return letztes_; }
    // True when the field rectangle r changes within the deadline.
    bool Aendert(const Rechteck& r, Frist frist = 3s);
    // Keeps the last screenshot as a PPM file beside the test's output and
    // names it; for failure messages.
    std::string LetztesAblegen(const std::string& name) const;

    // Real input; field coordinates, buttons 1 left, 2 middle, 3 right.
    void Xdotool(const std::vector<std::string>& befehle) const;
    void Bewegen(int x, int y) const;
    void Druecken(int knopf) const;
    void Loslassen(int knopf) const;
    // A move to the point (from a neighbouring pixel, so that it is
    // reported even where the pointer already is), press and release.
    void Klicken(int x, int y, int knopf) const;
    void Taste(const std::string& name) const;
    // The pointer somewhere it hides nothing that a test looks at.
    void Parken() const;

    // The menu bar's captions as found on the screen, in screen columns.
    std::vector<Spanne> Titel(const Bild& b) const;
    // Opens menu bar caption `titel` (from 0) by a click; with a submenu of
    // `eintraege` items, clicks item `eintrag` (from 0) at its place on the
    // screen.
    ::testing::AssertionResult Menu(int titel, int eintraege = 0, int eintrag = 0);

    // Visible top-level windows named exactly `name`, with their outer
    // rectangles on the screen.
    std::vector<std::pair<std::string, Rechteck>> Fenster(const std::string& name) const;
    // The program's exit status once it ended within the deadline.
    std::optional<int> Ende(Frist frist);
    pid_t Pid() const { return programm_->Pid(); }
    // What the program wrote to stdout and stderr so far.
    std::string Ausgabe() const;
    const Xvfb& Server() const { return x_; }

private:
    // Brings a Weston session's pointer to where X's pointer is, on a screen
    // of that size.
    void ZeigerAbgleichen(int breite, int hoehe) const;
    // A length in pixels at scale 1, at the program's scale.
    int Skaliert(int pixel) const;

    TempVerzeichnis temp_;
    double skala_ = 1;
    int pixel_ = 1; // device pixels per field pixel, across
    Xvfb x_;
    std::optional<Fenstermanager> wm_;
    std::optional<Weston> weston_;
    std::optional<Prozess> programm_;
    Rechteck feld_, leiste_;
    Bild letztes_;
};

} // namespace e2e
