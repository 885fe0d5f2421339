// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/Zeichenbefehle.h"

#include "raster/TLinie.h"

#include <algorithm>
#include <utility>

namespace ifeld {

namespace {

using i64 = std::int64_t;
using i128 = __int128;

// Smallest integer >= a / b, for b > 0.
i128 AufDiv(i128 a, i128 b) {
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The steps i of [0, n) whose major coordinate lies in [lo, hi).
std::pair<i128, i128> HauptBereich(i64 c0, int s, i64 lo, i64 hi) {
    if (s > 0) return {lo - c0, hi - c0};
    return {c0 - hi + 1, c0 - lo + 1};
}

// The steps whose minor coordinate lies in [lo, hi).
std::pair<i128, i128> NebenBereich(const TLinie& l, i64 c0, int s, i64 lo, i64 hi) {
    // Wanted minor offsets m in [mLo, mHi].
    const i128 mLo = s > 0 ? lo - c0 : c0 - (hi - 1);
    const i128 mHi = s > 0 ? hi - 1 - c0 : c0 - lo;
    if (mLo > mHi) return {0, 0};
    if (l.amin == 0)
        return (mLo <= 0 && 0 <= mHi) ? std::pair<i128, i128>{0, l.amaj}
                                      : std::pair<i128, i128>{0, 0};
    // m_i >= M  <=>  i >= (2 M amaj - amaj) / (2 amin); m_i <= M  <=>  i < ((2 M + 1) amaj) / (2
    // amin).
    const i128 von = mLo <= 0 ? 0 : AufDiv(2 * mLo * l.amaj - l.amaj, 2 * l.amin);
    const i128 bis = AufDiv((2 * mHi + 1) * l.amaj, 2 * l.amin);
    return {von, bis};
}

// Where rasterizing begins: the major and minor coordinates of step von and
// the remainder (2 von amin + amaj) mod 2 amaj, which tells when the minor
// coordinate next moves.
struct TAnfang {
    i64 haupt, neben, r;
};

TAnfang AnfangBei(const TLinie& l, i64 von) {
    const i128 n = static_cast<i128>(2) * von * l.amin + l.amaj;
    const i64 zweiMaj = 2 * l.amaj;
    const int sHaupt = l.xHaupt ? l.sx : l.sy;
    const int sNeben = l.xHaupt ? l.sy : l.sx;
    return {(l.xHaupt ? l.x0 : l.y0) + sHaupt * von,
            (l.xHaupt ? l.y0 : l.x0) + sNeben * static_cast<i64>(n / zweiMaj),
            static_cast<i64>(n % zweiMaj)};
}

// Steps [von, bis) from the given beginning. The minor step is taken without a
// branch: its direction changes with the slope of every chain link, which no
// predictor follows.
template <bool Mitschnitt, bool Ausschluss>
void Rastern(TCanvas& c, const TLinie& l, TAnfang anfang, i64 von, i64 bis, std::uint32_t pixel) {
    const i64 zweiMaj = 2 * l.amaj, zweiMin = 2 * l.amin;
    const int sHaupt = l.xHaupt ? l.sx : l.sy;
    const int sNeben = l.xHaupt ? l.sy : l.sx;
    i64 r = anfang.r;
    i64 haupt = anfang.haupt;
    i64 neben = anfang.neben;
    const i64 breite = c.Breite();
    const i64 hauptSchritt = l.xHaupt ? l.sx : l.sy * breite;
    const i64 nebenSchritt = l.xHaupt ? l.sy * breite : l.sx;
    std::uint32_t* const basis = c.Zeile(0);
    std::vector<TSpeicherung>* const spur = c.Spur();

    for (i64 start = von; start < bis;) {
        // Damage is recorded per stretch of at most one cell's width.
        const i64 ende = std::min(bis, start + TCanvas::KachelBreite);
        const i64 x = l.xHaupt ? haupt : neben, y = l.xHaupt ? neben : haupt;
        std::uint32_t* p = basis + y * breite + x;
        std::uint32_t unterschied = 0;
        i64 nebenSchritte = 0, weiter = 0;
        for (i64 i = start; i < ende; ++i) {
            bool frei = true;
            if constexpr (Ausschluss) {
                const i64 h = haupt + sHaupt * (i - start), m = neben + sNeben * nebenSchritte;
                const auto px = static_cast<std::int32_t>(l.xHaupt ? h : m);
                const auto py = static_cast<std::int32_t>(l.xHaupt ? m : h);
                for (const TRect& a : c.Ausschluesse())
                    frei = frei && !a.Enthaelt(px, py);
            }
            if (frei) {
                unterschied |= *p ^ pixel;
                *p = pixel;
                if constexpr (Mitschnitt)
                    spur->push_back({static_cast<std::uint32_t>(p - basis), pixel});
            }
            r += zweiMin;
            weiter = -static_cast<i64>(r >= zweiMaj); // all ones or zero
            r -= zweiMaj & weiter;
            p += hauptSchritt + (nebenSchritt & weiter);
            nebenSchritte -= weiter;
        }
        // The last pixel, and where the next stretch begins: one minor step on
        // when the last pixel took one.
        const i64 hauptLetzt = haupt + sHaupt * (ende - 1 - start);
        const i64 nebenLetzt = neben + sNeben * (nebenSchritte + weiter);
        if (unterschied) {
            // The stretch's box, on the surface.
            const auto h0 = static_cast<std::int32_t>(std::min(haupt, hauptLetzt));
            const auto h1 = static_cast<std::int32_t>(std::max(haupt, hauptLetzt));
            const auto m0 = static_cast<std::int32_t>(std::min(neben, nebenLetzt));
            const auto m1 = static_cast<std::int32_t>(std::max(neben, nebenLetzt));
            if (l.xHaupt)
                c.BeschaedigenKlein(h0, m0, h1, m1);
            else
                c.BeschaedigenKlein(m0, h0, m1, h1);
        }
        haupt = hauptLetzt + sHaupt;
        neben = nebenLetzt - sNeben * weiter;
        start = ende;
    }
}

// 0 <= v < grenze, in one comparison.
bool Auf(std::int32_t v, std::int32_t grenze) {
    return static_cast<std::uint32_t>(v) < static_cast<std::uint32_t>(grenze);
}

// |d| within the reach of the shape table, in one comparison.
bool Kurz(i64 d) {
    constexpr i64 R = TStrichFormen::Reichweite;
    return static_cast<std::uint64_t>(d + R) <= static_cast<std::uint64_t>(2 * R);
}

// A short line whose pixels all lie on the surface, none excluded: the same
// stores in the same order as Rastern, and the same damage (one stretch).
template <bool Mitschnitt>
void Stempeln(TCanvas& c, const TStrichFormen::TForm& f, std::int32_t x, std::int32_t y,
              std::uint32_t pixel) {
    std::uint32_t* q = c.Zeile(y) + x;
    // Locals, so that the pixel stores cannot be taken to change them.
    const std::ptrdiff_t* const schritt = f.schritt.data();
    const std::int32_t n = f.n;
    const auto mitschneiden = [&] {
        if constexpr (Mitschnitt)
            c.Spur()->push_back({static_cast<std::uint32_t>(q - c.Zeile(0)), pixel});
    };
    // Pixels are compared only up to the first that changes: the line's box
    // is damaged from then on anyway, and the stores after it need not wait
    // for reads. Usually the first pixel already changes.
    std::int32_t i = 0;
    bool geaendert = false;
    while (i < n && !geaendert) {
        q += schritt[i++];
        geaendert = *q != pixel;
        *q = pixel;
        mitschneiden();
    }
#pragma GCC unroll 4
    for (; i < n; ++i) {
        q += schritt[i];
        *q = pixel;
        mitschneiden();
    }
    if (geaendert) c.BeschaedigenKlein(x + f.xMin, y + f.yMin, x + f.xMax, y + f.yMax);
}

// Clamps a column to where a span can still reach the surface.
std::int32_t Spalte(const TCanvas& c, i64 x) {
    return static_cast<std::int32_t>(std::clamp<i64>(x, -1, static_cast<i64>(c.Breite()) + 1));
}

// LineTo from a to b for lines that are not rows and not chain links drawn
// directly: long or clipped ones, those near the excluded rectangles, and
// every one while the canvas records.
template <bool Mitschnitt> void Linie(TCanvas& c, TPoint a, TPoint b, std::uint32_t pixel) {
    constexpr i64 R = TStrichFormen::Reichweite;
    const i64 dx = static_cast<i64>(b.X) - a.X, dy = static_cast<i64>(b.Y) - a.Y;
    // Every pixel lies in the box of the two end points.
    const i64 links = std::min(a.X, b.X), rechts = std::max(a.X, b.X);
    const i64 oben = std::min(a.Y, b.Y), unten = std::max(a.Y, b.Y);
    if (rechts < 0 || links >= c.Breite() || unten < 0 || oben >= c.Hoehe()) return;
    // A line between two points of the surface lies on it whole; when their
    // box also misses the excluded rectangles, nothing needs clipping. Chain
    // links and the grid are almost all such lines.
    const bool frei =
        links >= 0 && rechts < c.Breite() && oben >= 0 && unten < c.Hoehe() &&
        (c.Ausschluesse().empty() ||
         !c.BeruehrtAusschluss({static_cast<std::int32_t>(links), static_cast<std::int32_t>(oben),
                                static_cast<std::int32_t>(rechts + 1),
                                static_cast<std::int32_t>(unten + 1)}));
    TStrichFormen& formen = c.StrichFormen();
    if (frei && std::abs(dx) <= R && std::abs(dy) <= R) {
        Stempeln<Mitschnitt>(c, formen.Form(dx, dy, c.Breite()), a.X, a.Y, pixel);
        return;
    }
    const TLinie l = LinieVon(a.X, a.Y, dx, dy);
    // The steps [von, bis) that lie on the surface.
    i64 von = 0, bis = l.amaj;
    bool ausschluss = false;
    if (!frei) {
        const int sHaupt = l.xHaupt ? l.sx : l.sy, sNeben = l.xHaupt ? l.sy : l.sx;
        const i64 hauptGrenze = l.xHaupt ? c.Breite() : c.Hoehe();
        const i64 nebenGrenze = l.xHaupt ? c.Hoehe() : c.Breite();
        const auto [h0, h1] = HauptBereich(l.xHaupt ? l.x0 : l.y0, sHaupt, 0, hauptGrenze);
        const auto [n0, n1] = NebenBereich(l, l.xHaupt ? l.y0 : l.x0, sNeben, 0, nebenGrenze);
        von = static_cast<i64>(std::max<i128>({0, h0, n0}));
        bis = static_cast<i64>(std::min<i128>({l.amaj, h1, n1}));
        if (von >= bis) return;
        const TPoint p0 = PunktBei(l, von), p1 = PunktBei(l, bis - 1);
        ausschluss = c.BeruehrtAusschluss({std::min(p0.X, p1.X), std::min(p0.Y, p1.Y),
                                           std::max(p0.X, p1.X) + 1, std::max(p0.Y, p1.Y) + 1});
    }
    if (dx == 0 && !ausschluss) {
        // A column, such as a grid line: its stretches from step von on all
        // have the shape of the longest short line, but the last.
        std::int32_t y = static_cast<std::int32_t>(a.Y + l.sy * von);
        for (i64 rest = bis - von; rest > 0; rest -= R) {
            const i64 n = std::min(rest, R);
            Stempeln<Mitschnitt>(c, formen.Form(0, l.sy * n, c.Breite()), a.X, y, pixel);
            y += static_cast<std::int32_t>(l.sy * n);
        }
        return;
    }
    const TAnfang anfang = !frei      ? AnfangBei(l, von)
                           : l.xHaupt ? TAnfang{l.x0, l.y0, l.amaj}
                                      : TAnfang{l.y0, l.x0, l.amaj};
    if (ausschluss)
        Rastern<Mitschnitt, true>(c, l, anfang, von, bis, pixel);
    else
        Rastern<Mitschnitt, false>(c, l, anfang, von, bis, pixel);
}

} // namespace

void LineTo(TCanvas& c, std::int32_t X, std::int32_t Y) {
    const TPoint a = c.Stift;
    c.Stift = {X, Y};
    const i64 dx = static_cast<i64>(X) - a.X, dy = static_cast<i64>(Y) - a.Y;
    // Chain links first, with as few tests as possible: short, not a row,
    // both ends on the surface, stored directly.
    if (dy != 0 && Kurz(dx) && Kurz(dy) && Auf(a.X, c.Breite()) && Auf(X, c.Breite()) &&
        Auf(a.Y, c.Hoehe()) && Auf(Y, c.Hoehe()) && c.Direkt()) {
        const TStrichFormen::TForm& form = c.StrichFormen().Form(dx, dy, c.Breite());
        Stempeln<false>(c, form, a.X, a.Y, c.Pixel(c.Pen.Color));
        return;
    }
    if (dx == 0 && dy == 0) return;
    const std::uint32_t pixel = c.Pixel(c.Pen.Color);
    if (dy == 0) {
        // Left to right stores the same pixels in one contiguous run.
        if (dx > 0)
            c.Spanne(a.Y, Spalte(c, a.X), Spalte(c, X), pixel);
        else
            c.Spanne(a.Y, Spalte(c, static_cast<i64>(X) + 1), Spalte(c, static_cast<i64>(a.X) + 1),
                     pixel);
        return;
    }
    if (c.Spur())
        Linie<true>(c, a, c.Stift, pixel);
    else
        Linie<false>(c, a, c.Stift, pixel);
}

void PolylineTo(TCanvas& c, std::span<const TPoint> punkte) {
    if (!c.Direkt()) {
        for (const TPoint& p : punkte)
            LineTo(c, p.X, p.Y);
        return;
    }
    const std::uint32_t pixel = c.Pixel(c.Pen.Color);
    const std::int32_t breite = c.Breite(), hoehe = c.Hoehe();
    TStrichFormen& formen = c.StrichFormen();
    TPoint a = c.Stift;
    bool aAuf = Auf(a.X, breite) && Auf(a.Y, hoehe);
    for (const TPoint& b : punkte) {
        const i64 dx = static_cast<i64>(b.X) - a.X, dy = static_cast<i64>(b.Y) - a.Y;
        const bool bAuf = Auf(b.X, breite) && Auf(b.Y, hoehe);
        if (dy != 0 && aAuf && bAuf && Kurz(dx) && Kurz(dy)) {
            Stempeln<false>(c, formen.Form(dx, dy, breite), a.X, a.Y, pixel);
        } else {
            c.Stift = a;
            LineTo(c, b.X, b.Y);
        }
        a = b;
        aAuf = bAuf;
    }
    c.Stift = a;
}

void Ellipse(TCanvas& c, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
    const i64 x1 = std::min(X1, X2), y1 = std::min(Y1, Y2);
    const i64 w = static_cast<i64>(std::max(X1, X2)) - x1,
              h = static_cast<i64>(std::max(Y1, Y2)) - y1;
    if (w <= 0 || h <= 0) return;
    const std::uint32_t stift = c.Pixel(c.Pen.Color), weiss = c.Pixel(clWhite);
    TEllipsenForm& form = c.EllipsenForm();
    // The discs of the entries are a few pixels wide.
    constexpr i64 Klein = 32;
    if (x1 >= 0 && y1 >= 0 && x1 + w <= c.Breite() && y1 + h <= c.Hoehe() && w <= Klein &&
        c.Direkt()) {
        // A small disc on the surface, stored directly: each row is stored
        // left to right as its three spans would store it, and each cell is
        // damaged where a pixel of the row in it changed.
        constexpr i64 K = TCanvas::KachelBreite;
        static_assert(Klein / K + 1 <= 32, "a row's cells fit a 32-bit mask");
        for (i64 z = 0; z < h; ++z) {
            const TEllipsenZeile e = form.Zeile(w, h, z);
            if (e.l == e.r) continue;
            const auto y = static_cast<std::int32_t>(y1 + z);
            std::uint32_t* const zeile = c.Zeile(y) + x1;
            const i64 c0 = (x1 + e.l) / K;
            std::uint32_t maske = 0;
            for (i64 x = e.l; x < e.r; ++x) {
                const std::uint32_t pixel = x >= e.fuell && x < e.rand ? weiss : stift;
                maske |= static_cast<std::uint32_t>(zeile[x] != pixel) << ((x1 + x) / K - c0);
                zeile[x] = pixel;
            }
            c.BeschaedigenMaske(static_cast<std::int32_t>(c0), y, maske);
        }
        return;
    }
    const i64 ya = std::max<i64>(y1, 0), yb = std::min<i64>(y1 + h, c.Hoehe());
    for (i64 y = ya; y < yb; ++y) {
        const TEllipsenZeile e = form.Zeile(w, h, y - y1);
        if (e.l == e.r) continue;
        const auto zy = static_cast<std::int32_t>(y);
        c.Spanne(zy, Spalte(c, x1 + e.l), Spalte(c, x1 + e.fuell), stift);
        c.Spanne(zy, Spalte(c, x1 + e.fuell), Spalte(c, x1 + e.rand), weiss);
        c.Spanne(zy, Spalte(c, x1 + e.rand), Spalte(c, x1 + e.r), stift);
    }
}

void Rectangle(TCanvas& c, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
    const i64 x1 = std::min(X1, X2), x2 = std::max(X1, X2);
    const i64 y1 = std::min(Y1, Y2), y2 = std::max(Y1, Y2);
    if (x1 == x2 || y1 == y2) return;
    const std::uint32_t stift = c.Pixel(c.Pen.Color), weiss = c.Pixel(clWhite);
    const i64 ya = std::max<i64>(y1, 0), yb = std::min<i64>(y2, c.Hoehe());
    for (i64 y = ya; y < yb; ++y) {
        const auto zy = static_cast<std::int32_t>(y);
        if (y == y1 || y == y2 - 1 || x2 - x1 <= 2) {
            c.Spanne(zy, Spalte(c, x1), Spalte(c, x2), stift);
            continue;
        }
        c.Spanne(zy, Spalte(c, x1), Spalte(c, x1 + 1), stift);
        c.Spanne(zy, Spalte(c, x1 + 1), Spalte(c, x2 - 1), weiss);
        c.Spanne(zy, Spalte(c, x2 - 1), Spalte(c, x2), stift);
    }
}

} // namespace ifeld
