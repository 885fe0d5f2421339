// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our drawing surface: 32-bit pixels (rows top to bottom, no padding) in the
// layout the screen takes (TPixelfolge, by default QImage::Format_RGB32), a
// pen, a current point, a set of excluded rectangles, and a record of the
// cells whose pixels changed. It knows no shapes; the drawing commands
// (Zeichenbefehle.h) rasterize onto it through Spanne and the raw rows, and
// keep their caches of shapes in it.

#include "basis/Grundtypen.h"
#include "raster/TEllipsenForm.h"
#include "raster/TPixelSpeicher.h"
#include "raster/TStrichFormen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ifeld {

// Right and bottom edges exclusive.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    bool Leer() const { return Right <= Left || Bottom <= Top; }
    bool Enthaelt(std::int32_t x, std::int32_t y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPen {
    TColor Color = clBlack;
};

// How a canvas's 32-bit pixel holds a colour, always opaque: as
// QImage::Format_RGB32 (the word 0xFFRRGGBB), which Qt and X servers take, or
// as the bytes R, G, B, A in memory, which a browser's ImageData takes.
enum class TPixelfolge : std::uint8_t { Rgb32, Rgba };

// TColor (0x00BBGGRR) as a pixel.
constexpr std::uint32_t PixelAus(TColor c, TPixelfolge f = TPixelfolge::Rgb32) {
    if (f == TPixelfolge::Rgb32)
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    if constexpr (std::endian::native == std::endian::little) return 0xFF000000u | c;
    return ((c & 0xFFu) << 24) | ((c & 0xFF00u) << 8) | ((c >> 8) & 0xFF00u) | 0xFFu;
}
constexpr TColor FarbeAus(std::uint32_t pixel, TPixelfolge f = TPixelfolge::Rgb32) {
    if (f == TPixelfolge::Rgb32)
        return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
    if constexpr (std::endian::native == std::endian::little) return pixel & 0xFFFFFFu;
    return ((pixel >> 24) & 0xFFu) | ((pixel >> 8) & 0xFF00u) | ((pixel << 8) & 0xFF0000u);
}

// One recorded pixel store: index into the pixel array and the value.
struct TSpeicherung {
    std::uint32_t Index;
    std::uint32_t Wert;
    friend bool operator==(const TSpeicherung&, const TSpeicherung&) = default;
};

class TCanvas {
public:
    // Damage is recorded in cells of KachelBreite x KachelHoehe pixels.
    // Narrow cells follow the columns of a line closely; a band of cells one
    // cell high is presented as few rectangles, and the rows a presentation
    // touches, not its pixels, are most of what it costs an X server.
    static constexpr std::int32_t KachelBreite = 8;
    static constexpr std::int32_t KachelHoehe = 16;
    // Runs of damaged cells in one band that are fewer than this many cells
    // apart are presented as one rectangle: the cells between cost less to
    // present than a request of their own.
    static constexpr std::int32_t Luecke = 8;

    // A copy keeps its pixels in memory of its own.
    TCanvas(std::int32_t breite = 0, std::int32_t hoehe = 0);

    TPen Pen;
    TPoint Stift; // the current point of MoveTo and LineTo

    std::int32_t Breite() const { return breite_; }
    std::int32_t Hoehe() const { return hoehe_; }
    // Keeps the pixels both sizes share; new area is white. Damages all.
    void Groesse(std::int32_t breite, std::int32_t hoehe);

    // Moves the pixels, unchanged, into memory from s, or into memory of the
    // canvas's own for null or when s has none; later sizes come from there
    // too. Precondition: s lives until the canvas is destroyed or moved out.
    void Speicher(TPixelSpeicher* s);
    // Before drawing: waits until the reader of the memory the pixels live
    // in (TPixelSpeicher::Warten) is done with them.
    void Warten() {
        if (pixel_.speicher) pixel_.speicher->Warten();
    }
    // Whether the pixels live in memory from s.
    bool ImSpeicher(const TPixelSpeicher* s) const { return s && pixel_.speicher == s; }

    // Moves with Speicher and Groesse.
    const std::uint32_t* Daten() const { return pixel_.daten; }
    std::uint32_t* Zeile(std::int32_t y) {
        return pixel_.daten + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_);
    }
    // Precondition: (x, y) on the surface.
    std::uint32_t PixelBei(std::int32_t x, std::int32_t y) const {
        return pixel_.daten[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) +
                            static_cast<std::size_t>(x)];
    }
    TColor FarbeBei(std::int32_t x, std::int32_t y) const {
        return FarbeAus(PixelBei(x, y), folge_);
    }
    // Colour c as this canvas's pixel.
    std::uint32_t Pixel(TColor c) const { return PixelAus(c, folge_); }
    TPixelfolge Folge() const { return folge_; }
    // Lays the pixels out anew; the picture stays. Damages all.
    void FolgeSetzen(TPixelfolge f);

    // Areas no drawing may touch (the window's visible child controls).
    void Ausschliessen(std::vector<TRect> rechtecke);
    const std::vector<TRect>& Ausschluesse() const { return ausschluesse_; }
    bool BeruehrtAusschluss(const TRect& r) const;

    // Marks the cells that meet r (clipped to the surface) as changed.
    void Beschaedigen(const TRect& r);
    // The same for a rectangle on the surface, given by its first and last
    // pixel, less than 8 * KachelBreite pixels wide and at most
    // 2 * KachelHoehe + 1 high: it meets at most three rows of at most nine
    // cells. Chain links are such rectangles; their damage is marked without
    // a branch.
    void BeschaedigenKlein(std::int32_t xErst, std::int32_t yErst, std::int32_t xLetzt,
                           std::int32_t yLetzt) {
        // All four are on the surface, hence not negative.
        const auto c0 = static_cast<std::uint32_t>(xErst) / KachelBreite;
        const auto c1 = static_cast<std::uint32_t>(xLetzt) / KachelBreite;
        const auto z0 = static_cast<std::uint32_t>(yErst) / KachelHoehe;
        const auto z1 = static_cast<std::uint32_t>(yLetzt) / KachelHoehe;
        // Cells c0..c1 over the byte of c0 and the one after it, which every
        // row has.
        const std::uint32_t maske = ((2u << (c1 - c0)) - 1) << (c0 % 8);
        std::uint8_t* const basis = schaden_.data() + c0 / 8;
        // The first, the middle (or the last again) and the last row.
        for (const std::uint32_t z : {z0, std::min(z0 + 1, z1), z1})
            Oder(basis + z * bytes_, maske);
        beschaedigt_ = true;
    }
    // Marks the cells c0 + i of row y for the bits i set in maske.
    // Preconditions: maske < 512; (c0 * KachelBreite, y) and the marked cells
    // on the surface.
    void BeschaedigenMaske(std::int32_t c0, std::int32_t y, std::uint32_t maske) {
        const auto c = static_cast<std::uint32_t>(c0);
        std::uint8_t* zeile =
            schaden_.data() + static_cast<std::size_t>(y) / KachelHoehe * bytes_ + c / 8;
        Oder(zeile, maske << c % 8);
        beschaedigt_ = beschaedigt_ || maske != 0;
    }
    // Marks the cell of the pixel (x, y), which lies on the surface.
    void BeschaedigenBei(std::int32_t x, std::int32_t y) {
        const auto c = static_cast<std::uint32_t>(x) / KachelBreite;
        schaden_[static_cast<std::size_t>(y) / KachelHoehe * bytes_ + c / 8] |=
            static_cast<std::uint8_t>(1u << (c % 8));
        beschaedigt_ = true;
    }
    bool Unversehrt() const { return !beschaedigt_; }
    // The changed area since the last call, as rectangles of whole cells
    // (clipped to the surface) in y-x bands: sorted by top, then left; all of
    // one band share top and height; none overlap or abut sideways; a band
    // never has the same columns as the one right above it. Each band is one
    // row of cells or several alike; within it, runs of changed cells fewer
    // than Luecke cells apart are one rectangle. Forgets the damage. The
    // vector lives until the next call.
    const std::vector<TRect>& SchadenNehmen();

    // A caller's mark: which cells changed since it was set, and the key it
    // was set with (opaque to the canvas). A new surface, a resize and a change
    // of the exclusions count as changes everywhere.
    using TMarke = std::array<std::int32_t, 4>;
    void MarkeSetzen(const TMarke& marke);
    const TMarke& Marke() const { return marke_; }
    // Precondition: 0 <= kx < KachelnX(), 0 <= ky < KachelnY().
    bool SeitMarkeGeaendert(std::int32_t kx, std::int32_t ky) const {
        const std::size_t i =
            static_cast<std::size_t>(ky) * bytes_ + static_cast<std::size_t>(kx) / 8;
        return ((seitMarke_[i] | schaden_[i]) >> (kx % 8)) & 1;
    }
    std::int32_t KachelnX() const { return kachelnX_; }
    std::int32_t KachelnY() const { return kachelnY_; }

    // While set, every pixel store of the drawing commands is appended here.
    void Mitschneiden(std::vector<TSpeicherung>* spur) {
        spur_ = spur;
        direkt_ = ausschluesse_.empty() && !spur_;
    }
    std::vector<TSpeicherung>* Spur() const { return spur_; }

    // Whether the drawing commands may store straight into the rows: nothing
    // is excluded and nothing recorded. Their fast paths test this alone, so
    // that recording costs them nothing while it is off.
    bool Direkt() const { return direkt_; }

    // The drawing commands' shapes. Each canvas keeps its own: a line's
    // offsets depend on the row length, and canvases of different widths
    // drawing in turn would otherwise keep remaking each other's.
    TStrichFormen& StrichFormen() { return strichFormen_; }
    TEllipsenForm& EllipsenForm() { return ellipsenForm_; }

    // Fills [x0, x1) of row y with pixel, clipped to the surface and around
    // the excluded rectangles; damages the cells whose pixels changed.
    void Spanne(std::int32_t y, std::int32_t x0, std::int32_t x1, std::uint32_t pixel) {
        if (y < 0 || y >= hoehe_) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, breite_);
        // Nothing excluded and nothing recorded: no recursion, no call.
        if (direkt_) {
            if (x0 < x1) SpanneRoh<false>(y, x0, x1, pixel);
            return;
        }
        SpanneAb(0, y, x0, x1, pixel);
    }

