// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/TCanvas.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace ifeld {

TCanvas::TCanvas(std::int32_t breite, std::int32_t hoehe) {
    Groesse(breite, hoehe);
}

// The members are initialised in the order of their declaration, so speicher can depend on daten.
// It is set only if the store gave a block; for a null s, a count of 0 or a refusal the pixels
// live in eigen, and the destructor gives nothing back.
TCanvas::TBlock::TBlock(TPixelSpeicher* s, std::size_t anzahl)
    : daten(s && anzahl > 0 ? s->Anfordern(anzahl) : nullptr), n(anzahl),
      speicher(daten ? s : nullptr) {
    if (daten) return;
    eigen.resize(anzahl);
    daten = eigen.data();
}

// speicher keeps its null default, so the copy never returns the source's block.
TCanvas::TBlock::TBlock(const TBlock& b) : n(b.n), eigen(b.daten, b.daten + b.n) {
    daten = eigen.data();
}

TCanvas::TBlock::~TBlock() {
    if (speicher) speicher->Freigeben(daten);
}

void TCanvas::TBlock::Tauschen(TBlock& b) noexcept {
    std::swap(daten, b.daten);
    std::swap(n, b.n);
    std::swap(speicher, b.speicher);
    eigen.swap(b.eigen);
}

void TCanvas::Umziehen(TPixelSpeicher* s, std::int32_t breite, std::int32_t hoehe) {
    TBlock neu(s, static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    // breite_ and hoehe_ still describe the old block here, and Zeile(y) below steps by the old
    // row length. The caller may change them only afterwards.
    const std::int32_t b = std::min(breite, breite_);
    const std::int32_t h = std::min(hoehe, hoehe_);
    for (std::int32_t y = 0; y < hoehe; ++y) {
        std::uint32_t* ziel =
            neu.daten + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite);
        const std::int32_t alt = y < h ? b : 0;
        if (alt > 0) std::copy_n(Zeile(y), alt, ziel);
        std::fill(ziel + alt, ziel + breite, Pixel(clWhite));
    }
    pixel_ = std::move(neu); // the old block goes back
}

void TCanvas::Speicher(TPixelSpeicher* s) {
    // If s refused earlier, speicher is null and a further call with s tries again. With the
    // current source nothing moves, and pointers from Daten() stay valid.
    if (s == pixel_.speicher) return;
    Umziehen(s, breite_, hoehe_);
}

void TCanvas::Groesse(std::int32_t breite, std::int32_t hoehe) {
    breite = std::max(breite, 0);
    hoehe = std::max(hoehe, 0);
    Umziehen(pixel_.speicher, breite, hoehe);
    breite_ = breite;
    hoehe_ = hoehe;
    kachelnX_ = (breite + KachelBreite - 1) / KachelBreite;
    kachelnY_ = (hoehe + KachelHoehe - 1) / KachelHoehe;
    // A width of 100 pixels gives 13 cells, which need 2 bytes, so bytes_ is 3.
    bytes_ = static_cast<std::size_t>(kachelnX_ + 7) / 8 + 1;
    const std::size_t n = bytes_ * static_cast<std::size_t>(kachelnY_);
    schaden_.assign(n, 0);
    vorMarke_.assign(n, 0);
    seitMarke_.assign(n, 0);
    // This also makes SeitMarkeGeaendert true for every cell although seitMarke_ was just cleared,
    // since it reads schaden_ as well.
    Beschaedigen({0, 0, breite_, hoehe_});
}

void TCanvas::FolgeSetzen(TPixelfolge f) {
    if (f == folge_) return;
    // The conversion reads each pixel in the old layout, so folge_ may change only after it.
    std::transform(pixel_.daten, pixel_.daten + pixel_.n, pixel_.daten,
                   [this, f](std::uint32_t p) { return PixelAus(FarbeAus(p, folge_), f); });
    folge_ = f;
    Beschaedigen({0, 0, breite_, hoehe_});
}

// Damage not yet taken moves to vorMarke_: SchadenNehmen still reports it, while
// SeitMarkeGeaendert starts again from nothing. beschaedigt_ is left alone for the same reason.
void TCanvas::MarkeSetzen(const TMarke& marke) {
    for (std::size_t i = 0; i < schaden_.size(); ++i) {
        vorMarke_[i] |= schaden_[i];
        schaden_[i] = 0;
        seitMarke_[i] = 0;
    }
    marke_ = marke;
}

void TCanvas::Ausschliessen(std::vector<TRect> rechtecke) {
    // What was drawn around the old exclusions is no longer known per cell.
    std::fill(seitMarke_.begin(), seitMarke_.end(), 0xFF);
    // Empty rectangles exclude nothing; dropping them lets direkt_ stay true when no others are
    // given.
    std::erase_if(rechtecke, [](const TRect& r) { return r.Leer(); });
    ausschluesse_ = std::move(rechtecke);
    direkt_ = ausschluesse_.empty() && !spur_;
}

bool TCanvas::BeruehrtAusschluss(const TRect& r) const {
    for (const TRect& a : ausschluesse_)
        if (a.Left < r.Right && r.Left < a.Right && a.Top < r.Bottom && r.Top < a.Bottom)
            return true;
    return false;
}

