// SPDX-License-Identifier: GPL-3.0-or-later
#include "regeln/Texte.h"

#include "model/TBildTabelle.h"
#include "regeln/Vorlesen.h"

namespace ifeld {

// Fills the given template's one number with MaxZeiger, the count of places.
std::string KapazitaetsText(std::string_view vorlage) {
    return Formatiert(vorlage, MaxZeiger);
}

} // namespace ifeld
