// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a rule asks of the front end beyond the drawing it has already done
// on the canvas. Empty fields ask for nothing.

#include <cstdint>
#include <optional>

namespace ifeld {

enum class TCursor : std::uint8_t { crArrow, crCross };
using enum TCursor;

struct TAuftrag {
    // Bring the canvas's damage to the screen.
    bool Praesentieren = false;
    // Show the full-table message (KapazitaetsText), after presenting.
    bool Meldung = false;
    // The field's cursor.
    std::optional<TCursor> Cursor;
    // Start (true) or stop (false) the animation timer; only ever a change.
    std::optional<bool> Timer;
    // Show or hide the wavelength scroll bar, or the help memo.
    std::optional<bool> ScrBarLambda;
    std::optional<bool> MemoInfo;
    // Close the window: the program ends.
    bool Schliessen = false;
};

// a, then b: what either asks, the later wish where both set one.
inline TAuftrag& operator+=(TAuftrag& a, const TAuftrag& b) {
    a.Praesentieren = a.Praesentieren || b.Praesentieren;
    a.Meldung = a.Meldung || b.Meldung;
    if (b.Cursor) a.Cursor = b.Cursor;
    if (b.Timer) a.Timer = b.Timer;
    if (b.ScrBarLambda) a.ScrBarLambda = b.ScrBarLambda;
    if (b.MemoInfo) a.MemoInfo = b.MemoInfo;
    a.Schliessen = a.Schliessen || b.Schliessen;
    return a;
}

} // namespace ifeld
