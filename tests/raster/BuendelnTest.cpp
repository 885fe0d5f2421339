// SPDX-License-Identifier: GPL-3.0-or-later
// The damage gathered into fewer rectangles: every changed pixel still
// within one, and no more unchanged pixels than the factor allows.

#include "raster/Buendeln.h"
#include "raster/Zeichenbefehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace ifeld {
namespace {

std::int64_t Flaeche(const TRect& r) {
    return std::int64_t{r.Right - r.Left} * std::int64_t{r.Bottom - r.Top};
}

bool Innen(const TRect& innen, const TRect& aussen) {
    return innen.Left >= aussen.Left && innen.Top >= aussen.Top && innen.Right <= aussen.Right &&
           innen.Bottom <= aussen.Bottom;
}

TEST(Buendeln, GathersNeighboursWhileTheBoxWastesNoMoreThanTheFactor) {
    struct Fall {
        const char* was;
        double faktor;
        std::vector<TRect> vorher, nachher;
    };
    // A disc's cells: a narrow row, a wide one, a narrow one; 640 pixels,
    // whose box has 1152.
    const std::vector<TRect> scheibe{{8, 0, 16, 16}, {0, 16, 24, 32}, {8, 32, 16, 48}};
    const Fall faelle[] = {
        {"one above the other, alike", 1, {{0, 0, 8, 16}, {0, 16, 8, 32}}, {{0, 0, 8, 32}}},
        {"side by side in a band", 1, {{0, 0, 8, 16}, {8, 0, 24, 16}}, {{0, 0, 24, 16}}},
        {"a disc, loosely", 2, scheibe, {{0, 0, 24, 48}}},
        // The first two make 768 of 512 pixels; the third would make 1152
        // of 640.
        {"a disc, tightly", 1.5, scheibe, {{0, 0, 24, 32}, {8, 32, 16, 48}}},
        {"a disc, exactly", 1, scheibe, scheibe},
        {"far apart in a band",
         2,
         {{0, 0, 8, 16}, {100, 0, 108, 16}},
         {{0, 0, 8, 16}, {100, 0, 108, 16}}},
        {"a row apart", 100, {{0, 0, 8, 16}, {0, 32, 8, 48}}, {{0, 0, 8, 16}, {0, 32, 8, 48}}},
        // The third may join either of the first two (2304 of 1152 pixels
        // or 2048), which stay apart (1280 of 512): it joins the one whose
        // box grows least.
        {"the group that grows least",
         2.2,
         {{0, 0, 16, 16}, {64, 0, 80, 16}, {16, 16, 72, 32}},
         {{0, 0, 16, 16}, {16, 0, 80, 32}}},
        {"nothing", 2, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<TRect> r = f.vorher;
        Buendeln(r, f.faktor);
        EXPECT_EQ(r, f.nachher);
    }
}

// Real damage, of strokes and discs scattered over a canvas: whatever the
// factor, every rectangle lies within a box, and each box holds at least
// 1 / factor of its area in rectangles.
TEST(Buendeln, EveryRectangleIsCoveredAndNoBoxWastesMoreThanTheBound) {
    std::mt19937 zufall(7);
    for (int lauf = 0; lauf < 20; ++lauf) {
        TCanvas c(640, 480);
        c.SchadenNehmen();
        std::uniform_int_distribution<std::int32_t> x(0, 639), y(0, 479), d(2, 40);
        for (int i = 0; i < 30; ++i) {
            const std::int32_t x0 = x(zufall), y0 = y(zufall);
            MoveTo(c, x0, y0);
            LineTo(c, x0 + d(zufall), y0 + d(zufall));
            const std::int32_t r = d(zufall) / 2;
            Ellipse(c, x0 - r, y0 - r, x0 + r, y0 + r);
        }
        const std::vector<TRect> schaden = c.SchadenNehmen();
        for (const double faktor : {1.0, 1.25, 2.0, 4.0}) {
            SCOPED_TRACE(testing::Message() << "run " << lauf << ", factor " << faktor);
            std::vector<TRect> boxen = schaden;
            Buendeln(boxen, faktor);
            EXPECT_LE(boxen.size(), schaden.size());
            for (const TRect& s : schaden)
                EXPECT_TRUE(std::any_of(boxen.begin(), boxen.end(),
                                        [&](const TRect& b) { return Innen(s, b); }))
                    << s.Left << "," << s.Top << " not covered";
            for (const TRect& b : boxen) {
                std::int64_t innen = 0;
                for (const TRect& s : schaden)
                    if (Innen(s, b)) innen += Flaeche(s);
                EXPECT_LE(static_cast<double>(Flaeche(b)), faktor * static_cast<double>(innen))
                    << b.Left << "," << b.Top << " wastes too much";
            }
        }
    }
}

} // namespace
} // namespace ifeld
