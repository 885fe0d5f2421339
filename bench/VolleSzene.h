// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmarks' fullest scene: 50 sources and 50 targets placed by the
// mouse at places drawn from one seed on SzenenBreite x SzenenHoehe device
// pixels, at device-pixel ratio v. No movement comes between the clicks, so
// each press places a new entry, even beside another.

#include "sitzung/TEreignis.h"

#include <cstdint>
#include <random>

namespace ifeld {

inline constexpr std::int32_t SzenenBreite = 1920, SzenenHoehe = 1080;

// f: anything that takes the session's events (TSitzung, the page's field).
template <class Feld> void VolleSzene(Feld& f, double v = 1) {
    f.Ereignis(TGroesse{SzenenBreite, SzenenHoehe, SzenenBreite + 16, SzenenHoehe + 39, v});
    f.Ereignis(TAktivierung{});
    std::mt19937 zufall(20261217u);
    std::uniform_int_distribution<std::int32_t> x(0, SzenenBreite - 1), y(0, SzenenHoehe - 1);
    for (int i = 0; i < MaxZeiger; ++i) {
        const TMouseButton k = i < MaxZeiger / 2 ? mbLeft : mbRight;
        const std::int32_t px = x(zufall), py = y(zufall);
        f.Ereignis(TMausRunter{k, px, py});
        f.Ereignis(TMausHoch{k, px, py});
    }
}

} // namespace ifeld
