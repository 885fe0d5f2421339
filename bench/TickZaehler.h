// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of ticks that the programs under bench/live.sh keep: SIGUSR1
// starts it, SIGUSR2 ends it; the program then prints its Bericht,
// "TICKS n PRO_SEKUNDE r P50 a P99 b" (intervals in milliseconds), and exits.
// A program that also records the CPU time of its own work on each tick
// (Arbeit) adds "ARBEIT_US c", the mean in microseconds.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <vector>

namespace live {

inline volatile std::sig_atomic_t messen = 0;
inline volatile std::sig_atomic_t beenden = 0;

// Installs the handlers of SIGUSR1 and SIGUSR2.
inline void SignaleSetzen() {
    std::signal(SIGUSR1, [](int) { messen = 1; });
    std::signal(SIGUSR2, [](int) { beenden = 1; });
}

inline bool Beendet() {
    return beenden != 0;
}

// The calling thread's CPU time.
inline std::chrono::nanoseconds FadenZeit() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

class TickZaehler {
public:
    TickZaehler() { zeiten_.reserve(1 << 20); }
    // One tick, kept while the record runs.
    void Tick() {
        if (messen && !beenden && zeiten_.size() < zeiten_.capacity())
            zeiten_.push_back(Uhr::now());
    }
    // The CPU time of one tick's work, kept while the record runs.
    void Arbeit(std::chrono::nanoseconds d) {
        if (!messen || beenden) return;
        arbeit_ += d;
        ++arbeiten_;
    }
    void Bericht() const {
        std::vector<double> abstaende;
        for (std::size_t i = 1; i < zeiten_.size(); ++i)
            abstaende.push_back(
                std::chrono::duration<double, std::milli>(zeiten_[i] - zeiten_[i - 1]).count());
        std::sort(abstaende.begin(), abstaende.end());
        const auto quantil = [&](double q) {
            return abstaende.empty()
                       ? 0.0
                       : abstaende[static_cast<std::size_t>(q * (abstaende.size() - 1))];
        };
        const double sekunden =
            zeiten_.size() < 2
                ? 0.0
                : std::chrono::duration<double>(zeiten_.back() - zeiten_.front()).count();
        std::printf("TICKS %zu PRO_SEKUNDE %.2f P50 %.3f P99 %.3f", zeiten_.size(),
                    sekunden > 0 ? static_cast<double>(zeiten_.size() - 1) / sekunden : 0.0,
                    quantil(0.5), quantil(0.99));
        if (arbeiten_ > 0)
            std::printf(" ARBEIT_US %.1f",
                        std::chrono::duration<double, std::micro>(arbeit_).count() /
                            static_cast<double>(arbeiten_));
        std::printf("\n");
        std::fflush(stdout);
    }

private:
    using Uhr = std::chrono::steady_clock;
    std::vector<Uhr::time_point> zeiten_;
    std::chrono::nanoseconds arbeit_{0};
    long arbeiten_ = 0;
};

} // namespace live
