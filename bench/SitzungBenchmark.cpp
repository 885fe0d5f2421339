// SPDX-License-Identifier: GPL-3.0-or-later
// What the session adds to a way in: a mouse movement over the fullest
// scene (50 sources, 50 targets on 1920 x 1080), as the rule alone, as the
// session's event (which makes the view, the texts for a screen reader among
// it, to learn whether it changed), and as the event with the copy of the
// view that the page's JSON or the window's widgets are made from.

#include "VolleSzene.h"
#include "regeln/Eingabe.h"
#include "sitzung/TSitzung.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace ifeld;

constexpr std::int32_t Breite = SzenenBreite, Hoehe = SzenenHoehe;

TSitzung Voll() {
    TSitzung s;
    VolleSzene(s);
    s.Ereignis(TTick{});
    return s;
}

// Movements across the field, away from the entries' crosshairs or not.
TMausBewegung Bewegung(std::int64_t i) {
    return {static_cast<std::int32_t>(i * 37 % Breite), static_cast<std::int32_t>(i * 23 % Hoehe)};
}

void RegelAllein(benchmark::State& state) {
    const TSitzung s = Voll();
    TZustand z = s.Zustand();
    TBildFlaeche f(Breite, Hoehe, 16, 39);
    std::int64_t i = 0;
    for (auto _ : state) {
        const TMausBewegung b = Bewegung(++i);
        benchmark::DoNotOptimize(Bewegung(z, f, b.X, b.Y));
    }
}
BENCHMARK(RegelAllein);

void Ereignis(benchmark::State& state) {
    TSitzung s = Voll();
    std::int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Ereignis(Bewegung(++i)));
}
BENCHMARK(Ereignis);

void EreignisMitAnsicht(benchmark::State& state) {
    TSitzung s = Voll();
    std::int64_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.Ereignis(Bewegung(++i)));
        TAnsicht v = s.Ansicht();
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(EreignisMitAnsicht);

} // namespace

BENCHMARK_MAIN();
