// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/Ereignisse.h"

#include "regeln/Eingabe.h"

#include <algorithm>
#include <cmath>

namespace ifeld {

// Converts events to a kind number with plain numbers and back, and to a line of text. EreignisAus
// pads the numbers with zeros and lets AusArt pick the Aus specialization for the kind; Zahlen
// goes the other way through the visitor TZahlen. Both directions must keep the same field order,
// and the order of EreignisArten must match the alternatives of TEreignis. Keys travel as an index
// into the list built here, so changing the order of that list changes the meaning of numbers
// already recorded.
std::vector<std::string_view> TastenNamen() {
    std::vector<std::string_view> namen;
    // A name that stands in the key table more than once is taken only at its first place, so each
    // name has one index.
    for (const TTastenName& t : Tasten)
        if (std::find(namen.begin(), namen.end(), t.Name) == namen.end()) namen.push_back(t.Name);
    // These go behind the table's names, so their indices move when the table gains or loses a
    // name.
    namen.push_back(EscapeName);
    namen.insert(namen.end(), TonNamen.begin(), TonNamen.end());
    return namen;
}

// The name must match exactly, including case; the position found is the kind number that
// EreignisAus takes.
std::optional<std::int32_t> EreignisNummer(std::string_view name) {
    for (std::size_t i = 0; i < EreignisArten.size(); ++i)
        if (EreignisArten[i].Name == name) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

namespace {

// Any number other than 0 and 2 counts as the middle button, so a button number is never refused:
// 7 becomes mbMiddle and is written back as 1.
TMouseButton Knopf(std::int32_t k) {
    return k == 0 ? mbLeft : k == 2 ? mbRight : mbMiddle;
}

// The inverse of Knopf for 0, 1 and 2.
std::int32_t Nummer(TMouseButton k) {
    return k == mbLeft ? 0 : k == mbRight ? 2 : 1;
}

// An event of kind T from the numbers z (as many as it has fields).
template <typename T> std::optional<TEreignis> Aus(const std::array<std::int32_t, MaxZahlen>& z);

template <> std::optional<TEreignis> Aus<TMausBewegung>(const std::array<std::int32_t, 8>& z) {
    return TMausBewegung{z[0], z[1]};
}
template <> std::optional<TEreignis> Aus<TMausRunter>(const std::array<std::int32_t, 8>& z) {
    return TMausRunter{Knopf(z[0]), z[1], z[2]};
}
template <> std::optional<TEreignis> Aus<TMausHoch>(const std::array<std::int32_t, 8>& z) {
    return TMausHoch{Knopf(z[0]), z[1], z[2]};
}
template <> std::optional<TEreignis> Aus<TFingerRunter>(const std::array<std::int32_t, 8>& z) {
    // Any number but 0 means a pen; TZahlen writes it back as 1.
    return TFingerRunter{z[0], z[1], z[2], z[3] != 0};
}
template <> std::optional<TEreignis> Aus<TFingerBewegung>(const std::array<std::int32_t, 8>& z) {
    return TFingerBewegung{z[0], z[1], z[2]};
}
template <> std::optional<TEreignis> Aus<TFingerHoch>(const std::array<std::int32_t, 8>& z) {
    return TFingerHoch{z[0], z[1], z[2]};
}
template <> std::optional<TEreignis> Aus<TFingerAbbruch>(const std::array<std::int32_t, 8>& z) {
    return TFingerAbbruch{z[0]};
}
template <> std::optional<TEreignis> Aus<TFingerLang>(const std::array<std::int32_t, 8>& z) {
    return TFingerLang{z[0]};
}
template <> std::optional<TEreignis> Aus<TTastenDruck>(const std::array<std::int32_t, 8>& z) {
    const auto namen = TastenNamen();
    // The sign is tested first, because a negative index would turn into a huge one when cast to
    // size_t.
    if (z[0] < 0 || static_cast<std::size_t>(z[0]) >= namen.size()) return std::nullopt;
    return TTastenDruck{std::string(namen[static_cast<std::size_t>(z[0])]), z[1] != 0};
}
template <> std::optional<TEreignis> Aus<TMenuBefehl>(const std::array<std::int32_t, 8>& z) {
    const auto b = BefehlAusNummer(z[0]);
    // A number that names no command yields no event.
    if (!b) return std::nullopt;
    return TMenuBefehl{*b};
}
template <> std::optional<TEreignis> Aus<TScroll>(const std::array<std::int32_t, 8>& z) {
    // Checked before the cast, so that no value beyond saFertig becomes a scroll action. An action
    // added after saFertig would be refused until this bound is moved.
    if (z[0] < 0 || z[0] > static_cast<std::int32_t>(saFertig)) return std::nullopt;
    return TScroll{static_cast<TScrollAktion>(z[0]), z[1]};
}
template <> std::optional<TEreignis> Aus<TMemoRunter>(const std::array<std::int32_t, 8>& z) {
    return TMemoRunter{Knopf(z[0])};
}
template <> std::optional<TEreignis> Aus<TMemoHoch>(const std::array<std::int32_t, 8>& z) {
    return TMemoHoch{Knopf(z[0]), z[1] != 0};
}
template <> std::optional<TEreignis> Aus<TTick>(const std::array<std::int32_t, 8>&) {
    return TTick{};
}
template <> std::optional<TEreignis> Aus<TGroesse>(const std::array<std::int32_t, 8>& z) {
    // The division is done in double, so 1500 parts give 1.5.
    return TGroesse{z[0], z[1], z[2], z[3], z[4] / double{VerhaeltnisTeile}};
}
template <> std::optional<TEreignis> Aus<TSteuerelemente>(const std::array<std::int32_t, 8>& z) {
    // Two rectangles, the scroll bar's and then the memo's, each as left, top, right, bottom.
    return TSteuerelemente{{z[0], z[1], z[2], z[3]}, {z[4], z[5], z[6], z[7]}};
}
template <> std::optional<TEreignis> Aus<TAktivierung>(const std::array<std::int32_t, 8>&) {
    return TAktivierung{};
}
template <> std::optional<TEreignis> Aus<TFokus>(const std::array<std::int32_t, 8>& z) {
    // The same kind of bound as for scroll actions: fzAnderswo must stay the last place.
    if (z[0] < 0 || z[0] > static_cast<std::int32_t>(fzAnderswo)) return std::nullopt;
    return TFokus{static_cast<TFokusZiel>(z[0]), z[1] != 0};
}
template <> std::optional<TEreignis> Aus<TMeldungZu>(const std::array<std::int32_t, 8>&) {
    return TMeldungZu{};
}
template <> std::optional<TEreignis> Aus<TMausWeg>(const std::array<std::int32_t, 8>&) {
    return TMausWeg{};
}
template <> std::optional<TEreignis> Aus<TTonAn>(const std::array<std::int32_t, 8>&) {
    return TTonAn{};
}
template <> std::optional<TEreignis> Aus<TTonFehlt>(const std::array<std::int32_t, 8>&) {
    return TTonFehlt{};
}

// Turns the kind, known only at run time, into a call of the matching template. The index sequence
// must cover all alternatives of TEreignis, and art must already be in range, since the table
// access does not check it.
template <std::size_t... I>
std::optional<TEreignis> AusArt(std::size_t art, const std::array<std::int32_t, MaxZahlen>& z,
                                std::index_sequence<I...>) {
    using TMacher = std::optional<TEreignis> (*)(const std::array<std::int32_t, MaxZahlen>&);
    // One function pointer per alternative, in variant order, so macher[i] builds the event whose
    // index is i. Each alternative needs its own Aus specialization, as the general template has
    // no body.
    constexpr std::array<TMacher, sizeof...(I)> macher{
        &Aus<std::variant_alternative_t<I, TEreignis>>...};
    return macher[art](z);
}

// The visitor behind Zahlen. Visiting needs an overload for each alternative, so a new event kind
// does not compile until it has one here. The numbers must come in the order in which Aus reads
// them.
struct TZahlen {
    std::vector<std::int32_t> operator()(const TMausBewegung& e) const { return {e.X, e.Y}; }
    std::vector<std::int32_t> operator()(const TMausRunter& e) const {
        return {Nummer(e.Knopf), e.X, e.Y};
    }
    std::vector<std::int32_t> operator()(const TMausHoch& e) const {
        return {Nummer(e.Knopf), e.X, e.Y};
    }
    std::vector<std::int32_t> operator()(const TFingerRunter& e) const {
        return {e.Id, e.X, e.Y, e.Stift ? 1 : 0};
    }
    std::vector<std::int32_t> operator()(const TFingerBewegung& e) const {
        return {e.Id, e.X, e.Y};
    }
    std::vector<std::int32_t> operator()(const TFingerHoch& e) const { return {e.Id, e.X, e.Y}; }
    std::vector<std::int32_t> operator()(const TFingerAbbruch& e) const { return {e.Id}; }
    std::vector<std::int32_t> operator()(const TFingerLang& e) const { return {e.Id}; }
    std::vector<std::int32_t> operator()(const TTastenDruck& e) const {
        const auto namen = TastenNamen();
        // An unknown name gets the index one past the last name, which Aus<TTastenDruck> refuses
        // when the numbers are read back.
        const auto i = std::find(namen.begin(), namen.end(), e.Name) - namen.begin();
        return {static_cast<std::int32_t>(i), e.Umschalt ? 1 : 0};
    }
    std::vector<std::int32_t> operator()(const TMenuBefehl& e) const {
        return {static_cast<std::int32_t>(e.Befehl)};
    }
    std::vector<std::int32_t> operator()(const TScroll& e) const {
        return {static_cast<std::int32_t>(e.Aktion), e.Schieber};
    }
    std::vector<std::int32_t> operator()(const TMemoRunter& e) const { return {Nummer(e.Knopf)}; }
    std::vector<std::int32_t> operator()(const TMemoHoch& e) const {
        return {Nummer(e.Knopf), e.Drauf ? 1 : 0};
    }
    std::vector<std::int32_t> operator()(const TTick&) const { return {}; }
    std::vector<std::int32_t> operator()(const TGroesse& e) const {
        // The ratio goes last, rounded to the nearest thousandth: 1.25 becomes 1250. Finer
        // differences are lost on the way back.
        return {e.Breite, e.Hoehe, e.AussenBreite, e.AussenHoehe,
                static_cast<std::int32_t>(std::lround(e.Verhaeltnis * VerhaeltnisTeile))};
    }
    std::vector<std::int32_t> operator()(const TSteuerelemente& e) const {
        const TRect& s = e.ScrBarLambda;
        const TRect& m = e.MemoInfo;
        return {s.Left, s.Top, s.Right, s.Bottom, m.Left, m.Top, m.Right, m.Bottom};
    }
    std::vector<std::int32_t> operator()(const TAktivierung&) const { return {}; }
    std::vector<std::int32_t> operator()(const TFokus& e) const {
        return {static_cast<std::int32_t>(e.Ziel), e.Tastatur ? 1 : 0};
    }
    std::vector<std::int32_t> operator()(const TMeldungZu&) const { return {}; }
    std::vector<std::int32_t> operator()(const TMausWeg&) const { return {}; }
    std::vector<std::int32_t> operator()(const TTonAn&) const { return {}; }
    std::vector<std::int32_t> operator()(const TTonFehlt&) const { return {}; }
};

} // namespace

std::optional<TEreignis> EreignisAus(std::int32_t art, std::span<const std::int32_t> zahlen) {
    // This check is what lets AusArt index its table without one of its own.
    if (art < 0 || static_cast<std::size_t>(art) >= EreignisArten.size()) return std::nullopt;
    std::array<std::int32_t, MaxZahlen> z{};
    // Numbers beyond the eighth are dropped, and those not given stay 0, so each Aus can read its
    // fields without asking how many came.
    std::copy_n(zahlen.begin(), std::min(zahlen.size(), z.size()), z.begin());
    return AusArt(static_cast<std::size_t>(art), z,
                  std::make_index_sequence<std::variant_size_v<TEreignis>>{});
}

std::vector<std::int32_t> Zahlen(const TEreignis& e) {
    return std::visit(TZahlen{}, e);
}

// The name comes from the variant's index and each number follows after a blank; a kind without
// fields gives the bare name, such as "tick".
std::string Text(const TEreignis& e) {
    std::string t(EreignisArten[e.index()].Name);
    for (const std::int32_t z : Zahlen(e))
        t += ' ' + std::to_string(z);
    return t;
}

} // namespace ifeld
