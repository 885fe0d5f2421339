// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TSeitenSitzungen.h"

#include "web/Seitendaten.h"

#include <algorithm>
#include <limits>

using namespace ifeld;

// Runs the page's calls on numbered sessions and answers them through one shared record. Neu
// yields the handle the other calls look up; Ereignis passes one event, Bild a run of ticks and
// then the presentation, and both go through Regel, which marks a session ended once an answer
// closes it. Both clear and refill satz_, so the page must read a record before it asks for
// another. Only Bild fills in rectangles and pixels.
std::int32_t TSeitenSitzungen::Neu(std::int32_t sprache) {
    const std::vector<std::string> codes = TSprache::Codes();
    if (naechster_ == std::numeric_limits<std::int32_t>::max() || sprache < 0 ||
        static_cast<std::size_t>(sprache) >= codes.size())
        return 0;
    const std::int32_t h = naechster_++;
    sitzungen_[h].Sitzung =
        std::make_unique<TSeitenSitzung>(TSprache(codes[static_cast<std::size_t>(sprache)]));
    return h;
}

std::uint8_t* TSeitenSitzungen::Eingabe(std::int32_t laenge) {
    // A refused place leaves no earlier text to be read.
    if (laenge < 0 || laenge > MaxEingabe) {
        eingabe_.clear();
        return nullptr;
    }
    // The extra byte also gives a length of 0 an address, so null means a refused length and
    // nothing else.
    eingabe_.assign(static_cast<std::size_t>(laenge) + 1, 0);
    return eingabe_.data();
}

std::string TSeitenSitzungen::Eingegeben(std::int32_t laenge) const {
    // The place holds its text and a closing zero.
    const std::size_t platz = eingabe_.empty() ? 0 : eingabe_.size() - 1;
    // Raised to 0 before the cast, since -1 would turn into a huge unsigned length. With a place
    // for 5 bytes, 9 gives 5 and -1 gives an empty text.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(laenge, 0)), platz);
    return {eingabe_.begin(), eingabe_.begin() + static_cast<std::ptrdiff_t>(n)};
}

const std::string& TSeitenSitzungen::Seitendaten(const TSprache& sprache) {
    // Makes an empty entry at the first request. A map's nodes do not move, so texts handed out
    // earlier stay valid as languages are added.
    std::string& daten = seitendaten_[sprache.Code()];
    if (daten.empty()) daten = SeitendatenJson(sprache);
    return daten;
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

void TSeitenSitzungen::BildEintragen(const TSeitenSitzung& s) {
    satz_.Breite = s.BildBreite();
    satz_.Hoehe = s.BildHoehe();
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
    BildEintragen(*it->second.Sitzung);
    return satz_;
}

const TSatz& TSeitenSitzungen::Bild(std::int32_t h, std::int32_t ticks) {
    satz_ = {};
    const auto it = sitzungen_.find(h);
    if (it == sitzungen_.end()) return satz_;
    TEintrag& e = it->second;
    // Every tick runs its pass: the picture is the desktop's at that step.
    TAntwort a;
    // 250 ticks run as 100, -3 as none. The flag is read again before each tick because Regel may
    // have set it in the last one.
    for (std::int32_t i = std::clamp(ticks, 0, MaxTicks); i > 0 && !e.Beendet; --i) {
        a += Regel(e, TTick{});
        if (a.Timer == false) break;
    }
    TSeitenSitzung& s = *e.Sitzung;
    const std::vector<TRect>& rechtecke = s.Praesentieren();
    // The image may have changed in an event before this frame, so the ticks' own answers need not
    // tell of it. The question holds only after Praesentieren, which sets its result.
    if (s.BildWarNeu()) a.Bild = s.Sitzung().Bild();
    satz_.Antwort = Kodiert(a);
    satz_.AnsichtNummer = s.Sitzung().AnsichtNummer();
    BildEintragen(s);
    satz_.Anzahl = static_cast<std::int32_t>(rechtecke.size());
    // Points into the session's own list, which its next presentation rewrites.
    satz_.Rechtecke = rechtecke.data();
    satz_.Pixel = s.Pixel();
    return satz_;
}
