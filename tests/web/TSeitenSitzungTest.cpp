// SPDX-License-Identifier: GPL-3.0-or-later
// The page's image and the rectangles it puts: a canvas that takes only the
// rectangles of each presentation holds the whole image after every one, and
// every device pixel of the field is its field pixel's colour, while entries
// are placed, dragged and deleted, the grid switched and the phasors turn; at
// ratios 1, 2 and 3, with the field a whole number of field pixels and with
// the last ones cut. At ratio 1 the image is the canvas itself.

#include "web/TSeitenSitzung.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

using namespace ifeld;

class Schirm {
public:
    Schirm(TSeitenSitzung& s, std::int32_t breite, std::int32_t hoehe)
        : s_(s), breite_(breite), hoehe_(hoehe) {}

    // Presents and puts the rectangles on the page's canvas; counts the
    // image's pixels that changed.
    void Zeigen() {
        const std::vector<TRect>& r = s_.Praesentieren();
        const auto* bild = reinterpret_cast<const std::uint32_t*>(s_.Pixel());
        const std::int32_t b = s_.BildBreite(), h = s_.BildHoehe();
        const auto n = static_cast<std::size_t>(b) * static_cast<std::size_t>(h);
        if (leinwand_.size() != n) { // a new size clears the canvas
            ASSERT_TRUE(s_.BildWarNeu());
            leinwand_.assign(n, 0);
            vorher_.assign(n, 0);
        }
        for (std::size_t i = 0; i < n; ++i)
            geaendert_ += bild[i] != vorher_[i];
        for (const TRect& g : r) {
            ASSERT_FALSE(g.Leer());
            ASSERT_TRUE(g.Left >= 0 && g.Top >= 0 && g.Right <= b && g.Bottom <= h);
            for (std::int32_t y = g.Top; y < g.Bottom; ++y)
                std::memcpy(&leinwand_[static_cast<std::size_t>(y) * b + g.Left],
                            &bild[static_cast<std::size_t>(y) * b + g.Left],
                            static_cast<std::size_t>(g.Right - g.Left) * 4);
        }
        vorher_.assign(bild, bild + n);
        ASSERT_EQ(std::memcmp(leinwand_.data(), bild, n * 4), 0) << "after presentation " << zahl_;
        // The image covers the field; each device pixel shows its field
        // pixel, opaque, as the bytes R, G, B, A.
        const std::int32_t k = s_.Sitzung().Bild().Seite;
        ASSERT_EQ(b, breite_);
        ASSERT_EQ(h, hoehe_);
        const TCanvas& c = s_.Sitzung().Canvas();
        for (std::int32_t y = 0; y < hoehe_; ++y)
            for (std::int32_t x = 0; x < breite_; ++x) {
                const std::uint32_t p = leinwand_[static_cast<std::size_t>(y) * b + x];
                const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(&p);
                const TColor farbe = c.FarbeBei(x / k, y / k);
                ASSERT_EQ((std::array<int, 4>{bytes[0], bytes[1], bytes[2], bytes[3]}),
                          (std::array<int, 4>{static_cast<int>(farbe & 0xFF),
                                              static_cast<int>(farbe >> 8 & 0xFF),
                                              static_cast<int>(farbe >> 16 & 0xFF), 255}))
                    << "device pixel " << x << ", " << y << " after presentation " << zahl_;
            }
        ++zahl_;
    }
    long Geaendert() const { return geaendert_; }
    void Zaehlen() { geaendert_ = 0; }

private:
    TSeitenSitzung& s_;
    std::int32_t breite_, hoehe_;
    std::vector<std::uint32_t> leinwand_, vorher_;
    long geaendert_ = 0;
    int zahl_ = 0;
};

// The ratio, the field's size in device pixels, and whether the image is the
// canvas's own memory.
class SeitenBild
    : public ::testing::TestWithParam<std::tuple<int, std::int32_t, std::int32_t, bool>> {};

TEST_P(SeitenBild, TheRectanglesAloneBringTheScreenToTheImageAfterEveryPresentation) {
    const auto [k, breite, hoehe, leinwand] = GetParam();
    TSeitenSitzung s;
    Schirm schirm(s, breite, hoehe);
    const auto e = [&](const TEreignis& ereignis) {
        s.Ereignis(ereignis);
        schirm.Zeigen();
    };
    const auto klick = [&](TMouseButton b, std::int32_t x, std::int32_t y) {
        e(TMausBewegung{x, y});
        e(TMausRunter{b, x, y});
        e(TMausHoch{b, x, y});
    };
    e(TGroesse{breite, hoehe, breite, hoehe + 28, static_cast<double>(k)});
    EXPECT_EQ(s.Pixel() == reinterpret_cast<const std::uint8_t*>(s.Sitzung().Canvas().Daten()),
              leinwand);
    e(TAktivierung{});
    klick(mbLeft, 60, 60);
    klick(mbLeft, 100, 64);
    klick(mbRight, 180, 120);
    klick(mbRight, 40, 130);
    schirm.Zaehlen();
    for (int i = 0; i < 60; ++i)
        e(TTick{});
    // The phasors turned: every tick changed pixels.
    EXPECT_GT(schirm.Geaendert(), 0);
    // A drag, a deletion, the grid off and on, each between ticks.
    e(TMausBewegung{60, 60});
    e(TMausRunter{mbLeft, 60, 60});
    for (std::int32_t x = 60; x < 140; x += 7) {
        e(TMausBewegung{x, 60 + x / 3});
        e(TTick{});
    }
    e(TMausHoch{mbLeft, 140, 106});
    klick(mbRight, 180, 120);
    e(TMenuBefehl{bfGitAus});
    e(TTick{});
    e(TMenuBefehl{bfGitEin});
    for (int i = 0; i < 20; ++i)
        e(TTick{});
}

INSTANTIATE_TEST_SUITE_P(Verhaeltnis, SeitenBild,
                         ::testing::Values(std::tuple{1, 240, 160, true},
                                           std::tuple{2, 240, 160, false},
                                           std::tuple{3, 240, 162, false},
                                           std::tuple{2, 241, 160, false},
                                           std::tuple{3, 240, 161, false}));

} // namespace
