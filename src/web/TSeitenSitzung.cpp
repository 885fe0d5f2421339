// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TSeitenSitzung.h"

#include "raster/Bloecke.h"
#include "raster/Buendeln.h"
#include "web/Json.h"

#include <utility>

using namespace ifeld;

// Passes events to a session and turns its canvas's damage into rectangles of an image for the
// page. Ereignis sizes the copy buffer when an answer brings a new image, Praesentieren fills it
// block by block, and Pixel gives its address. Where canvas and image match pixel for pixel, the
// buffer stays empty and the canvas's own memory is handed out instead. A copied image is
// therefore up to date only once Praesentieren has run after the latest event.
TSeitenSitzung::TSeitenSitzung(const TSprache& sprache) : sitzung_({}, sprache) {
    sitzung_.Canvas().FolgeSetzen(TPixelfolge::Rgba);
}

TAntwort TSeitenSitzung::Ereignis(const TEreignis& e) {
    const TAntwort a = sitzung_.Ereignis(e);
    if (a.Bild) {
        // An 800 x 600 image of enlarged field pixels takes 480000 words here, all zero until
        // Praesentieren draws them; an image that is the canvas takes none.
        kopie_.assign(Ganz() ? 0
                             : static_cast<std::size_t>(a.Bild->Breite) *
                                   static_cast<std::size_t>(a.Bild->Hoehe),
                      0);
        // assign keeps the old capacity, so a smaller image, or none, would go on holding the
        // memory of a larger one.
        kopie_.shrink_to_fit();
        // Stays set over further events until a presentation takes it, so an image replaced
        // between two frames is still put whole.
        bildNeu_ = true;
    }
    return a;
}

bool TSeitenSitzung::Ganz() const {
    const TBild b = sitzung_.Bild();
    const TCanvas& c = sitzung_.Canvas();
    return b.Seite == 1 && c.Breite() == b.Breite && c.Hoehe() == b.Hoehe;
}

const std::uint8_t* TSeitenSitzung::Pixel() const {
    const std::uint32_t* p = Ganz() ? sitzung_.Canvas().Daten() : kopie_.data();
    return reinterpret_cast<const std::uint8_t*>(p);
}

const std::vector<TRect>& TSeitenSitzung::Praesentieren() {
    TCanvas& canvas = sitzung_.Canvas();
    // Taken even when the whole image replaces it below, or the same damage would come again at
    // the next call.
    rechtecke_ = canvas.SchadenNehmen();
    bildWarNeu_ = std::exchange(bildNeu_, false);
    if (bildWarNeu_) rechtecke_.assign(1, {0, 0, canvas.Breite(), canvas.Hoehe()});
    if (!Ganz()) {
        const TBild bild = sitzung_.Bild();
        const auto zeile = static_cast<std::size_t>(bild.Breite);
        for (TRect& r : rechtecke_) {
            // Damage counts field pixels, the image device pixels. In an image 100 wide, a block
            // area at Left 4, Top 2 starts at word 204 of the copy. The words go over unchanged
            // because the constructor set the canvas to RGBA order.
            const TRect g = Geraeterechteck(r, bild.Seite, bild.Breite, bild.Hoehe);
            BloeckeSchreiben(canvas, bild.Seite, g,
                             kopie_.data() + static_cast<std::size_t>(g.Top) * zeile +
                                 static_cast<std::size_t>(g.Left),
                             zeile, [](std::uint32_t p) { return p; });
            r = g;
        }
    }
    std::erase_if(rechtecke_, [](const TRect& r) { return r.Leer(); });
    // The image holds every pixel of the canvas, so a box over rectangles
    // puts only what is there: fewer puts of some more pixels cost Chromium
    // a little less, more pixels again more (docs/performance.md).
    Buendeln(rechtecke_, BuendelFaktor);
    return rechtecke_;
}

const std::string& TSeitenSitzung::Ansicht() {
    const TAnsicht& v = sitzung_.Ansicht();
    std::string haken;
    // A command without a choice still takes its place as null, or the marks after it would slip
    // to other commands' numbers.
    for (const std::optional<bool>& h : v.Haken)
        json::Anhaengen(haken, h ? json::Wahr(*h) : "null");
    const auto ort = [](const TGeraetepunkt& o) {
        std::string xy;
        json::Anhaengen(xy, json::Zahl(o.X));
        json::Anhaengen(xy, json::Zahl(o.Y));
        return json::Liste(xy);
    };
    ansicht_ =
        json::TObjekt{}("haken", json::Liste(haken))("scrBarSichtbar",
                                                     json::Wahr(v.ScrBarSichtbar))(
            "scrBarPosition", json::Zahl(v.ScrBarPosition))("memoSichtbar",
                                                            json::Wahr(v.MemoSichtbar))(
            "fadenkreuz", json::Wahr(v.Cursor == crCross))("tastenort", ort(v.Tastenort))(
            "tastatur", json::Wahr(v.Tastatur))("langdruck",
                                                v.Langdruck ? ort(*v.Langdruck) : "null")(
            "beschreibung", json::Zeichenkette(v.Beschreibung()))(
            "ansage", json::Zeichenkette(v.Ansage))("ansageNummer", json::Zahl(v.AnsageNummer))(
            "ton", v.Ton ? json::TObjekt{}("amplitude", json::Bruch(v.Ton->Amplitude))(
                               "frequenz", json::Bruch(v.Ton->Frequenz))
                               .Text()
                         : "null")("beendet", json::Wahr(v.Beendet))
            .Text();
    return ansicht_;
}
