// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape TCanvas::SchadenNehmen promises, as a region takes rectangles:
// sorted by top, then left; one top and height per band; apart within a
// band; bands apart from each other; two abutting bands never with the same
// columns.

#include "raster/TCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace ifeld::test {

inline void ErwarteBaender(const std::vector<TRect>& r) {
    for (std::size_t i = 1; i < r.size(); ++i) {
        const TRect &a = r[i - 1], &b = r[i];
        if (a.Top == b.Top) {
            ASSERT_EQ(a.Bottom, b.Bottom) << "one band, one height";
            ASSERT_LT(a.Right, b.Left) << "sorted, apart within a band";
        } else {
            ASSERT_LE(a.Bottom, b.Top) << "bands sorted and apart";
        }
    }
    for (std::size_t i = 0; i < r.size();) {
        std::size_t j = i;
        while (j < r.size() && r[j].Top == r[i].Top)
            ++j;
        std::size_t k = j;
        while (k < r.size() && r[k].Top == r[j].Top)
            ++k;
        if (j < r.size() && r[i].Bottom == r[j].Top && k - j == j - i) {
            bool gleich = true;
            for (std::size_t m = 0; m < j - i; ++m)
                gleich =
                    gleich && r[i + m].Left == r[j + m].Left && r[i + m].Right == r[j + m].Right;
            ASSERT_FALSE(gleich) << "bands at " << r[i].Top << " and " << r[j].Top;
        }
        i = j;
    }
}

} // namespace ifeld::test
