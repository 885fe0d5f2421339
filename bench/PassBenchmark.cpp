// SPDX-License-Identifier: GPL-3.0-or-later
// One visible pass (AlfaSchritt) over the fullest scene the program allows:
// 50 sources, 50 targets, grid on, Lambda 100, on a 1920 x 1080 canvas. Beside
// it, the floor of that pass: the same pixel stores, at the same addresses in
// the same order, replayed from a recorded trace with no computation; and the
// same replay with a read before each store, the floor of a pass that
// compares every pixel to learn which ones really changed. The same pass over
// a small scene: 2 sources, 8 targets.
//
// Then, outside any timing, what a tick presents in both scenes: the canvas
// compared before and after each of 50 passes gives the pixels that changed,
// against the area, the rectangles and the rows of the damage the canvas
// reports.
//
// Output: the usual table, one line with the medians and the ratios, and one
// line per scene with the figures per tick.

#include "picture/TBildFlaeche.h"
#include "picture/Zeichnen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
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

struct TSzene {
    int Quellen, Ziele;
    std::uint32_t Saat;
};
// Sources first, then targets: every chain has a link per source.
constexpr TSzene Voll{MaxZeiger / 2, MaxZeiger / 2, 20240611u};
constexpr TSzene Klein{2, 8, 20240612u};

std::unique_ptr<TModell> Szene(const TSzene& s = Voll) {
    auto m = std::make_unique<TModell>();
    m->Bilder.TabelleAnlegen(m->Ursprung);
    m->Lambda = 100;
    std::mt19937 zufall(s.Saat);
    std::uniform_int_distribution<std::int32_t> x(0, CanvasBreite - 1), y(0, CanvasHoehe - 1);
    for (int i = 0; i < s.Quellen + s.Ziele; ++i) {
        const TPoint p{x(zufall), y(zufall)};
        Init(m->Bilder[m->Bilder.FreierPlatz()], p, i < s.Quellen ? zaQuelle : zaZiel);
    }
    return m;
}

void Durchgang(benchmark::State& state, const TSzene& szene) {
    const auto m = Szene(szene);
    BenchFlaeche form;
    for (int i = 0; i < Aufwaermen; ++i)
        AlfaSchritt(*m, form);
    for (auto _ : state) {
        AlfaSchritt(*m, form);
        benchmark::DoNotOptimize(form.Canvas().Daten());
        benchmark::ClobberMemory();
    }
}

void BM_Durchgang(benchmark::State& state) {
    Durchgang(state, Voll);
}
void BM_DurchgangKlein(benchmark::State& state) {
    Durchgang(state, Klein);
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

// Per tick, over Ticks passes after the warm-up: the pixels that changed; the
// area, rectangles and rows (a rectangle of height h has h) of the damage.
// Fails when a changed pixel lies outside the damage.
struct TPraesentiert {
    double Geaendert = 0, Flaeche = 0, Rechtecke = 0, Zeilen = 0;
    bool Vollstaendig = true;
};

TPraesentiert Zaehlen(const TSzene& szene) {
    constexpr int Ticks = 50;
    const auto m = Szene(szene);
    BenchFlaeche form;
    TCanvas& c = form.Canvas();
    for (int i = 0; i < Aufwaermen; ++i)
        AlfaSchritt(*m, form);
    c.SchadenNehmen();
    const std::size_t n =
        static_cast<std::size_t>(c.Breite()) * static_cast<std::size_t>(c.Hoehe());
    std::vector<std::uint32_t> vorher(n);
    std::vector<std::uint8_t> gezeigt(n);
    TPraesentiert p;
    for (int t = 0; t < Ticks; ++t) {
        std::copy_n(c.Daten(), n, vorher.begin());
        AlfaSchritt(*m, form);
        std::fill(gezeigt.begin(), gezeigt.end(), 0);
        for (const TRect& r : c.SchadenNehmen()) {
            p.Rechtecke += 1;
            p.Zeilen += r.Bottom - r.Top;
            p.Flaeche += static_cast<double>(r.Right - r.Left) * (r.Bottom - r.Top);
            for (std::int32_t y = r.Top; y < r.Bottom; ++y)
                std::fill_n(gezeigt.begin() + static_cast<std::ptrdiff_t>(y) * c.Breite() + r.Left,
                            r.Right - r.Left, 1);
        }
        for (std::size_t i = 0; i < n; ++i)
            if (vorher[i] != c.Daten()[i]) {
                p.Geaendert += 1;
                p.Vollstaendig = p.Vollstaendig && gezeigt[i];
            }
    }
    p.Geaendert /= Ticks;
    p.Flaeche /= Ticks;
    p.Rechtecke /= Ticks;
    p.Zeilen /= Ticks;
    return p;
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
BENCHMARK(BM_DurchgangKlein)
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
    if (const double klein = median("BM_DurchgangKlein"); klein > 0)
        std::printf("small scene: pass median %.1f us\n", klein);
    bool vollstaendig = true;
    for (const auto& [name, szene] : {std::pair{"50 + 50", Voll}, std::pair{"2 + 8", Klein}}) {
        const TPraesentiert p = Zaehlen(szene);
        std::printf("%s per tick: changed %.0f px, presented %.0f px in %.1f rectangles "
                    "(%.0f rows), presented / changed %.2f%s\n",
                    name, p.Geaendert, p.Flaeche, p.Rechtecke, p.Zeilen,
                    p.Geaendert > 0 ? p.Flaeche / p.Geaendert : 0.0,
                    p.Vollstaendig ? "" : "; CHANGED PIXELS NOT PRESENTED");
        vollstaendig = vollstaendig && p.Vollstaendig;
    }
    return vollstaendig ? 0 : 1;
}
