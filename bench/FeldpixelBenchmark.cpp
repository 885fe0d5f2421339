// SPDX-License-Identifier: GPL-3.0-or-later
// What a frame costs at ratio 2, where a field pixel is 2 x 2 device pixels,
// against ratio 1, on the same 1920 x 1080 device pixels with the fullest
// scene (50 sources, 50 targets at the same device places): one tick of the
// animation, and what each front end does to bring it to the screen. The
// page copies the damage into its RGBA image (as blocks at ratio 2); the
// desktop's X path puts the canvas's damage straight from shared memory at
// ratio 1 and writes the blocks into its buffer first at ratio 2.

#include "VolleSzene.h"
#include "raster/Bloecke.h"
#include "sitzung/TSitzung.h"
#include "web/TSeitenSitzung.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using namespace ifeld;

constexpr std::int32_t Breite = SzenenBreite, Hoehe = SzenenHoehe;

void Seite(benchmark::State& state) {
    TSeitenSitzung f;
    VolleSzene(f, static_cast<double>(state.range(0)));
    f.Praesentieren();
    for (auto _ : state) {
        f.Ereignis(TTick{});
        benchmark::DoNotOptimize(f.Praesentieren().size());
    }
}
BENCHMARK(Seite)->Arg(1)->Arg(2);

void Schreibtisch(benchmark::State& state) {
    TSitzung s;
    VolleSzene(s, static_cast<double>(state.range(0)));
    const std::int32_t k = s.Bild().Seite;
    std::vector<std::uint32_t> puffer(static_cast<std::size_t>(Breite) * Hoehe);
    s.Canvas().SchadenNehmen();
    for (auto _ : state) {
        s.Ereignis(TTick{});
        const auto& schaden = s.Canvas().SchadenNehmen();
        if (k == 1) {
            benchmark::DoNotOptimize(schaden.size());
            continue;
        }
        // Each piece packed behind the one before, as the X path does.
        std::size_t versatz = 0;
        for (const TRect& r : schaden) {
            const TRect g = Geraeterechteck(r, k, Breite, Hoehe);
            const auto w = static_cast<std::size_t>(g.Right - g.Left);
            BloeckeSchreiben(s.Canvas(), k, g, puffer.data() + versatz, w, std::identity{});
            versatz += w * static_cast<std::size_t>(g.Bottom - g.Top);
        }
        benchmark::DoNotOptimize(puffer.data());
    }
}
BENCHMARK(Schreibtisch)->Arg(1)->Arg(2);

} // namespace

BENCHMARK_MAIN();
