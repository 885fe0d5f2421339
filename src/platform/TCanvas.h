#pragma once
// Our drawing surface: 32-bit pixels in the layout of QImage::Format_RGB32
// (0xFFRRGGBB, rows top to bottom, no padding), a pen, a current point, a set
// of excluded rectangles, and a record of the tiles whose pixels changed.
// It knows no shapes; the drawing commands (Zeichenbefehle.h) rasterize onto
// it through Spanne and the raw rows.

#include "model/Geometrie.h"

#include <cstdint>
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

// TColor (0x00BBGGRR) as a pixel (0xFFRRGGBB).
constexpr std::uint32_t PixelAus(TColor c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr TColor FarbeAus(std::uint32_t pixel) {
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

// One recorded pixel store: index into the pixel array and the value.
struct TSpeicherung {
    std::uint32_t Index;
    std::uint32_t Wert;
};

class TCanvas {
public:
    // Edge of the square tiles in which damage is recorded.
    static constexpr std::int32_t Kachel = 32;

    TCanvas(std::int32_t breite = 0, std::int32_t hoehe = 0);

    TPen Pen;
    TPoint Stift; // the current point of MoveTo and LineTo

    std::int32_t Breite() const { return breite_; }
    std::int32_t Hoehe() const { return hoehe_; }
    // Keeps the pixels both sizes share; new area is white. Damages all.
    void Groesse(std::int32_t breite, std::int32_t hoehe);

    const std::uint32_t* Daten() const { return pixel_.data(); }
    std::uint32_t* Zeile(std::int32_t y) {
        return pixel_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_);
    }
    // Precondition: (x, y) on the surface.
    std::uint32_t PixelBei(std::int32_t x, std::int32_t y) const {
        return pixel_[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) +
                      static_cast<std::size_t>(x)];
    }
    TColor FarbeBei(std::int32_t x, std::int32_t y) const { return FarbeAus(PixelBei(x, y)); }

    // Areas no drawing may touch (the window's visible child controls).
    void Ausschliessen(std::vector<TRect> rechtecke);
    const std::vector<TRect>& Ausschluesse() const { return ausschluesse_; }
    bool BeruehrtAusschluss(const TRect& r) const;

    // Marks the tiles that meet r (clipped to the surface) as changed.
    void Beschaedigen(const TRect& r);
    bool Unversehrt() const { return !beschaedigt_; }
    // The changed area since the last call, as few rectangles (whole tiles,
    // clipped to the surface); forgets it. The vector lives until the next call.
    const std::vector<TRect>& SchadenNehmen();

    // While set, every pixel store of the drawing commands is appended here.
    void Mitschneiden(std::vector<TSpeicherung>* spur) { spur_ = spur; }
    std::vector<TSpeicherung>* Spur() const { return spur_; }

    // Fills [x0, x1) of row y with pixel, clipped to the surface and around
    // the excluded rectangles; damages the tiles whose pixels changed.
    void Spanne(std::int32_t y, std::int32_t x0, std::int32_t x1, std::uint32_t pixel);

private:
    void SpanneAb(std::size_t ausschluss, std::int32_t y, std::int32_t x0, std::int32_t x1,
                  std::uint32_t pixel);
    template <bool Mitschnitt>
    void SpanneRoh(std::int32_t y, std::int32_t x0, std::int32_t x1, std::uint32_t pixel);

    std::int32_t breite_ = 0;
    std::int32_t hoehe_ = 0;
    std::vector<std::uint32_t> pixel_;
    std::vector<TRect> ausschluesse_;

    std::int32_t kachelnX_ = 0;
    std::int32_t kachelnY_ = 0;
    std::vector<std::uint8_t> kachelSchaden_;
    bool beschaedigt_ = false;
    std::vector<TRect> schaden_;
    std::vector<std::size_t> offen_, naechste_;

    std::vector<TSpeicherung>* spur_ = nullptr;
};

} // namespace ifeld
