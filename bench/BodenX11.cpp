// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the desktop program is measured against (bench/live.sh, scene
// "boden"): a plain XCB client without a toolkit that every 10 ms, woken by a
// timerfd, changes 430 pixels in 20 small rectangles of a 1920 x 1080 image
// in shared memory and puts those rectangles into its window of that size
// with MIT-SHM, each from its place in the whole image, as the program's X
// path puts its canvas (src/window/x11/TXcbAusgabe). A request behind the
// puts, whose answer is collected on the next tick before the image is
// written again, shows that the server has read them. It does nothing else.
//
// The typical scene (2 sources, 8 targets) changes some 430 pixels a tick:
// the rectangles are 3 x 7 and 2 x 11 pixels, ten of each, scattered from a
// fixed seed.
//
// With "leser", a second thread waits on the connection for whatever the
// server sends, as Qt's connection does (QXcbEventQueue): the answer then
// wakes that thread every tick, and the main thread takes it from xcb's
// queue. The difference to the plain floor is what such a reader costs.
//
// Usage: boden_x11 [leser]
// Prints "FELD 0 0" once the window is mapped; then as live_harness:
// SIGUSR1 starts the record of ticks, SIGUSR2 ends it (bench/TickZaehler.h);
// a tick's work is everything after the timer's wake-up.

#include "TickZaehler.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <thread>

namespace {

constexpr std::uint16_t Breite = 1920, Hoehe = 1080;
constexpr int Anzahl = 20;

struct Rechteck {
    std::uint16_t x, y, b, h;
};

[[noreturn]] void Abbruch(const char* grund) {
    std::fprintf(stderr, "boden_x11: %s\n", grund);
    std::exit(1);
}

// Frees what xcb hands out with malloc.
template <typename T> void Frei(T* p) {
    std::free(p);
}

} // namespace

int main(int argc, char** argv) {
    const bool mitLeser = argc > 1 && std::strcmp(argv[1], "leser") == 0;
    int bildschirmNr = 0;
    xcb_connection_t* v = xcb_connect(nullptr, &bildschirmNr);
    if (xcb_connection_has_error(v)) Abbruch("no X server");
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(v, &xcb_shm_id);
    if (!shm || !shm->present) Abbruch("no MIT-SHM");
    xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(v));
    for (int i = 0; i < bildschirmNr; ++i)
        xcb_screen_next(&s);
    const xcb_screen_t* bildschirm = s.data;
    if (bildschirm->root_depth != 24) Abbruch("the screen is not of depth 24");

    const xcb_window_t fenster = xcb_generate_id(v);
    const std::uint32_t werte[] = {bildschirm->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(v, XCB_COPY_FROM_PARENT, fenster, bildschirm->root, 0, 0, Breite, Hoehe, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, bildschirm->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, werte);
    const xcb_gcontext_t gc = xcb_generate_id(v);
    const std::uint32_t keineExposes = 0;
    xcb_create_gc(v, gc, fenster, XCB_GC_GRAPHICS_EXPOSURES, &keineExposes);

    // The image in memory the server maps too, handed over as a file.
    const std::size_t bytes = std::size_t{Breite} * Hoehe * 4;
    const int fd = memfd_create("boden_x11", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(bytes)) != 0) Abbruch("no shared memory");
    void* adresse = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (adresse == MAP_FAILED) Abbruch("no shared memory");
    auto* pixel = static_cast<std::uint32_t*>(adresse);
    const xcb_shm_seg_t segment = xcb_generate_id(v);
    // xcb closes the descriptor once it has sent it.
    if (xcb_generic_error_t* fehler =
            xcb_request_check(v, xcb_shm_attach_fd_checked(v, segment, fd, 1))) {
        Frei(fehler);
        Abbruch("the server takes no shared memory as a file");
    }
    for (std::size_t i = 0; i < std::size_t{Breite} * Hoehe; ++i)
        pixel[i] = 0xFFFFFFu;

    xcb_map_window(v, fenster);
    xcb_flush(v);
    std::mt19937 zufall(1);
    std::array<Rechteck, Anzahl> rechtecke{};
    for (int i = 0; i < Anzahl; ++i) {
        const auto b = static_cast<std::uint16_t>(i % 2 ? 2 : 3);
        const auto h = static_cast<std::uint16_t>(i % 2 ? 11 : 7);
        rechtecke[i] = {static_cast<std::uint16_t>(zufall() % (Breite - b)),
                        static_cast<std::uint16_t>(zufall() % (Hoehe - h)), b, h};
    }

    const int uhr = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const itimerspec takt{{0, 10'000'000}, {0, 10'000'000}};
    if (uhr < 0 || timerfd_settime(uhr, 0, &takt, nullptr) != 0) Abbruch("no timer");

    // Exposes and whatever else comes: nothing to do, the next tick puts its
    // rectangles anyway.
    std::thread leser;
    if (mitLeser)
        leser = std::thread([v] {
            while (xcb_generic_event_t* e = xcb_wait_for_event(v))
                Frei(e);
        });

    live::SignaleSetzen();
    live::TickZaehler zaehler;
    std::printf("FELD 0 0\n");
    std::fflush(stdout);
    bool beimServer = false;
    xcb_get_input_focus_cookie_t gelesen{};
    for (std::uint32_t n = 0; !live::Beendet(); ++n) {
        std::uint64_t abgelaufen = 0;
        if (read(uhr, &abgelaufen, sizeof abgelaufen) != sizeof abgelaufen) continue;
        zaehler.Tick();
        const auto beginn = live::FadenZeit();
        if (!mitLeser)
            while (xcb_generic_event_t* e = xcb_poll_for_event(v))
                Frei(e);
        if (xcb_connection_has_error(v)) Abbruch("the X server went away");
        if (beimServer) Frei(xcb_get_input_focus_reply(v, gelesen, nullptr));
        for (int i = 0; i < Anzahl; ++i) {
            const Rechteck& r = rechtecke[i];
            const std::uint32_t farbe =
                (n * 2654435761u + static_cast<std::uint32_t>(i)) & 0xFFFFFFu;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.b; ++x)
                    pixel[y * Breite + x] = farbe;
            xcb_shm_put_image(v, fenster, gc, Breite, Hoehe, r.x, r.y, r.b, r.h,
                              static_cast<std::int16_t>(r.x), static_cast<std::int16_t>(r.y), 24,
                              XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
        }
        gelesen = xcb_get_input_focus(v);
        beimServer = true;
        xcb_flush(v);
        zaehler.Arbeit(live::FadenZeit() - beginn);
    }
    zaehler.Bericht();
    if (leser.joinable()) {
        // Wakes the reader, whose wait then ends with the connection's error.
        shutdown(xcb_get_file_descriptor(v), SHUT_RDWR);
        leser.join();
    }
    xcb_disconnect(v);
    return 0;
}
