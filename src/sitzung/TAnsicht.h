// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a front end shows besides the canvas, as the session sees it now
// (TSitzung::Ansicht): the menu's check marks, the controls, the cursor,
// the keyboard's mark, the long press's sign and what a screen reader is
// told. Places are device pixels of the field; sizes and colours of the
// marks stand in the description (TOberflaeche).

#include "regeln/Bedienung.h"
#include "regeln/TAuftrag.h"
#include "sitzung/TTon.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ifeld {

// A device pixel of the field (a field pixel is a block of them).
struct TGeraetepunkt {
    std::int32_t X = 0, Y = 0;
    friend bool operator==(const TGeraetepunkt&, const TGeraetepunkt&) = default;
};

struct TAnsicht {
    // For each command (by its number in TBefehl): whether its menu item is
    // checked; none for an item that is no choice.
    std::array<std::optional<bool>, Befehle.size()> Haken{};

    bool ScrBarSichtbar = false;
    std::int32_t ScrBarPosition = LambdaStart;
    bool MemoSichtbar = false;
    TCursor Cursor = crArrow;

    // The keyboard's place on the field, the middle of its block, and
    // whether its mark shows: the keyboard works the field, which has the
    // focus.
    TGeraetepunkt Tastenort;
    bool Tastatur = false;

    // Where a finger is held for a long press: its sign shows there.
    std::optional<TGeraetepunkt> Langdruck;

    // What a screen reader is told (empty before the first activation): the
    // field in brief, the entry at the keyboard's place, and the latest
    // announcement with its number, which grows with each new one; fresh
    // when the latest event made it.
    std::string Zusammenfassung;
    std::string Ort;
    std::string Ansage;
    std::uint32_t AnsageNummer = 0;
    bool AnsageFrisch = false;

    // The field's description: the field in brief, then the entry at the
    // keyboard's place.
    std::string Beschreibung() const {
        return Zusammenfassung.empty() ? Zusammenfassung : Zusammenfassung + ". " + Ort;
    }
    // The same with a fresh announcement in place of the field in brief,
    // where no live region tells it: a screen reader reads the description of
    // the focused field when it changes.
    std::string Vorlesen() const {
        return AnsageFrisch && !Zusammenfassung.empty() ? Ansage + ". " + Ort : Beschreibung();
    }

    // The tone while it is on (T): the loudness and pitch at the keyboard's
    // place while the keyboard works the field (its arrows, Page Up, Page
    // Down), else at the pointer's; silent while the pointer is off the
    // field or was never on it. A tick leaves it as it is: the resultant's
    // length does not depend on the phase.
    std::optional<TKlang> Ton;

    // The program ended ("Aufhören"): the session takes nothing more.
    bool Beendet = false;

    friend bool operator==(const TAnsicht&, const TAnsicht&) = default;
};

} // namespace ifeld
