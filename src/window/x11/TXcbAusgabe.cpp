// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/x11/TXcbAusgabe.h"

#include "raster/Bloecke.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply

#include <X11/Xlib.h> // XDisplayString: the server Qt's connection went to

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>

namespace {

using ifeld::TRect;

// Frees what xcb hands out with malloc.
struct Frei {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbZeiger = std::unique_ptr<T, Frei>;

// Whether the server stores depth 24 as 32-bit words, least significant byte
// first, red in bits 16..23 and blue in 0..7: the layout of the canvas.
bool LayoutWieCanvas(xcb_connection_t* v, xcb_window_t fenster) {
    const xcb_setup_t* setup = xcb_get_setup(v);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    bool zweiundreissig = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24)
            zweiundreissig = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!zweiundreissig) return false;

    XcbZeiger<xcb_get_geometry_reply_t> geometrie(
        xcb_get_geometry_reply(v, xcb_get_geometry(v, fenster), nullptr));
    XcbZeiger<xcb_get_window_attributes_reply_t> attribute(
        xcb_get_window_attributes_reply(v, xcb_get_window_attributes(v, fenster), nullptr));
    if (!geometrie || !attribute || geometrie->depth != 24) return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            if (d.data->depth != 24) continue;
            for (auto vis = xcb_depth_visuals_iterator(d.data); vis.rem; xcb_visualtype_next(&vis))
                if (vis.data->visual_id == attribute->visual)
                    return vis.data->red_mask == 0xFF0000u && vis.data->green_mask == 0xFF00u &&
                           vis.data->blue_mask == 0xFFu;
        }
    return false;
}

// Whether the connection runs over a local socket, the only kind that carries
// file descriptors.
bool Lokal(xcb_connection_t* v) {
    sockaddr_storage adresse{};
    socklen_t laenge = sizeof adresse;
    return getsockname(xcb_get_file_descriptor(v), reinterpret_cast<sockaddr*>(&adresse),
                       &laenge) == 0 &&
           adresse.ss_family == AF_UNIX;
}

// r without the excluded rectangles from index i on, appended to aus.
void Abziehen(TRect r, const std::vector<TRect>& ausschluesse, std::size_t i,
              std::vector<TRect>& aus) {
    for (; i < ausschluesse.size(); ++i) {
        const TRect& a = ausschluesse[i];
        if (a.Left >= r.Right || r.Left >= a.Right || a.Top >= r.Bottom || r.Top >= a.Bottom)
            continue;
        // The parts of r above, below, left and right of a.
        const TRect teile[] = {
            {r.Left, r.Top, r.Right, a.Top},
            {r.Left, a.Bottom, r.Right, r.Bottom},
            {r.Left, std::max(r.Top, a.Top), a.Left, std::min(r.Bottom, a.Bottom)},
            {a.Right, std::max(r.Top, a.Top), r.Right, std::min(r.Bottom, a.Bottom)},
        };
        for (const TRect& t : teile)
            if (!t.Leer()) Abziehen(t, ausschluesse, i + 1, aus);
        return;
    }
    aus.push_back(r);
}

} // namespace

std::unique_ptr<TXcbAusgabe> TXcbAusgabe::Erzeugen(QWindow* fenster) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !fenster || !x11->connection()) return nullptr;
    const auto id = static_cast<xcb_window_t>(fenster->winId());
    // A connection of its own to Qt's server: the answer that each frame asks
    // for then wakes no thread of Qt's (one waits on Qt's connection for
    // events and reads whatever arrives there), and is collected a tick later
    // without anyone having waited for it. Where it cannot be had, Qt's.
    if (Display* anzeige = x11->display())
        if (xcb_connection_t* v = xcb_connect(XDisplayString(anzeige), nullptr)) {
            if (!xcb_connection_has_error(v))
                if (auto ausgabe = Erzeugen(v, id, true)) {
                    ausgabe->qt_ = x11->connection();
                    return ausgabe;
                }
            xcb_disconnect(v);
        }
    return Erzeugen(x11->connection(), id, false);
}

