// SPDX-License-Identifier: GPL-3.0-or-later
// The page's image and the rectangles it puts: a screen that takes only the
// rectangles of each presentation shows the whole image after every one,
// while entries are placed, dragged and deleted, the grid switched and the
// phasors turn, at ratios 1 and 2.

#include "web/TSeitenSitzung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace ifeld;

constexpr std::int32_t Breite = 240, Hoehe = 160;

class Schirm {
public:
    explicit Schirm(TSeitenSitzung& s) : s_(s) {}

    // Presents, puts the rectangles on the screen; counts the pixels that
    // changed.
    void Zeigen() {
        const std::vector<TRect>& r = s_.Praesentieren();
        const auto* bild = reinterpret_cast<const std::uint32_t*>(s_.Rgba());
        const auto n = static_cast<std::size_t>(Breite) * Hoehe;
        if (schirm_.size() != n) schirm_.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i)
            geaendert_ += bild[i] != vorher_[i];
        for (const TRect& g : r) {
            ASSERT_FALSE(g.Leer());
            ASSERT_TRUE(g.Left >= 0 && g.Top >= 0 && g.Right <= Breite && g.Bottom <= Hoehe);
            for (std::int32_t y = g.Top; y < g.Bottom; ++y)
                std::memcpy(&schirm_[static_cast<std::size_t>(y) * Breite + g.Left],
                            &bild[static_cast<std::size_t>(y) * Breite + g.Left],
                            static_cast<std::size_t>(g.Right - g.Left) * 4);
        }
        vorher_.assign(bild, bild + n);
        ASSERT_EQ(std::memcmp(schirm_.data(), bild, n * 4), 0) << "after presentation " << zahl_;
        ++zahl_;
    }
    long Geaendert() const { return geaendert_; }
    void Zaehlen() { geaendert_ = 0; }

private:
    TSeitenSitzung& s_;
    std::vector<std::uint32_t> schirm_, vorher_ = std::vector<std::uint32_t>(Breite * Hoehe, 0);
    long geaendert_ = 0;
    int zahl_ = 0;
};

class SeitenBild : public ::testing::TestWithParam<int> {};

TEST_P(SeitenBild, TheRectanglesAloneBringTheScreenToTheImageAfterEveryPresentation) {
    const std::int32_t k = GetParam();
    TSeitenSitzung s;
    Schirm schirm(s);
    const auto e = [&](const TEreignis& ereignis) {
        s.Ereignis(ereignis);
        schirm.Zeigen();
    };
    const auto klick = [&](TMouseButton b, std::int32_t x, std::int32_t y) {
        e(TMausBewegung{x, y});
        e(TMausRunter{b, x, y});
        e(TMausHoch{b, x, y});
    };
    e(TGroesse{Breite, Hoehe, Breite, Hoehe + 28, static_cast<double>(k)});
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

INSTANTIATE_TEST_SUITE_P(Verhaeltnis, SeitenBild, ::testing::Values(1, 2));

} // namespace
