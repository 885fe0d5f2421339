// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TWebFeld.h"

#include "web/Beschreibung.h"

#include "regeln/Eingabe.h"

#include <algorithm>

using namespace ifeld;

TWebFeld::TWebFeld() : flaeche_(0, 0), beschreibung_(BeschreibungJson()) {}

void TWebFeld::Groesse(std::int32_t breite, std::int32_t hoehe, std::int32_t aussenBreite,
                       std::int32_t aussenHoehe) {
    breite = std::clamp(breite, 0, MaxSeite);
    hoehe = std::clamp(hoehe, 0, MaxSeite);
    aussenBreite = std::clamp(aussenBreite, breite, MaxSeite);
    aussenHoehe = std::clamp(aussenHoehe, hoehe, MaxSeite);
    const TCanvas& c = flaeche_.Canvas();
    if (breite == c.Breite() && hoehe == c.Hoehe() && flaeche_.Width() == aussenBreite &&
        flaeche_.Height() == aussenHoehe)
        return;
    const bool neu = breite != c.Breite() || hoehe != c.Hoehe();
    // The menu bar and whatever else lies around the field make the frame.
    flaeche_.Groesse(breite, hoehe, aussenBreite - breite, aussenHoehe - hoehe);
    // A new size damages all: the next Darstellen copies all.
    if (neu)
        rgba_.assign(static_cast<std::size_t>(c.Breite()) * static_cast<std::size_t>(c.Hoehe()), 0);
}

const std::vector<TRect>& TWebFeld::Darstellen() {
    TCanvas& canvas = flaeche_.Canvas();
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

std::int32_t TWebFeld::Kodiert(const TAuftrag& a) {
    std::int32_t k = 0;
    if (a.Praesentieren) k |= abPraesentieren;
    if (a.Meldung) k |= abMeldung;
    if (a.Cursor) k |= abCursor | (*a.Cursor == crCross ? abFadenkreuz : 0);
    if (a.Timer) k |= abTimer | (*a.Timer ? abTimerAn : 0);
    if (a.ScrBarLambda) k |= abScrBar | (*a.ScrBarLambda ? abScrBarSichtbar : 0);
    if (a.MemoInfo) k |= abMemo | (*a.MemoInfo ? abMemoSichtbar : 0);
    if (a.Schliessen) k |= abSchliessen;
    return k;
}

const std::string& TWebFeld::Vorlesen() {
    const TOrt p = Tastaturzeiger(zustand_, flaeche_);
    vorlesen_ = Feldbeschreibung(zustand_) + ". " + Ortsbeschreibung(zustand_, p.X, p.Y);
    return vorlesen_;
}

const std::string& TWebFeld::Ansagen() {
    ansage_ = Ansage(gesagt_, zustand_);
    gesagt_ = Ueberblick(zustand_);
    return ansage_;
}