std::unique_ptr<TXcbAusgabe> TXcbAusgabe::Erzeugen(xcb_connection_t* v, std::uint32_t id,
                                                   bool eigene) {
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(v, &xcb_shm_id);
    if (!shm || !shm->present) return nullptr;
    XcbZeiger<xcb_shm_query_version_reply_t> version(
        xcb_shm_query_version_reply(v, xcb_shm_query_version(v), nullptr));
    if (!version) return nullptr;
    // On a connection of its own, also the proof that it reaches the
    // window's server: the window is known there.
    if (!LayoutWieCanvas(v, id)) return nullptr;
    // AttachFd came with version 1.2.
    const bool dateien = (version->major_version > 1 ||
                          (version->major_version == 1 && version->minor_version >= 2)) &&
                         Lokal(v);

    std::unique_ptr<TXcbAusgabe> ausgabe(new TXcbAusgabe(v, id, dateien));
    // Whether the server reaches our memory at all: find out now.
    if (!ausgabe->Bereitstellen(ausgabe->puffer_, 1)) return nullptr;
    // Owned once all went well: a caller that gets null still owns it.
    ausgabe->eigene_ = eigene;
    return ausgabe;
}

TXcbAusgabe::TXcbAusgabe(xcb_connection_t* verbindung, std::uint32_t fenster, bool dateien)
    : verbindung_(verbindung), fenster_(fenster), dateien_(dateien) {
    gc_ = xcb_generate_id(verbindung_);
    const std::uint32_t keineExposes = 0;
    xcb_create_gc(verbindung_, gc_, fenster_, XCB_GC_GRAPHICS_EXPOSURES, &keineExposes);
}

TXcbAusgabe::~TXcbAusgabe() {
    Loesen(puffer_);
    for (Puffer& p : leinwaende_)
        Loesen(p);
    xcb_free_gc(verbindung_, gc_);
    xcb_flush(verbindung_);
    if (eigene_) xcb_disconnect(verbindung_);
}

bool TXcbAusgabe::Bereitstellen(Puffer& p, std::size_t pixel) {
    if (p.segment && p.pixel >= pixel) return true;
    Loesen(p);
    // Only the pages written to take memory; the size is an upper bound.
    pixel = std::max(pixel, Probe);
    return (dateien_ && UeberDatei(p, pixel)) || UeberSegmentId(p, pixel);
}

bool TXcbAusgabe::UeberDatei(Puffer& p, std::size_t pixel) {
    const std::size_t bytes = pixel * sizeof(std::uint32_t);
    const int fd = memfd_create("interferenzfeld", MFD_CLOEXEC);
    if (fd < 0) return false;
    void* adresse = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(bytes)) == 0)
        adresse = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (adresse == MAP_FAILED) {
        close(fd);
        return false;
    }
    const xcb_shm_seg_t segment = xcb_generate_id(verbindung_);
    // xcb closes the descriptor once it has sent it; the mapping keeps the
    // memory. The server only reads it.
    XcbZeiger<xcb_generic_error_t> fehler(
        xcb_request_check(verbindung_, xcb_shm_attach_fd_checked(verbindung_, segment, fd, 1)));
    if (fehler) {
        munmap(adresse, bytes);
        return false;
    }
    p = {segment, static_cast<std::uint32_t*>(adresse), pixel, true};
    return true;
}

bool TXcbAusgabe::UeberSegmentId(Puffer& p, std::size_t pixel) {
    const int shmid = shmget(IPC_PRIVATE, pixel * sizeof(std::uint32_t), IPC_CREAT | 0600);
    if (shmid < 0) return false;
    void* adresse = shmat(shmid, nullptr, 0);
    if (adresse == reinterpret_cast<void*>(-1)) {
        shmctl(shmid, IPC_RMID, nullptr);
        return false;
    }
    const xcb_shm_seg_t segment = xcb_generate_id(verbindung_);
    XcbZeiger<xcb_generic_error_t> fehler(xcb_request_check(
        verbindung_,
        xcb_shm_attach_checked(verbindung_, segment, static_cast<std::uint32_t>(shmid), 1)));
    // Attached or not, the segment goes when the last user detaches.
    shmctl(shmid, IPC_RMID, nullptr);
    if (fehler) {
        shmdt(adresse);
        return false;
    }
    auto* daten = static_cast<std::uint32_t*>(adresse);
    if (!SiehtServer(segment, daten)) {
        xcb_shm_detach(verbindung_, segment);
        xcb_flush(verbindung_);
        shmdt(adresse);
        return false;
    }
    p = {segment, daten, pixel, false};
    return true;
}

