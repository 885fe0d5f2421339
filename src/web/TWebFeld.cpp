// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TWebFeld.h"

#include "web/Json.h"
#include "web/Seitendaten.h"

using namespace ifeld;

TWebFeld::TWebFeld() : seitendaten_(SeitendatenJson()) {}

TAuftrag TWebFeld::Ereignis(const TEreignis& e) {
    const TCanvas& c = sitzung_.Canvas();
    const std::int32_t breite = c.Breite(), hoehe = c.Hoehe();
    const TAuftrag a = sitzung_.Ereignis(e);
    // A new size damages all: the next Darstellen copies all.
    if (c.Breite() != breite || c.Hoehe() != hoehe)
        rgba_.assign(static_cast<std::size_t>(c.Breite()) * static_cast<std::size_t>(c.Hoehe()), 0);
    return a;
}

const std::vector<TRect>& TWebFeld::Darstellen() {
    TCanvas& canvas = sitzung_.Canvas();
    rechtecke_ = canvas.SchadenNehmen();
    const auto breite = static_cast<std::size_t>(canvas.Breite());
    for (const TRect& r : rechtecke_)
        for (std::int32_t y = r.Top; y < r.Bottom; ++y) {
            const std::uint32_t* von = canvas.Zeile(y);
            std::uint32_t* nach = rgba_.data() + static_cast<std::size_t>(y) * breite;
            // The bytes R, G, B, A are, in little-endian memory, the word
            // 0xAABBGGRR: the pixel's colour (0x00BBGGRR), opaque.
            for (std::int32_t x = r.Left; x < r.Right; ++x)
                nach[x] = 0xFF000000u | FarbeAus(von[x]);
        }
    return rechtecke_;
}

const std::string& TWebFeld::Ansicht() {
    const TAnsicht v = sitzung_.Ansicht();
    std::string haken;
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
