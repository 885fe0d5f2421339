// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts changed parts of the canvas straight into a window on an X server,
// through shared memory. Qt's own backing store asks the server for a round
// trip whenever a frame paints where the frame before was still being read,
// which an animation does on every tick. Here each frame carries a request
// whose answer shows that the server has read the shared buffer; it is looked
// at only when the next frame needs the buffer, a tick later, when it has long
// arrived: a frame costs one write to the socket and no wait.
//
// What is put this way bypasses Qt's backing store, which then holds older
// pixels: the owner must repaint through Qt whenever Qt would show them (an
// expose of the window).
//
// A canvas that keeps its pixels here (TCanvas::Speicher) is put without a
// copy; its owner must call Warten before changing its pixels, since the
// server reads them after Zeigen has returned.
//
// The memory goes to the server as a file descriptor where the server takes
// one (MIT-SHM 1.2 over a local socket). Otherwise it is named by its System V
// id, which means something only inside one IPC namespace: a server in
// another one (a container, a sandbox, another machine) would attach its own
// segment of that number and show another process's memory. Such a segment
// is used only once the server has read back a pattern written into it here.

#include "raster/TCanvas.h"
#include "raster/TPixelSpeicher.h"

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

class QWindow;
struct xcb_connection_t;

class TXcbAusgabe : public ifeld::TPixelSpeicher {
public:
    // Null unless the application runs on an X server that shares memory with
    // this process, proven as above, and the window has depth 24 (32 bits per
    // pixel, the layout of the canvas). Precondition: the window has its
    // native window.
    static std::unique_ptr<TXcbAusgabe> Erzeugen(QWindow* fenster);
    // Precondition: no canvas keeps its pixels here any more.
    ~TXcbAusgabe() override;
    TXcbAusgabe(const TXcbAusgabe&) = delete;
    TXcbAusgabe& operator=(const TXcbAusgabe&) = delete;

    // Puts the rectangles (device pixels of a field of geraet, on it) of c
    // shown in blocks of k × k device pixels (Bloecke.h), with the field's
    // origin at ursprung in the window (device pixels), leaving out c's
    // excluded rectangles. False when it could not, or when c keeps its
    // pixels elsewhere and they cover most of it (a start, a resize, a
    // clearing: rare, and Qt's backing store holds such a copy anyway, while
    // the buffer for copies only grows as far as the animation needs);
    // nothing was put then.
    // Nothing is put where the canvas excludes drawing, nor in frei (device
    // rectangles of the field where a widget lies over it).
    bool Zeigen(const ifeld::TCanvas& c, std::int32_t k, QSize geraet,
                const std::vector<ifeld::TRect>& rechtecke, QPoint ursprung,
                const std::vector<ifeld::TRect>& frei = {});

    // Until the server has read everything put so far.
    void Warten() override;

    // Until the server has done what Qt sent it so far. On a connection of
    // its own, the server may serve a flush of Qt's backing store after the
    // puts that follow it, and so show older pixels over newer ones: whoever
    // has had Qt paint where this puts must call this before the next puts.
    void QtAbwarten();

    // Shared memory for a canvas.
    std::uint32_t* Anfordern(std::size_t n) override;
    void Freigeben(std::uint32_t* pixel) override;

private:
    struct Puffer {
        std::uint32_t segment = 0; // 0: not attached
        std::uint32_t* daten = nullptr;
        std::size_t pixel = 0;   // capacity
        bool abgebildet = false; // mapped from a file (else a System V segment)
    };

    // On connection v to the window id's server; eigene: v is this one's,
    // to be closed with it. Null as Erzeugen(QWindow*) says.
    static std::unique_ptr<TXcbAusgabe> Erzeugen(xcb_connection_t* v, std::uint32_t id,
                                                 bool eigene);
    TXcbAusgabe(xcb_connection_t* verbindung, std::uint32_t fenster, bool dateien);
    // p attached to the server with room for at least `pixel` pixels.
    bool Bereitstellen(Puffer& p, std::size_t pixel);
    bool UeberDatei(Puffer& p, std::size_t pixel);
    bool UeberSegmentId(Puffer& p, std::size_t pixel);
    // Whether the server, reading `segment`, sees the memory at daten (at
    // least Probe pixels, overwritten).
    bool SiehtServer(std::uint32_t segment, std::uint32_t* daten);
    void Loesen(Puffer& p);
    // After the puts: a request whose answer shows the server has read them.
    void Nachfragen();

    // Pixels of the pattern that proves a System V segment.
    static constexpr std::size_t Probe = 16;

    xcb_connection_t* verbindung_;
    bool eigene_ = false;            // verbindung_ is this one's own
    xcb_connection_t* qt_ = nullptr; // Qt's, where verbindung_ is not
    std::uint32_t fenster_;
    bool dateien_; // the server takes memory as a file descriptor
    std::uint32_t gc_ = 0;
    Puffer puffer_;                  // for copies of canvases in memory of their own
    std::vector<Puffer> leinwaende_; // canvases' pixels
    bool beimServer_ = false;        // put, and the answer to antwort_ not yet taken
    unsigned int antwort_ = 0;       // sequence number of the request after the puts
    std::vector<ifeld::TRect> stuecke_;
    std::vector<ifeld::TRect> ausschluesse_;
};