void TCanvas::Beschaedigen(const TRect& r) {
    const std::int32_t x0 = std::max(r.Left, 0), y0 = std::max(r.Top, 0);
    const std::int32_t x1 = std::min(r.Right, breite_), y1 = std::min(r.Bottom, hoehe_);
    if (x0 >= x1 || y0 >= y1) return;
    // The edges are exclusive, so the last cell is that of pixel x1 - 1: columns 5 to 16 exclusive
    // mark cells 0 and 1, and cell 2 only joins once x1 is 17.
    for (std::int32_t ky = y0 / KachelHoehe; ky <= (y1 - 1) / KachelHoehe; ++ky) {
        std::uint8_t* zeile = schaden_.data() + static_cast<std::size_t>(ky) * bytes_;
        for (std::int32_t kx = x0 / KachelBreite; kx <= (x1 - 1) / KachelBreite; ++kx)
            zeile[kx / 8] |= static_cast<std::uint8_t>(1u << (kx % 8));
    }
    beschaedigt_ = true;
}

const std::vector<TRect>& TCanvas::SchadenNehmen() {
    rechtecke_.clear();
    if (!beschaedigt_) return rechtecke_;
    // The previous band: its first rectangle and how many it has.
    std::size_t band = 0, bandGroesse = 0;
    for (std::int32_t ky = 0; ky < kachelnY_; ++ky) {
        const std::size_t zeile = static_cast<std::size_t>(ky) * bytes_;
        const std::int32_t oben = ky * KachelHoehe;
        const std::int32_t unten = std::min(oben + KachelHoehe, hoehe_);
        const std::size_t anfang = rechtecke_.size();
        // The run being gathered: its first cell and the one after its last.
        std::int32_t von = -1, bis = -1;
        // bis is one past the last cell, so bis * KachelBreite is the exclusive right edge, cut to
        // the surface where the last cell reaches past it. A von of -1 means no run has begun, and
        // nothing is added.
        const auto abschliessen = [&] {
            if (von >= 0)
                rechtecke_.push_back(
                    {von * KachelBreite, oben, std::min(bis * KachelBreite, breite_), unten});
        };
        for (std::size_t b = 0; b < bytes_; ++b) {
            unsigned bits = schaden_[zeile + b] | vorMarke_[zeile + b];
            if (!bits) continue;
            // Only schaden_ is carried over; the bits in vorMarke_ are older than the mark and
            // must not count as changes since it.
            seitMarke_[zeile + b] |= schaden_[zeile + b];
            schaden_[zeile + b] = vorMarke_[zeile + b] = 0;
            // Each run of set bits in turn, lowest first; the byte is
            // followed by zeros, so every run ends within it.
            while (bits) {
                // For bits 0x66 the first run is cells 1 and 2, the second 5 and 6. Their gap of 2
                // is below Luecke, so they become one rectangle over pixels 8 to 56. A run going
                // on in the next byte has a gap of 0 and is joined the same way.
                const int start = std::countr_zero(bits);
                const int laenge = std::countr_one(bits >> start);
                const auto a = static_cast<std::int32_t>(b * 8) + start;
                if (von < 0 || a - bis >= Luecke) {
                    abschliessen();
                    von = a;
                }
                bis = a + laenge;
                bits &= ~0u << (start + laenge);
            }
        }
        abschliessen();
        const std::size_t anzahl = rechtecke_.size() - anfang;
        if (anzahl == 0) continue;
        // A row with the same runs as the band just above extends that band.
        const bool gleich =
            anzahl == bandGroesse && rechtecke_[band].Bottom == oben &&
            std::equal(rechtecke_.begin() + static_cast<std::ptrdiff_t>(anfang), rechtecke_.end(),
                       rechtecke_.begin() + static_cast<std::ptrdiff_t>(band),
                       [](const TRect& a, const TRect& b) {
                           return a.Left == b.Left && a.Right == b.Right;
                       });
        if (gleich) {
            for (std::size_t i = band; i < anfang; ++i)
                rechtecke_[i].Bottom = unten;
            // The row's own rectangles go, while band and bandGroesse stay, so the next row is
            // compared with the same, now taller, band.
            rechtecke_.resize(anfang);
        } else {
            band = anfang;
            bandGroesse = anzahl;
        }
    }
    beschaedigt_ = false;
    return rechtecke_;
}

// Cuts the span at the first exclusion it meets and hands both remainders on: 0 to 100 around an
// exclusion from 30 to 50 leaves 0 to 30 and 50 to 100. They are tested only against later
// exclusions, as the earlier ones missed the whole span.
void TCanvas::SpanneAb(std::size_t ausschluss, std::int32_t y, std::int32_t x0, std::int32_t x1,
                       std::uint32_t pixel) {
    // Ends the recursion for a remainder with nothing left, and also catches spans that Spanne
    // clipped away entirely; SpanneRoh requires x0 < x1.
    if (x0 >= x1) return;
    for (; ausschluss < ausschluesse_.size(); ++ausschluss) {
        const TRect& a = ausschluesse_[ausschluss];
        if (y >= a.Top && y < a.Bottom && a.Left < x1 && x0 < a.Right) {
            SpanneAb(ausschluss + 1, y, x0, std::min(x1, a.Left), pixel);
            SpanneAb(ausschluss + 1, y, std::max(x0, a.Right), x1, pixel);
            return;
        }
    }
    // Choosing the variant once per piece keeps the test for recording out of the pixel loop.
    if (spur_)
        SpanneRoh<true>(y, x0, x1, pixel);
    else
        SpanneRoh<false>(y, x0, x1, pixel);
}

} // namespace ifeld
