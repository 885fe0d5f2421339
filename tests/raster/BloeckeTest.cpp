// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas as blocks of k × k device pixels: every device pixel of a
// rectangle, aligned to the blocks or not, cut at the field's edge or not,
// holds its canvas pixel.

#include "raster/Bloecke.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ifeld;

TEST(Bloecke, EveryDevicePixelHoldsTheCanvasPixelUnderIt) {
    // Canvas pixel (x, y) holds 10 y + x; 5 × 3 of them.
    TCanvas c(5, 3);
    for (std::int32_t y = 0; y < 3; ++y)
        for (std::int32_t x = 0; x < 5; ++x)
            c.Zeile(y)[x] = static_cast<std::uint32_t>(10 * y + x);
    struct Fall {
        std::int32_t k;
        TRect g; // device pixels
    };
    const Fall faelle[] = {
        {1, {0, 0, 5, 3}}, {1, {1, 1, 4, 2}},  {2, {0, 0, 10, 6}}, {2, {3, 1, 9, 5}},
        {2, {0, 0, 9, 5}}, {3, {2, 4, 14, 8}}, {3, {0, 0, 15, 9}}, {4, {5, 3, 6, 4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "k " << f.k << " at " << f.g.Left << "," << f.g.Top);
        const std::int32_t w = f.g.Right - f.g.Left, h = f.g.Bottom - f.g.Top;
        // A row longer than the rectangle: what lies beyond stays untouched.
        const std::size_t zeile = static_cast<std::size_t>(w) + 3;
        std::vector<std::uint32_t> ziel(zeile * static_cast<std::size_t>(h), 0xDEAD);
        BloeckeSchreiben(c, f.k, f.g, ziel.data(), zeile, [](std::uint32_t p) { return p + 1; });
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t x = 0; x < static_cast<std::int32_t>(zeile); ++x) {
                const std::uint32_t ist = ziel[static_cast<std::size_t>(y) * zeile + x];
                if (x >= w) {
                    ASSERT_EQ(ist, 0xDEADu);
                    continue;
                }
                const std::int32_t dx = f.g.Left + x, dy = f.g.Top + y;
                ASSERT_EQ(ist, c.PixelBei(dx / f.k, dy / f.k) + 1) << dx << "," << dy;
            }
    }
}

TEST(Bloecke, AFieldsLastBlocksAreCutAtItsEdges) {
    EXPECT_EQ(Geraeterechteck({0, 0, 5, 3}, 2, 9, 5), (TRect{0, 0, 9, 5}));
    EXPECT_EQ(Geraeterechteck({2, 1, 4, 2}, 3, 100, 100), (TRect{6, 3, 12, 6}));
    EXPECT_TRUE(Geraeterechteck({5, 0, 6, 1}, 2, 9, 5).Leer());
}
