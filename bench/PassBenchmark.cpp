// SPDX-License-Identifier: GPL-3.0-or-later
// One visible pass (AlfaSchritt) over the fullest scene the program allows:
// 50 sources, 50 targets, grid on, Lambda 100, on a 1920 x 1080 canvas. Beside
// it, the floor of that pass: the same pixel stores, at the same addresses in
// the same order, replayed from a recorded trace with no computation; and the
// same replay with a read before each store, the floor of a pass that
// compares every pixel to learn which ones really changed.
//
// Output: the usual table, then one line with the medians and the ratios.

#include "picture/TBildFlaeche.h"
#include "picture/Zeichnen.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace ifeld;

constexpr std::int32_t CanvasBreite = 1920;
constexpr std::int32_t CanvasHoehe = 1080;
constexpr int Aufwaermen = 5;

// The window's outer size is the canvas plus a typical frame (8 pixels left
// and right, 31 for title bar and bottom edge), as the program's grid sees it.
struct BenchFlaeche : TBildFlaeche {
    BenchFlaeche() : TBildFlaeche(CanvasBreite, CanvasHoehe, 16, 39) {}
};

// Sources in slots 1..50, targets in 51..100: every chain has 50 links.
std::unique_ptr<TModell> Szene() {
    auto m = std::make_unique<TModell>();
    m->Bilder.TabelleAnlegen(m->Ursprung);
    m->Lambda = 100;
    std::mt19937 zufall(20240611u);
    std::uniform_int_distribution<std::int32_t> x(0, CanvasBreite - 1), y(0, CanvasHoehe - 1);
    for (int i = 0; i < MaxZeiger; ++i) {
        const TPoint p{x(zufall), y(zufall)};
        Init(m->Bilder[m->Bilder.FreierPlatz()], p, i < MaxZeiger / 2 ? zaQuelle : zaZiel);
    }
    return m;
}

void BM_Durchgang(benchmark::State& state) {
    const auto m = Szene();
    BenchFlaeche form;
    for (int i = 0; i < Aufwaermen; ++i)
        AlfaSchritt(*m, form);
    for (auto _ : state) {
        AlfaSchritt(*m, form);
        benchmark::DoNotOptimize(form.Canvas().Daten());
        benchmark::ClobberMemory();
    }
}

// The pass's pixel stores, recorded after the warm-up.
std::vector<TSpeicherung> Mitschnitt() {
    const auto m = Szene();
    BenchFlaeche form;
    for (int i = 0; i < Aufwaermen; ++i)
        AlfaSchritt(*m, form);
    std::vector<TSpeicherung> spur;
    form.Canvas().Mitschneiden(&spur);
    AlfaSchritt(*m, form);
    form.Canvas().Mitschneiden(nullptr);
    return spur;
}

template <bool Lesen> void Abspielen(benchmark::State& state) {
    const std::vector<TSpeicherung> spur = Mitschnitt();
    std::vector<std::uint32_t> puffer(static_cast<std::size_t>(CanvasBreite) * CanvasHoehe,
                                      PixelAus(clWhite));
    std::uint32_t* const p = puffer.data();
    const TSpeicherung* const anfang = spur.data();
    const TSpeicherung* const ende = anfang + spur.size();
    std::uint32_t unterschied = 0;
    for (auto _ : state) {
        for (const TSpeicherung* s = anfang; s != ende; ++s) {
            if constexpr (Lesen) unterschied |= p[s->Index] ^ s->Wert;
            p[s->Index] = s->Wert;
            // Each store must happen, in order: no merging, no vectorising away.
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(p);
    }
    benchmark::DoNotOptimize(unterschied);
    state.counters["Speicherungen"] = static_cast<double>(spur.size());
}

void BM_Boden(benchmark::State& state) {
    Abspielen<false>(state);
}
void BM_BodenMitLesen(benchmark::State& state) {
    Abspielen<true>(state);
}

// Console output as usual, and the median of each benchmark kept aside.
class MedianBericht : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> Mediane; // microseconds, by run name

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                Mediane[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * 1e6 /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

BENCHMARK(BM_Durchgang)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(21)
    ->ReportAggregatesOnly(false);
BENCHMARK(BM_Boden)->Unit(benchmark::kMicrosecond)->Repetitions(21)->ReportAggregatesOnly(false);
BENCHMARK(BM_BodenMitLesen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(21)
    ->ReportAggregatesOnly(false);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    const auto median = [&](const char* name) {
        const auto m = bericht.Mediane.find(name);
        return m == bericht.Mediane.end() ? 0.0 : m->second;
    };
    const double durchgang = median("BM_Durchgang"), boden = median("BM_Boden"),
                 lesen = median("BM_BodenMitLesen");
    if (durchgang > 0 && boden > 0 && lesen > 0)
        std::printf("pass median %.1f us, floor median %.1f us, ratio %.2f; "
                    "floor with reads %.1f us, ratio %.2f\n",
                    durchgang, boden, durchgang / boden, lesen, durchgang / lesen);
    return 0;
}
