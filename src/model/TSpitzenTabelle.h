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

    std::int32_t Laenge() const { return laenge_; }

    // Same result as ZeigerSpitze(P, Laenge(), Winkel), for every Winkel.
    TPoint Spitze(TPoint P, std::int32_t Winkel);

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

    std::int32_t laenge_;
    // Offsets by angle modulo 360, and which of them are ambiguous.
    std::array<Versatz, 360> versatz_{};
    std::array<bool, 360> knapp_{};
    // Reference results for ambiguous angles, direct-mapped by angle.
    std::array<Gemerkt, 1024> gemerkt_{};
};

} // namespace ifeld
