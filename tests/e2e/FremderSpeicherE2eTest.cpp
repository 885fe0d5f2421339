// SPDX-License-Identifier: GPL-3.0-or-later
// The program and its X server in different IPC namespaces, as in a
// container that shares the X socket. A System V segment id names another
// segment on the server's side; there, another process's segments carry the
// very ids the program's namespace hands out, filled with magenta and cyan
// stripes. The field must show the program's own pixels only.

#include "XSitzung.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

using namespace e2e;

namespace {

constexpr Rgb Magenta{255, 0, 255};
constexpr Rgb Cyan{0, 255, 255};

bool Streifen(Rgb c) {
    return c == Magenta || c == Cyan;
}

// Runs f in a child process and returns the ids it writes to the descriptor
// it is given; empty when the child failed.
template <typename F> std::vector<int> ImKind(F f) {
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    const pid_t kind = fork();
    if (kind == 0) {
        close(p[0]);
        _exit(f(p[1]) ? 0 : 1);
    }
    close(p[1]);
    std::vector<int> ids;
    int id = 0;
    while (read(p[0], &id, sizeof id) == static_cast<ssize_t>(sizeof id))
        ids.push_back(id);
    close(p[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ids : std::vector<int>{};
}

// In the IPC namespace of process `pid`: `anzahl` segments of `bytes` bytes
// that anyone may attach, striped 8 pixels magenta, 8 pixels cyan. They stay
// until the namespace goes.
std::vector<int> FremdeSegmente(pid_t pid, int anzahl, std::size_t bytes) {
    const std::string raum = "/proc/" + std::to_string(pid) + "/ns/ipc";
    return ImKind([&](int aus) {
        const int fd = open(raum.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || setns(fd, CLONE_NEWIPC) != 0) return false;
        for (int i = 0; i < anzahl; ++i) {
            const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0666);
            if (id < 0) return false;
            auto* px = static_cast<std::uint32_t*>(shmat(id, nullptr, 0));
            if (px == reinterpret_cast<void*>(-1)) return false;
            for (std::size_t k = 0; k < bytes / 4; ++k)
                px[k] = k / 8 % 2 ? 0xFFFF00FFu : 0xFF00FFFFu;
            shmdt(px);
            if (write(aus, &id, sizeof id) != static_cast<ssize_t>(sizeof id)) return false;
        }
        return true;
    });
}

// The id the first segment of a fresh IPC namespace gets.
std::vector<int> ErsteIdImNeuenRaum() {
    return ImKind([](int aus) {
        if (unshare(CLONE_NEWIPC) != 0) return false;
        const int id = shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0600);
        if (id < 0) return false;
        shmctl(id, IPC_RMID, nullptr);
        return write(aus, &id, sizeof id) == static_cast<ssize_t>(sizeof id);
    });
}

bool AbgebildetVomServer(pid_t server, const std::string& name) {
    std::ifstream f("/proc/" + std::to_string(server) + "/maps");
    for (std::string zeile; std::getline(f, zeile);)
        if (zeile.find(name) != std::string::npos) return true;
    return false;
}

// Pixels of the colour further than the cross reaches from (x, y).
int Weiter(const Bild& b, int x, int y, Rgb farbe) {
    int n = 0;
    for (int dy = -40; dy <= 40; ++dy)
        for (int dx = -40; dx <= 40; ++dx)
            if (dx * dx + dy * dy >= 64 && b(x + dx, y + dy) == farbe) ++n;
    return n;
}

} // namespace

// ueberTcp: over a local socket the memory goes to the server as a file
// descriptor; over TCP, which carries none, the program must find out that
// the server's segment of its id is not its own.
class FremderSpeicherE2eTest : public ::testing::TestWithParam<bool> {};

TEST_P(FremderSpeicherE2eTest, theFieldShowsTheProgramsOwnPixelsNeverAnotherProcesssMemory) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root for IPC namespaces of its own (unshare)";
    }
    const std::vector<int> erste = ErsteIdImNeuenRaum();
    if (erste.empty()) {
        GTEST_SKIP() << "no new IPC namespace to be had here";
    }

    const bool tcp = GetParam();
    std::vector<int> fremde;
    Aufbau a{.server = {.tcp = tcp, .eigenerIpcRaum = true},
             .ueberTcp = tcp,
             .eigenerIpcRaum = true,
             .vorDemStart = [&](const Xvfb& x) {
                 // As large as a canvas of the whole screen, so that every
                 // put from one succeeds.
                 fremde = FremdeSegmente(x.Pid(), 6, std::size_t{1920} * 1080 * 4);
             }};
    Sitzung s(a);
    ASSERT_EQ(fremde.size(), 6u) << "could not make segments in the server's namespace";
    // The clash is there: the program's first id names a foreign segment.
    ASSERT_NE(std::find(fremde.begin(), fremde.end(), erste.front()), fremde.end())
        << "a new namespace's first id " << erste.front() << " is not among the server's";

    ASSERT_TRUE(s.Bereit());
    s.Klicken(300, 200, 1);
    s.Klicken(500, 300, 3);
    s.Parken();
    const Rechteck ganz{0, 0, s.Feld().w, s.Feld().h};
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return Kreuz(b, 300, 200, Rot) && Weiter(b, 300, 200, Rot) > 20 &&
               Kreuz(b, 500, 300, Gruen) && Weiter(b, 500, 300, Gruen) > 20;
    })) << s.LetztesAblegen("fremd-eintraege");
    // The animation goes on: frame after frame, no stripe, and the grid whole
    // away from the entries.
    const Rechteck abseits{600, 0, ganz.w - 600, ganz.h};
    for (int i = 0; i < 10; ++i) {
        const Bild b = s.Foto();
        const int streifen = b.Zaehlen(ganz, Streifen);
        const std::string gitter = GitterAbweichungen(b, abseits, 100);
        if (streifen > 0 || !gitter.empty()) {
            b.SpeichernPpm("fremd-streifen.ppm");
            FAIL() << streifen << " field pixels magenta or cyan; grid: " << gitter
                   << "; screenshot: fremd-streifen.ppm";
        }
        std::this_thread::sleep_for(100ms);
    }
    // Over the local socket the shared memory is in use, not just given up.
    if (!tcp) {
        EXPECT_TRUE(AbgebildetVomServer(s.Server().Pid(), "memfd:interferenzfeld"));
    }
}

INSTANTIATE_TEST_SUITE_P(E2e, FremderSpeicherE2eTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "overTcp" : "localSocket"; });
