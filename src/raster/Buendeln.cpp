// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/Buendeln.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace ifeld {

namespace {

// An empty rectangle counts as 0; without that test, one with both sides reversed would yield a
// positive product. The sides are widened before multiplying, so the product is formed in 64 bits.
std::int64_t Flaeche(const TRect& r) {
    return r.Leer() ? 0 : std::int64_t{r.Right - r.Left} * std::int64_t{r.Bottom - r.Top};
}

TRect Huelle(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

} // namespace

void Buendeln(std::vector<TRect>& rechtecke, double faktor) {
    // The groups' boxes are rechtecke[0, n), written over rectangles
    // already taken; summe[g] is the area of group g's rectangles.
    std::vector<std::int64_t> summe;
    std::vector<std::size_t> offen; // the groups that reach down to the current top
    std::size_t n = 0;
    for (std::size_t i = 0; i < rechtecke.size(); ++i) {
        const TRect r = rechtecke[i];
        const std::int64_t a = Flaeche(r);
        std::size_t beste = n;
        if (a > 0) {
            // Dropping a group is final. With tops ascending, no later rectangle can reach it
            // either. A group whose bottom equals r.Top stays, so rectangles that abut can still
            // join.
            std::erase_if(offen, [&](std::size_t g) { return rechtecke[g].Bottom < r.Top; });
            std::int64_t kleinste = std::numeric_limits<std::int64_t>::max();
            for (const std::size_t g : offen) {
                const std::int64_t h = Flaeche(Huelle(rechtecke[g], r));
                // Two 8 x 16 rectangles 8 pixels apart have a box of 384 and a summed area of 256:
                // a faktor of 1.5 just lets them join, 1.4 does not.
                if (h < kleinste &&
                    static_cast<double>(h) <= faktor * static_cast<double>(summe[g] + a)) {
                    beste = g;
                    kleinste = h;
                }
            }
        }
        if (beste < n) {
            rechtecke[beste] = Huelle(rechtecke[beste], r);
            summe[beste] += a;
            continue;
        }
        // n never exceeds i, so this overwrites only entries already read.
        rechtecke[n] = r;
        summe.push_back(a);
        if (a > 0) offen.push_back(n);
        ++n;
    }
    rechtecke.resize(n);
}

} // namespace ifeld
