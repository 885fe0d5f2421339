// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed table of MaxZeiger slots, numbered from 1. From the first
// TabelleAnlegen on every slot holds an entry of its own; placed entries fill
// slots 1..n in placement order, free ones the rest. The entries are values:
// a copy of the table is a table of its own, and two tables compare equal
// when every slot does.

#include "model/TZeigerBild.h"

#include <array>
#include <cstdint>

namespace ifeld {

inline constexpr std::int32_t MaxZeiger = 100;

class TBildTabelle {
public:
    // Precondition: 1 <= K <= MaxZeiger and the table has been set up.
    TZeigerBild& operator[](std::int32_t K) { return slots_[static_cast<std::size_t>(K - 1)]; }
    const TZeigerBild& operator[](std::int32_t K) const {
        return slots_[static_cast<std::size_t>(K - 1)];
    }
    // The entry in slot K, or null before the first set-up.
    const TZeigerBild* Eintrag(std::int32_t K) const {
        return angelegt_ ? &slots_[static_cast<std::size_t>(K - 1)] : nullptr;
    }
    bool Angelegt() const { return angelegt_; }

    friend bool operator==(const TBildTabelle&, const TBildTabelle&) = default;

    // Replaces every entry with a new free one resting at Ursprung.
    void TabelleAnlegen(TPoint Ursprung);
    // Lowest slot whose entry is free; -1 when none is. Precondition: set up.
    std::int32_t FreierPlatz() const;
    // Lowest slot whose entry Trifft (X, Y), free ones included; 0 when none.
    // Precondition: set up.
    std::int32_t PlatzBei(std::int32_t X, std::int32_t Y) const;
    // Removes the entry of slot K, moves slots K+1..100 down by one and puts
    // a new free entry resting at Ursprung into slot 100. A K outside 1..100,
    // or a table not yet set up, is refused: nothing changes and the result
    // is false.
    bool PlatzLoeschen(std::int32_t K, TPoint Ursprung);

private:
    std::array<TZeigerBild, MaxZeiger> slots_{};
    bool angelegt_ = false;
};

} // namespace ifeld
