#include "model/TVerzoegerungsSpeicher.h"

namespace ifeld {

void TVerzoegerungsSpeicher::Berechnen(Zelle& z, TPoint Ziel, TPoint Quelle) {
    z = {Ziel, Quelle, Lambda, ifeld::Verzoegerung(Ziel, Quelle)};
}

} // namespace ifeld
