// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/TAntwort.h"

namespace ifeld {

// Merges a later answer into this one: flags add up by or, while an optional of b replaces this
// one's only when it is set, even to false.
TAntwort& TAntwort::operator+=(const TAntwort& b) {
    Praesentieren = Praesentieren || b.Praesentieren;
    Meldung = Meldung || b.Meldung;
    if (b.Timer) Timer = b.Timer;
    if (b.ScrBarLambda) ScrBarLambda = b.ScrBarLambda;
    if (b.MemoInfo) MemoInfo = b.MemoInfo;
    if (b.Fokus) Fokus = b.Fokus;
    if (b.LangdruckStart) {
        LangdruckStart = b.LangdruckStart;
        LangdruckEnde = false;
    }
    // Tested after the start, so a b that carries both leaves the clock stopped.
    if (b.LangdruckEnde) {
        LangdruckStart.reset();
        LangdruckEnde = true;
    }
    if (b.Bild) Bild = b.Bild;
    Aktiviert = Aktiviert || b.Aktiviert;
    Ansicht = Ansicht || b.Ansicht;
    Schliessen = Schliessen || b.Schliessen;
    return *this;
}

} // namespace ifeld
