// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Remembered lags: a target's chain needs the lag of every source on every
// pass, and the positions and Lambda seldom change between passes.

#include "model/Geometrie.h"

#include <array>
#include <cstdint>

namespace ifeld {

class TVerzoegerungsSpeicher {
public:
    static constexpr std::int32_t Zeilen = 100;
    static constexpr std::int32_t Spalten = 100;

    // Verzoegerung(Ziel, Quelle, Lambda), bit for bit. Cell
    // (zeile, spalte) remembers the last result with its arguments and Lambda;
    // any cell may serve any pair, a fixed cell per pair only saves work.
    // Preconditions: 0 <= zeile < Zeilen, 0 <= spalte < Spalten, Lambda >= 1.
    std::int32_t Verzoegerung(std::int32_t zeile, std::int32_t spalte, TPoint Ziel, TPoint Quelle,
                              std::int32_t Lambda) {
        Zelle& z =
            zellen_[static_cast<std::size_t>(zeile) * Spalten + static_cast<std::size_t>(spalte)];
        if (z.lambda != Lambda || z.ziel != Ziel || z.quelle != Quelle)
            Berechnen(z, Ziel, Quelle, Lambda);
        return z.verzoegerung;
    }

private:
    struct Zelle;
    static void Berechnen(Zelle& z, TPoint Ziel, TPoint Quelle, std::int32_t Lambda);

    struct Zelle {
        TPoint ziel, quelle;
        std::int32_t lambda = 0; // 0: empty, as Lambda is at least 1 when asked
        std::int32_t verzoegerung = 0;
    };
    std::array<Zelle, static_cast<std::size_t>(Zeilen) * Spalten> zellen_{};
};

} // namespace ifeld