private:
    // Sets the bits of maske (< 65536) in the two bytes from p on.
    static void Oder(std::uint8_t* p, std::uint32_t maske) {
        if constexpr (std::endian::native == std::endian::little) {
            // One instruction on the pair.
            std::uint16_t paar;
            std::memcpy(&paar, p, sizeof paar);
            paar = static_cast<std::uint16_t>(paar | maske);
            std::memcpy(p, &paar, sizeof paar);
        } else {
            p[0] = static_cast<std::uint8_t>(p[0] | maske);
            p[1] = static_cast<std::uint8_t>(p[1] | maske >> 8);
        }
    }
    void SpanneAb(std::size_t ausschluss, std::int32_t y, std::int32_t x0, std::int32_t x1,
                  std::uint32_t pixel);
    // Precondition: 0 <= x0 < x1 <= Breite(), 0 <= y < Hoehe().
    template <bool Mitschnitt>
    void SpanneRoh(std::int32_t y, std::int32_t x0, std::int32_t x1, std::uint32_t pixel) {
        std::uint32_t* zeile = Zeile(y);
        for (std::int32_t x = x0; x < x1;) {
            const std::int32_t ende = std::min(x1, (x / KachelBreite + 1) * KachelBreite);
            std::uint32_t unterschied = 0;
            for (std::int32_t i = x; i < ende; ++i) {
                unterschied |= zeile[i] ^ pixel;
                zeile[i] = pixel;
                if constexpr (Mitschnitt) {
                    const auto index = static_cast<std::uint32_t>(zeile + i - pixel_.daten);
                    spur_->push_back({index, pixel});
                }
            }
            if (unterschied) BeschaedigenBei(x, y);
            x = ende;
        }
    }

    // New storage for breite x hoehe pixels, white but for what the old one
    // shares with it, from s where it has room.
    void Umziehen(TPixelSpeicher* s, std::int32_t breite, std::int32_t hoehe);

    std::int32_t breite_ = 0;
    std::int32_t hoehe_ = 0;
    TPixelfolge folge_ = TPixelfolge::Rgb32;
    bool direkt_ = true; // Direkt(), kept by Ausschliessen and Mitschneiden
    // Room for the pixels: a block from a TPixelSpeicher, given back when the
    // holder goes, or memory of its own. A copy has memory of its own.
    struct TBlock {
        std::uint32_t* daten = nullptr;
        std::size_t n = 0;
        TPixelSpeicher* speicher = nullptr; // set while daten came from it
        std::vector<std::uint32_t> eigen;   // unused while speicher is set

        TBlock() = default;
        // anzahl pixels, from s where it has room; not yet written.
        TBlock(TPixelSpeicher* s, std::size_t anzahl);
        TBlock(const TBlock& b);
        TBlock(TBlock&& b) noexcept { Tauschen(b); }
        TBlock& operator=(TBlock b) noexcept {
            Tauschen(b);
            return *this;
        }
        ~TBlock();
        // Swapping vectors keeps their buffers where they are.
        void Tauschen(TBlock& b) noexcept;
    };
    TBlock pixel_;
    std::vector<TRect> ausschluesse_;

    std::int32_t kachelnX_ = 0;
    std::int32_t kachelnY_ = 0;
    // One bit per cell: bit k % 8 of byte k / 8 in a row of cells. Every row
    // has bytes_ bytes, one more than its cells need, so that a mask over two
    // neighbouring bytes never leaves the row.
    std::size_t bytes_ = 1;
    // Cells changed since the later of the last SchadenNehmen and the last
    // MarkeSetzen.
    std::vector<std::uint8_t> schaden_;
    // Cells changed since the last SchadenNehmen but before the last
    // MarkeSetzen.
    std::vector<std::uint8_t> vorMarke_;
    // Cells changed since the last MarkeSetzen, as far as SchadenNehmen has
    // taken them from schaden_.
    std::vector<std::uint8_t> seitMarke_;
    TMarke marke_{};
    bool beschaedigt_ = false;
    std::vector<TRect> rechtecke_;

    std::vector<TSpeicherung>* spur_ = nullptr;

    TStrichFormen strichFormen_;
    TEllipsenForm ellipsenForm_;
};

} // namespace ifeld
