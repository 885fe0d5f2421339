// SPDX-License-Identifier: GPL-3.0-or-later
#include "XSitzung.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// Runs a graphical program on an X server of its own, optionally under openbox or a nested Weston,
// and checks it from outside through screenshots and xdotool input. Every child is spawned by one
// helper: Prozess holds the long-lived ones and ends them, while Aufrufen runs short tools and
// collects their stdout. A session starts the server, then the window manager or compositor, then
// the program, and ends the program before what it runs on. Bereit has to succeed before any click
// or menu step, because it finds the field in a picture and stores the rectangles those steps are
// measured from. The picture functions work on decoded xwd dumps of the root window.
extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

// The result points into the strings of s, so s must outlive it and stay unchanged until the spawn
// call is done. The closing null pointer is how posix_spawn finds the end of the list.
std::vector<char*> Zeiger(std::vector<std::string>& s) {
    std::vector<char*> z;
    for (std::string& e : s)
        z.push_back(e.data());
    z.push_back(nullptr);
    return z;
}

// Follows the shell's convention, so one int covers both ways to end: exit(1) gives 1, a death by
// SIGKILL (9) gives 137.
int StatusAus(int w) {
    return WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
}

// Takes both lists by value because Zeiger needs writable strings. A descriptor of -1 leaves the
// child with the test's own stream, and stdin is /dev/null. The caller has to reap the returned
// pid, as Prozess and Aufrufen do.
pid_t Starten(std::vector<std::string> argv, std::vector<std::string> umgebung, int ausgabeFd,
              int fehlerFd, int weitergabeFd) {
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    // The copies on 1, 2 and 3 lose the close-on-exec flag of their originals. So the child keeps
    // exactly these, while the O_CLOEXEC descriptors they came from vanish at exec.
    if (ausgabeFd >= 0) posix_spawn_file_actions_adddup2(&aktionen, ausgabeFd, 1);
    if (fehlerFd >= 0) posix_spawn_file_actions_adddup2(&aktionen, fehlerFd, 2);
    if (weitergabeFd >= 0) posix_spawn_file_actions_adddup2(&aktionen, weitergabeFd, 3);
    // Its own process group: a signal to the test's group does not reach it
    // twice, and it cannot take the test's terminal.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose number is the child's own pid.
    posix_spawnattr_setpgroup(&attr, 0);
    auto a = Zeiger(argv);
    auto u = Zeiger(umgebung);
    pid_t pid = -1;
    // Searches PATH for the program and returns the error number instead of setting errno. The
    // result is checked after both spawn objects are destroyed, so the throw does not leak them.
    const int fehler = posix_spawnp(&pid, a[0], &aktionen, &attr, a.data(), u.data());
    posix_spawn_file_actions_destroy(&aktionen);
    posix_spawnattr_destroy(&attr);
    if (fehler != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(fehler));
    return pid;
}

