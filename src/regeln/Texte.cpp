// SPDX-License-Identifier: GPL-3.0-or-later
#include "regeln/Texte.h"

#include "model/TBildTabelle.h"

namespace ifeld {

std::string KapazitaetsText() {
    return "nicht mehr als " + std::to_string(MaxZeiger) + " Zeiger!";
}

} // namespace ifeld
