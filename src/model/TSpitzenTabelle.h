// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tips of phasors of one length, looked up instead of computed. Every tip
// is bit-identical to ZeigerSpitze: an angle whose offset lies within rounding
// error of a half pixel (where the last bits of the extended-precision
// computation decide) is computed by the reference and remembered.

#include "model/Geometrie.h"

#include <array>
#include <cstdint>

namespace ifeld {

class TSpitzenTabelle {
public:
    explicit TSpitzenTabelle(std::int32_t laenge);

    // Same result as ZeigerSpitze(P, laenge, Winkel), for every Winkel.
    // Inline: a chain asks for thousands of tips per pass.
    TPoint Spitze(TPoint P, std::int32_t Winkel) {
        // The reference turns by 2 * Winkel wrapped to 32 bits, that is by the
        // even number e / 2 degrees, whose residue picks the table row.
        const std::int32_t e = Wrap32(2 * static_cast<std::int64_t>(Winkel));
        int rest = (e / 2) % 360;
        if (rest < 0) rest += 360;
        const Versatz v = knapp_[static_cast<std::size_t>(rest)]
                              ? Gemerkter(Winkel)
                              : versatz_[static_cast<std::size_t>(rest)];
        return {Wrap32(static_cast<std::int64_t>(P.X) + v.dx),
                Wrap32(static_cast<std::int64_t>(P.Y) + v.dy)};
    }

private:
    struct Versatz {
        std::int32_t dx = 0;
        std::int32_t dy = 0;
    };
    struct Gemerkt {
        std::int32_t winkel = 0;
        bool gueltig = false;
        Versatz v;
    };

    // The offset of an ambiguous angle, from the reference or remembered.
    Versatz Gemerkter(std::int32_t Winkel);

    std::int32_t laenge_;
    // Offsets by angle modulo 360, and which of them are ambiguous.
    std::array<Versatz, 360> versatz_{};
    std::array<bool, 360> knapp_{};
    // Reference results for ambiguous angles, direct-mapped by angle.
    std::array<Gemerkt, 1024> gemerkt_{};
};

} // namespace ifeld