bool TXcbAusgabe::SiehtServer(std::uint32_t segment, std::uint32_t* daten) {
    // Random, so that no other memory holds it by chance; 24 bits a pixel
    // survive the round trip through a pixmap of depth 24.
    std::random_device zufall;
    for (std::size_t i = 0; i < Probe; ++i)
        daten[i] = zufall() & 0xFFFFFFu;

    constexpr auto breite = static_cast<std::uint16_t>(Probe);
    const xcb_pixmap_t bild = xcb_generate_id(verbindung_);
    xcb_create_pixmap(verbindung_, 24, bild, fenster_, breite, 1);
    const xcb_void_cookie_t gesetzt =
        xcb_shm_put_image_checked(verbindung_, bild, gc_, breite, 1, 0, 0, breite, 1, 0, 0, 24,
                                  XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
    const xcb_get_image_cookie_t gelesen =
        xcb_get_image(verbindung_, XCB_IMAGE_FORMAT_Z_PIXMAP, bild, 0, 0, breite, 1, ~0u);
    xcb_free_pixmap(verbindung_, bild);
    XcbZeiger<xcb_generic_error_t> fehler(xcb_request_check(verbindung_, gesetzt));
    XcbZeiger<xcb_get_image_reply_t> antwort(xcb_get_image_reply(verbindung_, gelesen, nullptr));
    if (fehler || !antwort ||
        static_cast<std::size_t>(xcb_get_image_data_length(antwort.get())) <
            Probe * sizeof(std::uint32_t))
        return false;
    // Depth 24 comes back as 32-bit words in the canvas's byte order (checked
    // by LayoutWieCanvas).
    std::uint32_t zurueck[Probe];
    std::memcpy(zurueck, xcb_get_image_data(antwort.get()), sizeof zurueck);
    for (std::size_t i = 0; i < Probe; ++i)
        if ((zurueck[i] & 0xFFFFFFu) != daten[i]) return false;
    return true;
}

std::uint32_t* TXcbAusgabe::Anfordern(std::size_t n) {
    Puffer p;
    if (!Bereitstellen(p, n)) return nullptr;
    leinwaende_.push_back(p);
    return p.daten;
}

void TXcbAusgabe::Freigeben(std::uint32_t* pixel) {
    const auto p = std::find_if(leinwaende_.begin(), leinwaende_.end(),
                                [pixel](const Puffer& l) { return l.daten == pixel; });
    if (p == leinwaende_.end()) return;
    Loesen(*p);
    leinwaende_.erase(p);
}

void TXcbAusgabe::Loesen(Puffer& p) {
    if (!p.segment) return;
    Warten();
    xcb_shm_detach(verbindung_, p.segment);
    if (p.abgebildet)
        munmap(p.daten, p.pixel * sizeof(std::uint32_t));
    else
        shmdt(p.daten);
    p = {};
}

void TXcbAusgabe::Nachfragen() {
    antwort_ = xcb_get_input_focus(verbindung_).sequence;
    beimServer_ = true;
    xcb_flush(verbindung_);
}

void TXcbAusgabe::QtAbwarten() {
    if (qt_) std::free(xcb_get_input_focus_reply(qt_, xcb_get_input_focus(qt_), nullptr));
}

void TXcbAusgabe::Warten() {
    if (!beimServer_) return;
    // The server answers requests in order: once the answer to the request
    // sent after the puts is here, it has read them all. Usually it came long
    // ago and is only collected (every answer must be, or xcb keeps it).
    void* antwort = nullptr;
    xcb_generic_error_t* fehler = nullptr;
    if (!xcb_poll_for_reply(verbindung_, antwort_, &antwort, &fehler))
        antwort =
            xcb_get_input_focus_reply(verbindung_, xcb_get_input_focus_cookie_t{antwort_}, &fehler);
    std::free(antwort);
    std::free(fehler);
    beimServer_ = false;
}

bool TXcbAusgabe::Zeigen(const ifeld::TCanvas& c, std::int32_t k, QSize geraet,
                         const std::vector<TRect>& rechtecke, QPoint ursprung,
                         const std::vector<TRect>& frei) {
    // Window coordinates are 16-bit in the protocol.
    if (ursprung.x() < 0 || ursprung.y() < 0 || ursprung.x() + geraet.width() > INT16_MAX ||
        ursprung.y() + geraet.height() > INT16_MAX || k < 1)
        return false;
    stuecke_.clear();
    ausschluesse_.clear();
    for (const TRect& r : c.Ausschluesse())
        ausschluesse_.push_back({r.Left * k, r.Top * k, r.Right * k, r.Bottom * k});
    ausschluesse_.insert(ausschluesse_.end(), frei.begin(), frei.end());
    for (const TRect& r : rechtecke)
        Abziehen(r, ausschluesse_, 0, stuecke_);
    if (stuecke_.empty()) return true;

    const auto leinwand = std::find_if(leinwaende_.begin(), leinwaende_.end(),
                                       [&c](const Puffer& l) { return l.daten == c.Daten(); });
    if (k == 1 && leinwand != leinwaende_.end()) {
        // The pieces straight from the canvas: no copy, whatever their size.
        Warten(); // collects the previous frame's answer
        for (const TRect& r : stuecke_)
            xcb_shm_put_image(verbindung_, fenster_, gc_, static_cast<std::uint16_t>(c.Breite()),
                              static_cast<std::uint16_t>(c.Hoehe()),
                              static_cast<std::uint16_t>(r.Left), static_cast<std::uint16_t>(r.Top),
                              static_cast<std::uint16_t>(r.Right - r.Left),
                              static_cast<std::uint16_t>(r.Bottom - r.Top),
                              static_cast<std::int16_t>(ursprung.x() + r.Left),
                              static_cast<std::int16_t>(ursprung.y() + r.Top), 24,
                              XCB_IMAGE_FORMAT_Z_PIXMAP, 0, leinwand->segment, 0);
        Nachfragen();
        return true;
    }

    const std::size_t flaeche =
        static_cast<std::size_t>(geraet.width()) * static_cast<std::size_t>(geraet.height());
    std::size_t noetig = 0;
    for (const TRect& r : stuecke_)
        noetig +=
            static_cast<std::size_t>(r.Right - r.Left) * static_cast<std::size_t>(r.Bottom - r.Top);
    if (noetig > flaeche / 4 * 3) return false;

    Warten();
    Puffer& p = puffer_;
    if (!Bereitstellen(p, flaeche)) return false;

    // Each piece is packed row after row behind the one before.
    std::size_t versatz = 0;
    for (std::size_t i = 0; i < stuecke_.size(); ++i) {
        const TRect& r = stuecke_[i];
        const auto w = static_cast<std::size_t>(r.Right - r.Left);
        const auto h = static_cast<std::size_t>(r.Bottom - r.Top);
        ifeld::BloeckeSchreiben(c, k, r, p.daten + versatz, w, std::identity{});
        xcb_shm_put_image(
            verbindung_, fenster_, gc_, static_cast<std::uint16_t>(w),
            static_cast<std::uint16_t>(h), 0, 0, static_cast<std::uint16_t>(w),
            static_cast<std::uint16_t>(h), static_cast<std::int16_t>(ursprung.x() + r.Left),
            static_cast<std::int16_t>(ursprung.y() + r.Top), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
            p.segment, static_cast<std::uint32_t>(versatz * sizeof(std::uint32_t)));
        versatz += w * h;
    }
    Nachfragen();
    return true;
}
