// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TSeitenSitzungen.h"

#include "web/Seitendaten.h"

#include <algorithm>
#include <limits>

using namespace ifeld;

TSeitenSitzungen::TSeitenSitzungen() : seitendaten_(SeitendatenJson()) {}

std::int32_t TSeitenSitzungen::Neu() {
    if (naechster_ == std::numeric_limits<std::int32_t>::max()) return 0;
    const std::int32_t h = naechster_++;
    sitzungen_[h].Sitzung = std::make_unique<TSeitenSitzung>();
    return h;
}

void TSeitenSitzungen::Weg(std::int32_t h) {
    const auto it = sitzungen_.find(h);
    if (it != sitzungen_.end()) sitzungen_.erase(it);
}

TSeitenSitzung* TSeitenSitzungen::Sitzung(std::int32_t h) {
    const auto it = sitzungen_.find(h);
    return it == sitzungen_.end() ? nullptr : it->second.Sitzung.get();
}

TAntwort TSeitenSitzungen::Regel(TEintrag& s, const TEreignis& e) {
    const TAntwort a = s.Sitzung->Ereignis(e);
    if (a.Schliessen) s.Beendet = true;
    return a;
}

const TSatz& TSeitenSitzungen::Ereignis(std::int32_t h, const TEreignis& e) {
    satz_ = {};
    const auto it = sitzungen_.find(h);
    if (it == sitzungen_.end() || it->second.Beendet) return satz_;
    const TAntwort a = Regel(it->second, e);
    const TSitzung& s = it->second.Sitzung->Sitzung();
    satz_.Antwort = Kodiert(a);
    satz_.AnsichtNummer = s.AnsichtNummer();
    satz_.LangdruckId = a.LangdruckStart.value_or(0);
    satz_.Breite = s.Bild().Breite;
    satz_.Hoehe = s.Bild().Hoehe;
    return satz_;
}

const TSatz& TSeitenSitzungen::Bild(std::int32_t h, std::int32_t ticks) {
    satz_ = {};
    const auto it = sitzungen_.find(h);
    if (it == sitzungen_.end()) return satz_;
    TEintrag& e = it->second;
    // Every tick runs its pass: the picture is the desktop's at that step.
    TAntwort a;
    for (std::int32_t i = std::clamp(ticks, 0, MaxTicks); i > 0 && !e.Beendet; --i) {
        a += Regel(e, TTick{});
        if (a.Timer == false) break;
    }
    TSeitenSitzung& s = *e.Sitzung;
    const std::vector<TRect>& rechtecke = s.Praesentieren();
    if (s.BildWarNeu()) a.Bild = s.Sitzung().Bild();
    satz_.Antwort = Kodiert(a);
    satz_.AnsichtNummer = s.Sitzung().AnsichtNummer();
    satz_.Breite = s.Sitzung().Bild().Breite;
    satz_.Hoehe = s.Sitzung().Bild().Hoehe;
    satz_.Anzahl = static_cast<std::int32_t>(rechtecke.size());
    satz_.Rechtecke = rechtecke.data();
    satz_.Pixel = s.Rgba();
    return satz_;
}
