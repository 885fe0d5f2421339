// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TWebFeld.h"

#include "raster/Bloecke.h"
#include "web/Json.h"
#include "web/Seitendaten.h"

#include <array>
#include <utility>

using namespace ifeld;

// Runs a session's events and keeps a buffer of RGBA words in step with its canvas. Ereignis
// compares the device size and the field pixel before and after an event and starts a blank buffer
// when one of them changed. Darstellen later turns the canvas's damage into device rectangles,
// copies those blocks with their colours recoded, and returns the rectangles to put. alles_
// carries the need for a full copy from the one to the other, so the buffer lags behind the
// session until Darstellen has run.
TWebFeld::TWebFeld() : seitendaten_(SeitendatenJson()) {}

TAuftrag TWebFeld::Ereignis(const TEreignis& e) {
    // What the RGBA image must hold: the field's device pixels, in blocks.
    const auto format = [this] {
        // The field pixel counts as well as the size: going from {800, 600, 2} to {800, 600, 1}
        // keeps the buffer's length but changes every block in it.
        return std::array{sitzung_.Geraetebreite(), sitzung_.Geraetehoehe(), sitzung_.Pixel()};
    };
    const auto vorher = format();
    const TAuftrag a = sitzung_.Ereignis(e);
    if (format() != vorher) {
        rgba_.assign(static_cast<std::size_t>(sitzung_.Geraetebreite()) *
                         static_cast<std::size_t>(sitzung_.Geraetehoehe()),
                     0);
        // The buffer is now all zero, while the canvas's damage may cover just a part of it.
        alles_ = true;
    }
    return a;
}

const std::vector<TRect>& TWebFeld::Darstellen() {
    TCanvas& canvas = sitzung_.Canvas();
    // Taken even if the full rectangle replaces it, so that the next call does not copy it again.
    rechtecke_ = canvas.SchadenNehmen();
    // A new size or a new field pixel: every block anew.
    if (std::exchange(alles_, false)) rechtecke_.assign(1, {0, 0, canvas.Breite(), canvas.Hoehe()});
    const std::int32_t breite = sitzung_.Geraetebreite(), k = sitzung_.Pixel();
    const auto zeile = static_cast<std::size_t>(breite);
    for (TRect& r : rechtecke_) {
        // From field pixels to device pixels: in a buffer 300 wide, a result at Left 6, Top 2
        // starts at word 606.
        const TRect g = Geraeterechteck(r, k, breite, sitzung_.Geraetehoehe());
        if (!g.Leer())
            // The bytes R, G, B, A are, in little-endian memory, the word
            // 0xAABBGGRR: the pixel's colour (0x00BBGGRR), opaque.
            BloeckeSchreiben(canvas, k, g,
                             rgba_.data() + static_cast<std::size_t>(g.Top) * zeile +
                                 static_cast<std::size_t>(g.Left),
                             zeile, [](std::uint32_t p) { return 0xFF000000u | FarbeAus(p); });
        // Written back so that the page, and Rechtecke() later, get device pixels.
        r = g;
    }
    std::erase_if(rechtecke_, [](const TRect& r) { return r.Leer(); });
    return rechtecke_;
}

const std::string& TWebFeld::Ansicht() {
    const TAnsicht v = sitzung_.Ansicht();
    std::string haken;
    // null keeps the place of a command without a choice, as the page finds marks by position.
    for (const std::optional<bool>& h : v.Haken)
        json::Anhaengen(haken, h ? json::Wahr(*h) : "null");
    const auto ort = [](const TOrt& o) {
        std::string xy;
        json::Anhaengen(xy, json::Zahl(o.X));
        json::Anhaengen(xy, json::Zahl(o.Y));
        return json::Liste(xy);
    };
    ansicht_ = json::TObjekt{}("haken", json::Liste(haken))("scrBarSichtbar",
                                                            json::Wahr(v.ScrBarSichtbar))(
                   "scrBarPosition", json::Zahl(v.ScrBarPosition))("memoSichtbar",
                                                                   json::Wahr(v.MemoSichtbar))(
                   "fadenkreuz", json::Wahr(v.Cursor == crCross))("tastenort", ort(v.Tastenort))(
                   "tastatur", json::Wahr(v.Tastatur))("langdruck",
                                                       v.Langdruck ? ort(*v.Langdruck) : "null")(
                   "beschreibung",
                   json::Zeichenkette(v.Beschreibung()))("ansage", json::Zeichenkette(v.Ansage))(
                   "ansageNummer", json::Zahl(v.AnsageNummer))("beendet", json::Wahr(v.Beendet))
                   .Text();
    return ansicht_;
}
