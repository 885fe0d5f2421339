// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The placed entries of a table as the tests write them: "Q300,200 Z500,300"
// (Q a source, Z a target, in slot order).

#include "model/TBildTabelle.h"

#include <sstream>
#include <string>

namespace ifeld::test {

inline std::string TabellenText(const TBildTabelle& t) {
    std::ostringstream s;
    for (std::int32_t k = 1; k <= MaxZeiger && t.Angelegt() && IstGesetzt(t[k]); ++k)
        s << (k > 1 ? " " : "") << (IstQuelle(t[k]) ? 'Q' : 'Z') << t[k].Ort.X << ',' << t[k].Ort.Y;
    return s.str();
}

} // namespace ifeld::test