// Owns one descriptor and closes it at the end of its scope; a negative value stands for none.
// Copying is forbidden because two owners would close the same number twice, perhaps after it had
// been given out again.
struct Fd {
    int fd = -1;
    explicit Fd(int f = -1) : fd(f) {}
    ~Fd() {
        if (fd >= 0) close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// feld counts 32-bit words, not bytes: feld 4 reads bytes 16 to 19, the highest byte first. The
// length is not checked here, so AusXwd tests it beforehand. Reading through unsigned char keeps
// bytes above 127 from being sign-extended.
std::uint32_t Be32(const std::string& d, std::size_t feld) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + 4 * feld;
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// An xwd dump of a true colour screen, 24 or 32 bits a pixel.
Bild AusXwd(const std::string& d) {
    // The fixed part of the header is 25 words, 100 bytes. The highest word read below is 19,
    // which ends at byte 79.
    if (d.size() < 100) throw std::runtime_error("xwd gave no picture");
    const std::uint32_t kopf = Be32(d, 0), breite = Be32(d, 4), hoehe = Be32(d, 5),
                        reihenfolge = Be32(d, 7), bpp = Be32(d, 11), zeile = Be32(d, 12),
                        rot = Be32(d, 14), gruen = Be32(d, 15), blau = Be32(d, 16),
                        farben = Be32(d, 19);
    // With these masks the low 24 bits of a pixel already are 0xRRGGBB, so the loop below needs no
    // shifting per channel. Other layouts are refused rather than shown in wrong colours.
    if ((bpp != 32 && bpp != 24) || rot != 0xff0000 || gruen != 0xff00 || blau != 0xff)
        throw std::runtime_error("unexpected xwd pixel format: " + std::to_string(bpp) +
                                 " bits a pixel");
    // The pixels follow the header, whose length the header itself states, and a colour table of
    // 12 bytes an entry. A header of 104 bytes and 256 colours put them at 104 + 3072 = 3176.
    const std::size_t anfang = kopf + std::size_t{farben} * 12, bytes = bpp / 8;
    if (d.size() < anfang + std::size_t{zeile} * hoehe)
        throw std::runtime_error("xwd picture cut short");
    std::vector<std::uint32_t> px(std::size_t{breite} * hoehe);
    for (std::uint32_t y = 0; y < hoehe; ++y) {
        // Rows are zeile bytes apart, which may be more than the pixels need, because rows can be
        // padded.
        const auto* z =
            reinterpret_cast<const unsigned char*>(d.data()) + anfang + std::size_t{y} * zeile;
        for (std::uint32_t x = 0; x < breite; ++x) {
            const unsigned char* p = z + bytes * x;
            std::uint32_t v = 0;
            // The bytes 33 22 11 00 in order 0 and 00 11 22 33 in the other order both give
            // 0x00112233.
            for (std::size_t i = 0; i < bytes;
                 ++i) // least significant byte first when reihenfolge is 0
                v |= std::uint32_t{p[reihenfolge == 0 ? i : bytes - 1 - i]} << (8 * i);
            // The mask drops the fourth byte of a 32-bit pixel, which is no part of the colour and
            // would spoil comparisons.
            px[std::size_t{y} * breite + x] = v & 0xffffff;
        }
    }
    return Bild(static_cast<int>(breite), static_cast<int>(hoehe), std::move(px));
}

// Reads the first number behind a label; stoi skips the blanks between them and accepts a minus
// sign, which a window position may have. A missing label throws with the whole text in the
// message.
int Zahl(const std::string& text, const std::string& nach) {
    const auto p = text.find(nach);
    if (p == std::string::npos) throw std::runtime_error("no '" + nach + "' in: " + text);
    return std::stoi(text.substr(p + nach.size()));
}

} // namespace

// ---- processes ----

Prozess::Prozess(const std::vector<std::string>& argv, const std::vector<std::string>& umgebung,
                 const fs::path& ausgabe, int weitergabeFd) {
    // stdout and stderr share this one open file, so their lines land in the order written and
    // neither overwrites the other. Append mode also keeps what an existing file already holds.
    Fd ziel(open(ausgabe.empty() ? "/dev/null" : ausgabe.c_str(),
                 O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    pid_ = Starten(argv, umgebung, ziel.fd, ziel.fd, weitergabeFd);
}

Prozess::~Prozess() {
    Beenden();
}

// Looks every 10 ms without blocking, and at least once, so 0ms just asks whether the child has
// ended. An empty result means it still runs. The status is kept, because a child can be reaped
// only once and later calls need the same answer; -1 means that waitpid failed.
std::optional<int> Prozess::Warten(Frist frist) {
    const auto ende = Uhr::now() + frist;
    while (!status_) {
        int w = 0;
        const pid_t r = waitpid(pid_, &w, WNOHANG);
        if (r == pid_)
            status_ = StatusAus(w);
        else if (r < 0 && errno != EINTR)
            status_ = -1;
        else if (Uhr::now() >= ende)
            break;
        else
            std::this_thread::sleep_for(10ms);
    }
    return status_;
}

void Prozess::Beenden() {
    // Once the status is known the pid is reaped and the system may give it to another process, so
    // no signal must go to it any more.
    if (pid_ <= 0 || status_) return;
    // SIGTERM gives the child three seconds to clean up, SIGKILL ends it after that. The second
    // wait is there to reap it.
    kill(pid_, SIGTERM);
    if (Warten(3s)) return;
    kill(pid_, SIGKILL);
    Warten(10s);
}

// Collects stdout alone; stderr stays the test's. An empty umgebung stands for the cleaned one
// from Umgebung(). When the time runs out the child is killed and the status is -1, with the
// output so far kept.
Ergebnis Aufrufen(const std::vector<std::string>& argv, const std::vector<std::string>& umgebung,
                  Frist frist) {
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    Fd lesen(p[0]);
    pid_t pid = -1;
    {
        // The test's copy of the write end must be closed before the reading starts. While it is
        // open, read would never report the end of the output, and each call would last until its
        // time limit.
        Fd schreiben(p[1]);
        pid = Starten(argv, umgebung.empty() ? Umgebung() : umgebung, schreiben.fd, -1, -1);
    }
    Ergebnis e;
    const auto ende = Uhr::now() + frist;
    char puffer[1 << 16];
    for (;;) {
        // The rest is worked out anew in each round, so a child that writes a little now and then
        // cannot stretch the limit.
        const auto rest = std::chrono::duration_cast<Frist>(ende - Uhr::now()).count();
        if (rest <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        pollfd f{lesen.fd, POLLIN, 0};
        if (poll(&f, 1, static_cast<int>(rest)) <= 0) continue;
        const ssize_t n = read(lesen.fd, puffer, sizeof puffer);
        if (n > 0)
            e.ausgabe.append(puffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    int w = 0;
    // Reached on every way out of the loop, so the child is reaped even after it was killed. A
    // wait broken by a signal is repeated.
    while (waitpid(pid, &w, 0) < 0 && errno == EINTR) {
    }
    // The clock decides, not the exit code: a child that ends by itself at or after the limit also
    // counts as timed out.
    e.status = Uhr::now() >= ende ? -1 : StatusAus(w);
    return e;
}

// Takes away the display, session and scaling settings of the desktop the tests are started from,
// so that a child sees just what dazu gives it. The inherited entries come first, then those of
// dazu.
std::vector<std::string> Umgebung(const std::vector<std::string>& dazu) {
    static const char* const weg[] = {"DISPLAY=",
                                      "WAYLAND_DISPLAY=",
                                      "QT_QPA_PLATFORM=",
                                      "QT_SCALE_FACTOR=",
                                      "QT_SCREEN_SCALE_FACTORS=",
                                      "QT_ENABLE_HIGHDPI_SCALING=",
                                      "QT_AUTO_SCREEN_SCALE_FACTOR=",
                                      "XAUTHORITY=",
                                      "XDG_SESSION_TYPE=",
                                      "XDG_RUNTIME_DIR=",
                                      "WAYLAND_SOCKET="};
    // A program reads the first entry of a name: of a name given, only the
    // last given goes in, and none inherited.
    const auto name = [](const std::string& s) { return s.substr(0, s.find('=') + 1); };
    // Walking from the back meets the last entry of a name first, and the reversed insert at the
    // end restores the order. A=1, B=2, A=3 is collected as A=3, B=2 and goes in as B=2, A=3.
    std::vector<std::string> gegeben;
    for (auto d = dazu.rbegin(); d != dazu.rend(); ++d)
        if (std::none_of(gegeben.begin(), gegeben.end(),
                         [&](const std::string& g) { return name(g) == name(*d); }))
            gegeben.push_back(*d);
    std::vector<std::string> u;
    for (char** e = environ; *e; ++e) {
        const std::string s(*e);
        if (std::none_of(std::begin(weg), std::end(weg),
                         [&](const char* w) { return s.starts_with(w); }) &&
            std::none_of(gegeben.begin(), gegeben.end(),
                         [&](const std::string& g) { return name(g) == name(s); }))
            u.push_back(s);
    }
    u.insert(u.end(), gegeben.rbegin(), gegeben.rend());
    return u;
}

TempVerzeichnis::TempVerzeichnis() {
    std::string muster = (fs::temp_directory_path() / "ifeld-e2e-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, hence the writable string, and creates
    // the folder for its owner alone. A fresh name each time keeps sessions that run side by side
    // apart.
    if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp");
    pfad_ = muster;
}

TempVerzeichnis::~TempVerzeichnis() {
    // With an error code remove_all reports a failure there instead of throwing, which a
    // destructor must not do. A folder that cannot be fully removed is left behind.
    std::error_code egal;
    fs::remove_all(pfad_, egal);
}

// ---- X servers ----

Xvfb::Xvfb(const XvfbArt& art) {
    // The 3 after -displayfd is the descriptor on which Starten places weitergabeFd, so both must
    // stay the same. -noreset keeps the server's state when its last client leaves, which happens
    // whenever a short tool such as xprop is the sole client.
    std::vector<std::string> argv{"Xvfb",     "-displayfd",
                                  "3",        "-screen",
                                  "0",        "1920x1080x" + std::to_string(art.tiefe),
                                  "-noreset", art.tcp ? "-listen" : "-nolisten",
                                  "tcp"};
    if (!art.mitShm) argv.insert(argv.end(), {"-extension", "MIT-SHM"});
    // unshare execs the server: the process stays the server's.
    if (art.eigenerIpcRaum) argv.insert(argv.begin(), {"unshare", "--ipc"});
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    Fd lesen(p[0]);
    {
        // This copy is closed as soon as the server has its own. A server that dies then ends the
        // reading below at once instead of after 20 seconds.
        Fd schreiben(p[1]);
        // -displayfd: the server takes the first free display number and
        // writes it to descriptor 3 once it accepts clients.
        server_.emplace(argv, e2e::Umgebung(), fs::path{}, schreiben.fd);
    }
    std::string nummer;
    const auto ende = Uhr::now() + 20s;
    // The number may arrive in pieces, and just the line end shows that it is whole: "1" followed
    // by "2\n" is display 12, not 1.
    while (nummer.find('\n') == std::string::npos && Uhr::now() < ende) {
        pollfd f{lesen.fd, POLLIN, 0};
        if (poll(&f, 1, 100) <= 0) continue;
        char c[16];
        const ssize_t n = read(lesen.fd, c, sizeof c);
        if (n <= 0) break;
        nummer.append(c, static_cast<std::size_t>(n));
    }
    if (nummer.find('\n') == std::string::npos) throw std::runtime_error("Xvfb did not start");
    display_ = nummer.substr(0, nummer.find('\n'));
    display_.insert(display_.begin(), ':');
}

// The caller's entries go behind the defaults, and e2e::Umgebung keeps the last of a name. So dazu
// can replace DISPLAY, as a session over TCP does.
std::vector<std::string> Xvfb::Umgebung(const std::vector<std::string>& dazu) const {
    std::vector<std::string> u{"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb"};
    u.insert(u.end(), dazu.begin(), dazu.end());
    return e2e::Umgebung(u);
}

// Covers the whole screen with one colour for a moment and takes the cover away again, so that the
// server exposes the windows beneath.
void Verdecken(const Xvfb& x, std::uint32_t farbe) {
    int nummer = 0;
    xcb_connection_t* v = xcb_connect(x.Display().c_str(), &nummer);
    // xcb_connect returns an object even when it fails, so the error has to be asked for, and the
    // object still has to be released.
    if (xcb_connection_has_error(v)) {
        xcb_disconnect(v);
        throw std::runtime_error("cannot connect to " + x.Display());
    }
    // The display name may choose a screen; the loop steps to the one xcb_connect reported in
    // nummer.
    auto s = xcb_setup_roots_iterator(xcb_get_setup(v));
    for (int i = 0; i < nummer; ++i)
        xcb_screen_next(&s);
    const xcb_window_t w = xcb_generate_id(v);
    // Override-redirect: no window manager moves or frames it.
    const std::uint32_t werte[] = {farbe, 1};
    // The values in werte must stand in the order of the mask's bits, lowest first: the background
    // pixel, then override-redirect.
    xcb_create_window(v, XCB_COPY_FROM_PARENT, w, s.data->root, 0, 0, s.data->width_in_pixels,
                      s.data->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, werte);
    xcb_map_window(v, w);
    // A round trip: the server has mapped and painted it.
    std::free(xcb_get_input_focus_reply(v, xcb_get_input_focus(v), nullptr));
    std::this_thread::sleep_for(100ms);
    xcb_destroy_window(v, w);
    // xcb buffers its requests. The reply shows that the server has carried out the destruction,
    // so a picture taken after the return no longer holds the cover.
    std::free(xcb_get_input_focus_reply(v, xcb_get_input_focus(v), nullptr));
    xcb_disconnect(v);
}

// Returns once the manager has announced itself, so a window opened afterwards is managed from the
// start. HOME and XDG_CONFIG_HOME point to the working folder to keep the user's own settings out.
Fenstermanager::Fenstermanager(const Xvfb& x, const fs::path& arbeitsVerzeichnis) {
    // Focus follows clicks and new windows: what the program's window and its
    // message box expect from a desktop.
    const fs::path rc = arbeitsVerzeichnis / "openbox-rc.xml";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // openbox reads the file.
    std::ofstream(rc) << R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
)";
    wm_.emplace(std::vector<std::string>{"openbox", "--sm-disable", "--config-file", rc.string()},
                x.Umgebung({"HOME=" + arbeitsVerzeichnis.string(),
                            "XDG_CONFIG_HOME=" + arbeitsVerzeichnis.string()}),
                arbeitsVerzeichnis / "openbox.log");
    const auto ende = Uhr::now() + 20s;
    // A window manager that follows EWMH sets this property on the root window. xprop also exits
    // with 0 when the property is absent, so its text is checked too.
    while (Uhr::now() < ende) {
        const Ergebnis e =
            Aufrufen({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, x.Umgebung(), 10s);
        if (e.status == 0 && e.ausgabe.find("window id") != std::string::npos) return;
        // A manager that has already ended will not announce itself, so the wait stops early.
        if (wm_->Warten(0ms)) break;
        std::this_thread::sleep_for(50ms);
    }
    throw std::runtime_error("openbox did not come up");
}

// ---- Wayland ----

Weston::Weston(const Xvfb& x, const fs::path& arbeitsVerzeichnis, int skala, bool xwayland)
    : laufzeit_(arbeitsVerzeichnis / "laufzeit") {
    fs::create_directory(laufzeit_);
    // The XDG rules want the runtime folder open to its owner alone. Replacing the permissions
    // sets exactly 0700, whatever the umask left.
    fs::permissions(laufzeit_, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path protokoll = arbeitsVerzeichnis / "weston.log";
    // --debug opens the screenshooter to clients; pixman draws without a GPU.
    std::vector<std::string> argv{"weston",
                                  "--backend=x11-backend.so",
                                  "--use-pixman",
                                  "--width=1920",
                                  "--height=1080",
                                  "--scale=" + std::to_string(skala),
                                  "--socket=wayland-ifeld",
                                  "--idle-time=0",
                                  "--debug"};
    if (xwayland) argv.push_back("--xwayland");
    // Weston is itself an X client here and gets the outer server's environment; its screen is a
    // window there. Its log is also read below to learn Xwayland's display.
    weston_.emplace(
        argv,
        x.Umgebung({"XDG_RUNTIME_DIR=" + laufzeit_.string(), "HOME=" + arbeitsVerzeichnis.string(),
                    "XDG_CONFIG_HOME=" + arbeitsVerzeichnis.string()}),
        protokoll);
    // Ready once its socket is there and, with Xwayland, once it names the
    // display it listens on.
    const auto ende = Uhr::now() + 20s;
    while (Uhr::now() < ende && !weston_->Warten(0ms)) {
        std::this_thread::sleep_for(50ms);
        if (!fs::exists(laufzeit_ / "wayland-ifeld")) continue;
        if (!xwayland) return;
        // The log is read anew in each round, since the socket can be there before the line that
        // names the display.
        std::ifstream f(protokoll);
        const std::string text{std::istreambuf_iterator<char>(f), {}};
        const std::string marke = "xserver listening on display ";
        const auto p = text.find(marke);
        if (p == std::string::npos) continue;
        // Takes what stands between the marker and the next blank or line end: "xserver listening
        // on display :1\n" gives ":1".
        xDisplay_ = text.substr(p + marke.size(),
                                text.find_first_of(" \n", p + marke.size()) - p - marke.size());
        // Weston starts Xwayland and its window manager at the first X
        // client: this one, so that the desktop is whole before the program.
        while (Uhr::now() < ende) {
            // Runs against the display found above and under the same 20 second limit as the outer
            // loop. When that runs out, the break leads to the exception.
            const Ergebnis e = Aufrufen({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"},
                                        e2e::Umgebung({"DISPLAY=" + xDisplay_}), 10s);
            if (e.status == 0 && e.ausgabe.find("window id") != std::string::npos) return;
            std::this_thread::sleep_for(50ms);
        }
        break;
    }
    throw std::runtime_error("weston did not come up; see " + protokoll.string());
}

// DISPLAY is absent unless dazu names one, so a client cannot fall back to the outer X server
// unnoticed.
std::vector<std::string> Weston::Umgebung(const std::vector<std::string>& dazu) const {
    std::vector<std::string> u{"XDG_RUNTIME_DIR=" + laufzeit_.string(),
                               "WAYLAND_DISPLAY=wayland-ifeld", "XDG_SESSION_TYPE=wayland"};
    u.insert(u.end(), dazu.begin(), dazu.end());
    return e2e::Umgebung(u);
}

// ---- pictures ----

std::ostream& operator<<(std::ostream& o, Rgb c) {
    return o << '(' << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ')';
}

Bild::Bild(int breite, int hoehe, std::vector<std::uint32_t> pixel)
    : breite_(breite), hoehe_(hoehe), pixel_(std::move(pixel)) {}

// Takes screen coordinates. A place outside the picture gives a default Rgb instead of reading
// beyond the buffer, so a search area may reach over the edge, as Menu's can for a caption far to
// the right.
Rgb Bild::Schirm(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return {};
    return Rgb::Aus(pixel_[static_cast<std::size_t>(y) * breite_ + x]);
}

int Bild::Zaehlen(const Rechteck& r, Rgb c) const {
    return Zaehlen(r, [c](Rgb p) { return p == c; });
}

int Bild::Zaehlen(const Rechteck& r, const std::function<bool(Rgb)>& passt) const {
    int n = 0;
    for (int y = r.y; y < r.Unten(); ++y)
        for (int x = r.x; x < r.Rechts(); ++x)
            n += passt((*this)(x, y));
    return n;
}

void Bild::SpeichernPpm(const fs::path& datei) const {
    std::ofstream o(datei, std::ios::binary);
    o << "P6\n" << breite_ << ' ' << hoehe_ << "\n255\n";
    // Each cast keeps the low eight bits, so 0x112233 is written as the bytes 11 22 33, red first
    // as the format wants.
    for (std::uint32_t v : pixel_) {
        const char p[3] = {static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
        o.write(p, 3);
    }
}

// soll gives the colour expected at a place, or nothing where any colour will do. All differing
// pixels are counted but just the first five spelled out: seven wrong ones give five descriptions
// and "7 pixels differ". With no difference the text is empty, which callers test for.
Abweichung Abweichungen(const Bild& b, const Rechteck& r,
                        const std::function<std::optional<Rgb>(int, int)>& soll) {
    std::ostringstream s;
    int n = 0;
    for (int y = r.y; y < r.Unten(); ++y)
        for (int x = r.x; x < r.Rechts(); ++x) {
            const std::optional<Rgb> farbe = soll(x, y);
            if (!farbe || b(x, y) == *farbe) continue;
            if (n < 5)
                s << "field (" << x << ',' << y << ") is " << b(x, y) << ", expected " << *farbe
                  << "; ";
            ++n;
        }
    if (n > 0) s << n << " pixels differ";
    return {n, s.str()};
}

std::string GitterAbweichungen(const Bild& b, const Rechteck& r, int lambda, int k) {
    // Dividing by k first maps each block of device pixels to one field pixel. With lambda 100 and
    // k 2, v of 50 and 51 both become 25, the first line, and 250 and 251 become 125, the second.
    // The lower bound rules out lines at negative places, where -75 would pass the remainder test.
    const auto aufLinie = [lambda, k](int v) {
        v /= k;
        return v >= lambda / 4 && (v - lambda / 4) % lambda == 0;
    };
    return Abweichungen(b, r,
                        [&](int x, int y) { return aufLinie(x) || aufLinie(y) ? Silber : Weiss; })
        .text;
}

Rechteck Umriss(const Bild& b, const Rechteck& r, const std::function<bool(Rgb)>& passt) {
    // The bounds start turned inside out, so the first match sets all four and re > l stays false
    // when there is none. The result is then an empty rectangle.
    int l = r.Rechts(), o = r.Unten(), re = r.x, u = r.y;
    for (int y = r.y; y < r.Unten(); ++y)
        for (int x = r.x; x < r.Rechts(); ++x)
            if (passt(b(x, y))) {
                // The far ends are exclusive, hence the + 1: a single match at (7, 3) gives x 7, y
                // 3, width 1 and height 1.
                l = std::min(l, x), o = std::min(o, y), re = std::max(re, x + 1),
                u = std::max(u, y + 1);
            }
    return re > l ? Rechteck{l, o, re - l, u - o} : Rechteck{};
}

bool Kreuz(const Bild& b, int x, int y, Rgb farbe) {
    // Each arm covers the offsets -5 to 4, ten pixels, and so reaches one pixel further to the
    // left and to the top.
    for (int i = -5; i < 5; ++i)
        if (b(x + i, y) != farbe || b(x, y + i) != farbe) return false;
    return true;
}

bool KreuzIn(const Bild& b, int x, int y, int k, Rgb farbe) {
    // Field pixel 200 at k 2 is the block from 400 to 401. At k 1 both corners are the same pixel,
    // and the checks outside the block still hold the arms to a width of one.
    const int l = x * k, o = y * k, r = l + k - 1, u = o + k - 1;
    // The block's corners on both arms; three field pixels out, each arm is
    // bounded by the block's rows and columns.
    return Kreuz(b, l, o, farbe) && Kreuz(b, r, u, farbe) && b(l + 3 * k, o - 1) != farbe &&
           b(l + 3 * k, u + 1) != farbe && b(l - 1, o + 3 * k) != farbe &&
           b(r + 1, o + 3 * k) != farbe;
}

// Each pixel of b serves as the colour expected of a, so the result is the number of places in r
// where the two differ.
int Abweichend(const Bild& a, const Bild& b, const Rechteck& r) {
    return Abweichungen(a, r, [&](int x, int y) { return b(x, y); }).anzahl;
}

// Flattens the ink in r onto one axis: with spalten it gives the spans of columns that hold ink,
// otherwise those of rows. The spans are in screen coordinates and their end is exclusive.
std::vector<Spanne> Tintenlaeufe(const Bild& b, const Rechteck& r, bool spalten, int luecke) {
    std::vector<Spanne> laeufe;
    const int aussen = spalten ? r.w : r.h, innen = spalten ? r.h : r.w;
    for (int i = 0; i < aussen; ++i) {
        bool tinte = false;
        for (int j = 0; j < innen && !tinte; ++j)
            tinte = spalten ? Tinte(b.Schirm(r.x + i, r.y + j)) : Tinte(b.Schirm(r.x + j, r.y + i));
        if (!tinte) continue;
        const int pos = (spalten ? r.x : r.y) + i;
        // Gaps below luecke belong to the same run, so the letters of a caption stay together.
        // With luecke 8 and a run ending at 20, ink at 27 extends it and ink at 28 begins a new
        // one.
        if (!laeufe.empty() && pos - laeufe.back().ende < luecke)
            laeufe.back().ende = pos + 1;
        else
            laeufe.push_back({pos, pos + 1});
    }
    return laeufe;
}

// ---- the program ----

Sitzung::Sitzung(bool mitFenstermanager, const std::string& programm)
    : Sitzung(Aufbau{.fenstermanager = mitFenstermanager, .programm = programm}) {}

// skala_ is the factor for lengths in the program's window, pixel_ the whole number of device
// pixels to a field pixel. A factor of 1.5 gives pixel_ 1, while Skaliert still works with 1.5.
// The steps below build on one another: the hook sees the server before any window manager,
// compositor or program runs.
Sitzung::Sitzung(const Aufbau& a)
    : skala_(a.anzeige == Anzeige::X11 ? a.skala : a.westonSkala),
      pixel_(a.anzeige == Anzeige::Xwayland ? 1 : std::max(1, static_cast<int>(skala_))),
      x_(a.server) {
    if (a.vorDemStart) a.vorDemStart(x_);
    if (a.fenstermanager) wm_.emplace(x_, temp_.Pfad());
    if (a.anzeige != Anzeige::X11)
        weston_.emplace(x_, temp_.Pfad(), a.westonSkala, a.anzeige == Anzeige::Xwayland);
    std::vector<std::string> argv{a.programm.empty() ? std::string(IFELD_PROGRAMM) : a.programm};
    if (a.eigenerIpcRaum) argv.insert(argv.begin(), {"unshare", "--ipc"});
    argv.insert(argv.end(), a.argumente.begin(), a.argumente.end());
    std::vector<std::string> dazu = a.umgebung;
    // Behind the caller's entries and the server's default, so this address is the one that
    // counts.
    if (a.ueberTcp) dazu.push_back("DISPLAY=" + x_.TcpDisplay());
    if (a.skala != 1) {
        std::ostringstream f;
        f << "QT_SCALE_FACTOR=" << a.skala;
        dazu.push_back(f.str());
    }
    std::vector<std::string> umgebung = x_.Umgebung(dazu);
    if (a.anzeige == Anzeige::Wayland) umgebung = weston_->Umgebung(dazu);
    if (a.anzeige == Anzeige::Xwayland) {
        // The program's DISPLAY has to name Xwayland's display, not that of the outer server.
        // Weston's environment also sets WAYLAND_DISPLAY, so the platform is forced to xcb. Both
        // stand in front, which lets the caller's own entries replace them.
        dazu.insert(dazu.begin(), {"DISPLAY=" + weston_->XDisplay(), "QT_QPA_PLATFORM=xcb"});
        umgebung = weston_->Umgebung(dazu);
    }
    programm_.emplace(argv, umgebung, temp_.Pfad() / "programm.log");
}

Sitzung::~Sitzung() {
    // The program before its window manager or compositor and its server.
    programm_.reset();
    wm_.reset();
    weston_.reset();
    // A sanitizer build writes its findings to stderr and may go on (a leak
    // report at exit) or end without a trace the pictures would show.
    const std::string ausgabe = Ausgabe();
    // The log is read after the program has ended, so reports written at exit are in it, and its
    // folder still exists because members are destroyed after this body. Up to 200 characters
    // before the finding are shown as context.
    for (const char* befund : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (const auto p = ausgabe.find(befund); p != std::string::npos)
            ADD_FAILURE() << "the program's sanitizer report:\n"
                          << ausgabe.substr(p > 200 ? p - 200 : 0, 6000);
}

std::string Sitzung::Ausgabe() const {
    std::ifstream f(temp_.Pfad() / "programm.log");
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

Bild Sitzung::Foto() const {
    // xwd walks the window tree while it dumps the root; a window destroyed
    // meanwhile (a closing menu, or the program's windows one by one as it
    // quits) makes it fail with BadWindow. The next try sees the new tree.
    Ergebnis e;
    for (int versuch = 0; versuch < 5; ++versuch) {
        e = Aufrufen({"xwd", "-root", "-silent"}, x_.Umgebung(), 20s);
        if (e.status == 0) break;
        std::this_thread::sleep_for(50ms);
    }
    if (e.status != 0) throw std::runtime_error("xwd failed five times");
    Bild b = AusXwd(e.ausgabe);
    // The picture carries the field's place with it, so checks can use field coordinates. Until
    // Bereit has succeeded feld_ is not yet set from a picture.
    b.feld = feld_;
    return b;
}

// Tests the condition at least once, even with no time left. The picture tested last stays in
// letztes_, where LetztesAblegen and Menu take it from.
bool Sitzung::WartenBis(const std::function<bool(const Bild&)>& bedingung, Frist frist) {
    const auto ende = Uhr::now() + frist;
    for (;;) {
        letztes_ = Foto();
        if (bedingung(letztes_)) return true;
        if (Uhr::now() >= ende) return false;
        std::this_thread::sleep_for(20ms);
    }
}

// The picture to compare with is taken at the start of the call, so a change already drawn before
// it does not count.
bool Sitzung::Aendert(const Rechteck& r, Frist frist) {
    const Bild vorher = Foto();
    return WartenBis([&](const Bild& b) { return Abweichend(b, vorher, r) > 0; }, frist);
}

std::string Sitzung::LetztesAblegen(const std::string& name) const {
    // Goes to the current folder rather than the session's temporary one, which is deleted with
    // the session. A second picture of the same name replaces the first.
    const fs::path datei = fs::current_path() / (name + ".ppm");
    letztes_.SpeichernPpm(datei);
    return "last screenshot: " + datei.string() + ", field at screen (" + std::to_string(feld_.x) +
           ", " + std::to_string(feld_.y) + ") size " + std::to_string(feld_.w) + "x" +
           std::to_string(feld_.h);
}

std::vector<std::pair<std::string, Rechteck>> Sitzung::Fenster(const std::string& name) const {
    std::vector<std::pair<std::string, Rechteck>> fenster;
    // xdotool reads the name as a pattern; ^ and $ make it match whole titles. The exit status is
    // ignored, because finding nothing simply yields an empty list.
    const Ergebnis ids =
        Aufrufen({"xdotool", "search", "--onlyvisible", "--name", "^" + name + "$"}, x_.Umgebung());
    std::istringstream s(ids.ausgabe);
    for (std::string id; s >> id;) {
        const Ergebnis info = Aufrufen({"xwininfo", "-id", id}, x_.Umgebung());
        if (info.status != 0) continue; // gone meanwhile
        fenster.push_back({id,
                           {Zahl(info.ausgabe, "Absolute upper-left X:"),
                            Zahl(info.ausgabe, "Absolute upper-left Y:"),
                            Zahl(info.ausgabe, "Width:"), Zahl(info.ausgabe, "Height:")}});
    }
    return fenster;
}

::testing::AssertionResult Sitzung::Bereit(Frist frist) {
    // Each look takes a picture, finds the first grid column and row in it, derives the field from
    // them and compares it with the look before. Any doubt leads to another look until the time is
    // up; stand keeps what was last seen for the failure message.
    const auto ende = Uhr::now() + frist;
    std::optional<Rechteck> vorher;
    Uhr::time_point seit;
    int gleicheBlicke = 0;
    std::string stand = "no window";
    while (Uhr::now() < ende) {
        std::this_thread::sleep_for(50ms);
        // Under Weston the window is not one of the server's: it is looked
        // for on the whole screen.
        auto fenster = weston_ ? std::vector<std::pair<std::string, Rechteck>>{{"", {}}}
                               : Fenster("Interferenzfeld");
        if (fenster.empty()) continue;
        // Several windows may bear the title; the one with the largest area is taken.
        Rechteck w =
            std::max_element(fenster.begin(), fenster.end(), [](const auto& a, const auto& b) {
                return a.second.w * a.second.h < b.second.w * b.second.h;
            })->second;
        Bild b = Foto();
        letztes_ = b;
        if (weston_) w = {0, 0, b.Breite(), b.Hoehe()};
        stand = "window " + std::to_string(w.w) + "x" + std::to_string(w.h);
        // On a screen of 1920 × 1080 a window below 1728 × 864 is not taken as maximized yet.
        if (w.w < b.Breite() * 9 / 10 || w.h < b.Hoehe() * 8 / 10) continue;
        // The first grid lines, silver over most of the field, lie 25 field
        // pixels right of and below the field's origin.
        const int erste = 25 * pixel_;
        // A column or row counts as a grid line when more than half of its pixels in the window
        // are silver. Short silver parts elsewhere do not reach that.
        const auto linie = [&](int i, bool spalte) {
            int n = 0;
            for (int j = 0; j < (spalte ? w.h : w.w); ++j)
                n += (spalte ? b.Schirm(w.x + i, w.y + j) : b.Schirm(w.x + j, w.y + i)) == Silber;
            return n > (spalte ? w.h : w.w) / 2;
        };
        int sx = 0, sy = 0;
        // Limits the search to 200 field pixels from the window's corner. A count that gets this
        // far means no line was found.
        const int bis = 200 * pixel_;
        while (sx < bis && !linie(sx, true))
            ++sx;
        while (sy < bis && !linie(sy, false))
            ++sy;
        stand += ", first grid column " + std::to_string(sx) + ", row " + std::to_string(sy) +
                 " in the window";
        if (sx >= bis || sy >= bis || sy < erste + 10) continue;
        // The first row lies erste below the field's top, which gives the top: with sy 60 and
        // erste 25 the field begins 35 below the window's top and is 35 lower than the window.
        Rechteck feld{w.x, w.y + sy - erste, w.w, w.h - (sy - erste)};
        if (weston_) {
            // The field's right and bottom edges: where its white and
            // silver end along a row and a column between grid lines.
            feld.x = sx - erste;
            // Silver counts as field too, so grid lines crossed on the way do not end the scans
            // below.
            const auto feldfarbe = [&](int x, int y) {
                const Rgb c = b.Schirm(x, y);
                return c == Weiss || c == Silber;
            };
            int r = feld.x + 50, u = feld.y + 50;
            while (r < b.Breite() && feldfarbe(r, feld.y + 50))
                ++r;
            while (u < b.Hoehe() && feldfarbe(feld.x + 50, u))
                ++u;
            feld.w = r - feld.x;
            feld.h = u - feld.y;
        } else if (sx != erste) {
            // Without Weston the field starts at the window's left edge, so its first column must
            // lie exactly at erste. Anything else is not the finished window, and the next look
            // decides.
            continue;
        }
        // The same field on every look for a while: a look during the
        // window's first layout must not fix the field for the whole test.
        if (!vorher || vorher->x != feld.x || vorher->y != feld.y || vorher->w != feld.w ||
            vorher->h != feld.h) {
            // Any difference starts the count and the clock anew; this look is the first of the
            // new row.
            vorher = feld;
            seit = Uhr::now();
            gleicheBlicke = 1;
            continue;
        }
        // Both limits must be met: four equal looks guard against slow screenshots, where two
        // could already be half a second apart, and 500 ms against fast ones.
        if (++gleicheBlicke < 4 || Uhr::now() - seit < 500ms) continue;
        feld_ = feld;
        // The strip from the window's top to the field, which Titel and Menu search. Under Weston
        // w is the whole screen, so the strip takes in the panel and the title as well.
        leiste_ = {w.x, w.y, w.w, feld.y - w.y};
        if (weston_) {
            // In this order, since aligning leaves the pointer in the screen's far corner and
            // Parken needs the field just stored.
            ZeigerAbgleichen(b.Breite(), b.Hoehe());
            Parken();
        }
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the window did not become ready: " << stand << "; " << LetztesAblegen("bereit");
}

// The commands run one after another in a single xdotool process. They go to the outer X server
// even under Weston, which passes the input on to its clients. A failure throws.
void Sitzung::Xdotool(const std::vector<std::string>& befehle) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), befehle.begin(), befehle.end());
    if (Aufrufen(argv, x_.Umgebung()).status != 0) throw std::runtime_error("xdotool failed");
}

void Sitzung::ZeigerAbgleichen(int breite, int hoehe) const {
    // Weston's x11 backend moves its pointer by the differences between X's
    // motion events. Under load it may miss where X's pointer started (its
    // first event's difference is lost), and then its pointer stays off by
    // that much; clients get every position shifted. It holds its pointer
    // within the screen, so a move to one corner and on to the other brings
    // both pointers together.
    Xdotool({"mousemove", "0", "0", "sleep", "0.1", "mousemove", std::to_string(breite - 1),
             std::to_string(hoehe - 1), "sleep", "0.1"});
}

// x and y are device pixels from the field's corner, so Bereit has to have found the field first.
void Sitzung::Bewegen(int x, int y) const {
    Xdotool({"mousemove", std::to_string(feld_.x + x), std::to_string(feld_.y + y)});
}

void Sitzung::Druecken(int knopf) const {
    Xdotool({"mousedown", std::to_string(knopf)});
}

void Sitzung::Loslassen(int knopf) const {
    Xdotool({"mouseup", std::to_string(knopf)});
}

// The pointer goes to the pixel to the right first, so that the move onto the target is a real
// motion even if it already rested there.
void Sitzung::Klicken(int x, int y, int knopf) const {
    const std::string k = std::to_string(knopf);
    // Through Weston the pointer's motion reaches a client some time after
    // the X server took it: the press waits for it.
    if (weston_) {
        Xdotool({"mousemove", std::to_string(feld_.x + x + 1), std::to_string(feld_.y + y), "sleep",
                 "0.1", "mousemove", std::to_string(feld_.x + x), std::to_string(feld_.y + y),
                 "sleep", "0.1", "mousedown", k, "mouseup", k});
        return;
    }
    Xdotool({"mousemove", std::to_string(feld_.x + x + 1), std::to_string(feld_.y + y), "mousemove",
             std::to_string(feld_.x + x), std::to_string(feld_.y + y), "mousedown", k, "mouseup",
             k});
}

void Sitzung::Taste(const std::string& name) const {
    Xdotool({"key", name});
}

void Sitzung::Parken() const {
    // Weston draws the pointer into its picture: there it rests on the panel.
    if (weston_) {
        // The 2 is a screen coordinate, not one of the field: two pixels below the top edge of the
        // screen.
        Xdotool({"mousemove", std::to_string(feld_.x + feld_.w / 2), "2"});
        return;
    }
    // An xwd dump does not hold the X server's pointer, so here it may stay inside the field,
    // three pixels from the corner.
    Xdotool({"mousemove", std::to_string(feld_.Rechts() - 3), std::to_string(feld_.Unten() - 3)});
}

// Gaps below 8 unscaled pixels are taken as lying within a caption, wider ones as lying between
// two. The order is from left to right, which is what Menu's titel counts.
std::vector<Spanne> Sitzung::Titel(const Bild& b) const {
    return Tintenlaeufe(b, leiste_, true, Skaliert(8));
}

// Rounds to the nearest pixel: at a factor of 1.5, 8 becomes 12 and 5 becomes 8.
int Sitzung::Skaliert(int pixel) const {
    return static_cast<int>(std::lround(pixel * skala_));
}

::testing::AssertionResult Sitzung::Menu(int titel, int eintraege, int eintrag) {
    // titel and eintrag count from 0, and eintrag must be below eintraege, the number of items the
    // submenu is expected to show. With eintraege 0 the click on the caption is all that happens.
    const auto titelListe = Titel(Foto());
    if (titel >= static_cast<int>(titelListe.size()))
        return ::testing::AssertionFailure()
               << "menu bar shows " << titelListe.size() << " captions";
    const Spanne t = titelListe[static_cast<std::size_t>(titel)];
    const std::string ly = std::to_string(leiste_.y + leiste_.h / 2);
    Xdotool({"mousemove", std::to_string(t.Mitte()), ly, "mousedown", "1", "mouseup", "1"});
    if (eintraege == 0) return ::testing::AssertionSuccess();

    // The submenu's items are the rows of text ink that appear under the
    // caption; the field itself holds none.
    const Rechteck unter{std::max(0, t.anfang - Skaliert(30)), leiste_.Unten(), Skaliert(450),
                         Skaliert(40 * eintraege + 40)};
    // Waiting for the exact number of rows, not just for some ink, keeps a click from going into a
    // half-drawn submenu. A wrong eintraege therefore ends in the failure below. For five items at
    // scale 1 the area is 450 wide and 240 high.
    std::vector<Spanne> zeilen;
    if (!WartenBis([&](const Bild& b) {
            zeilen = Tintenlaeufe(b, unter, false, Skaliert(6));
            return static_cast<int>(zeilen.size()) == eintraege;
        }))
        return ::testing::AssertionFailure()
               << "submenu of caption " << titel << " shows " << zeilen.size() << " items; "
               << LetztesAblegen("menu");
    const Spanne z = zeilen[static_cast<std::size_t>(eintrag)];
    // Searches the picture in which the rows were found, so row and columns belong together. The
    // row holds ink, so there is at least one span, and the click goes midway between the first
    // and the last.
    const auto spalten =
        Tintenlaeufe(letztes_, {unter.x, z.anfang, unter.w, z.Laenge()}, true, Skaliert(20));
    const int x = (spalten.front().anfang + spalten.back().ende) / 2;
    Xdotool({"mousemove", std::to_string(x), std::to_string(z.Mitte()), "mousedown", "1", "mouseup",
             "1"});
    // Once the program has ended, nothing but the bare root window is left.
    if (!WartenBis(
            [&](const Bild& b) {
                return programm_->Warten(0ms) || Tintenlaeufe(b, unter, false, Skaliert(6)).empty();
            },
            5s))
        return ::testing::AssertionFailure() << "submenu stays open; " << LetztesAblegen("menu");
    return ::testing::AssertionSuccess();
}

// With 0ms this asks without waiting: an empty result means that the program still runs.
std::optional<int> Sitzung::Ende(Frist frist) {
    return programm_->Warten(frist);
}

} // namespace e2e
