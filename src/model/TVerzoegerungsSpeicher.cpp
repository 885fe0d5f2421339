// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TVerzoegerungsSpeicher.h"

namespace ifeld {

void TVerzoegerungsSpeicher::Berechnen(Zelle& z, TPoint Ziel, TPoint Quelle, std::int32_t Lambda) {
    // The qualifier is needed: inside the class, the member Verzoegerung hides the free function.
    z = {Ziel, Quelle, Lambda, ifeld::Verzoegerung(Ziel, Quelle, Lambda)};
}

} // namespace ifeld
