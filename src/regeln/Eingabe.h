// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways in besides a hovering mouse, mapped onto the mouse rules, so that
// the rules know one path: a press from touch or pen, or a mouse press where
// no movement was reported, is preceded by a movement to its place, as a
// hovering mouse would have reported; the keyboard moves a pointer of its
// own and presses and releases where it is. Every front end calls these in
// place of FormMouseMove and FormMouseDown.

#include "picture/TZeichenFlaeche.h"
#include "regeln/TAuftrag.h"
#include "regeln/TZustand.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ifeld {

// FormMouseMove, remembering the place.
TAuftrag Bewegung(TZustand& z, TZeichenFlaeche& Form, std::int32_t X, std::int32_t Y);
// FormMouseDown, after a Bewegung to (X, Y) unless the last one was there.
TAuftrag Druck(TZustand& z, TZeichenFlaeche& Form, TMouseButton Button, std::int32_t X,
               std::int32_t Y);

// A finger or a pen, the same on every front end: a tap is a left click
// where it touched; a drag (a move of Schwelle canvas pixels or more from
// there) a left drag from there; held LangDruckMs without such a move, it is
// a right click where it touched (a target, or a deletion). While one is
// down, others are ignored. Id tells contacts apart; positions are canvas
// pixels. The front end keeps the time: it calls FingerLang once the contact
// has been held LangDruckMs, and shows a growing sign at LangdruckZeichen
// meanwhile.
inline constexpr std::int32_t LangDruckMs = 500;
// The distance that makes a drag, in the front end's logical pixels (CSS
// pixels on the page): it passes it in canvas pixels.
inline constexpr std::int32_t ZiehSchwelle = 10;
// A finger is wider than the mouse's hit: it takes the nearest placed entry
// within this many logical pixels of where it touched (of equals, the first
// in slot order, as the mouse's hit test finds them), as if it had touched
// that entry's own place; a drag keeps the offset between finger and entry.
// The front end passes it in canvas pixels; a pen has none.
inline constexpr std::int32_t FingerReichweite = 20;

// A contact touches the field; nothing happens yet.
TAuftrag FingerRunter(TZustand& z, TZeichenFlaeche& Form, std::int32_t Id, std::int32_t X,
                      std::int32_t Y, std::int32_t Schwelle, std::int32_t Reichweite = 0);
// The contact moved: from the threshold on, a left press where it touched
// and a drag.
TAuftrag FingerBewegung(TZustand& z, TZeichenFlaeche& Form, std::int32_t Id, std::int32_t X,
                        std::int32_t Y);
// The contact left the field at (X, Y): a tap's click, or the drag's
// release there.
TAuftrag FingerHoch(TZustand& z, TZeichenFlaeche& Form, std::int32_t Id, std::int32_t X,
                    std::int32_t Y);
// The system took the contact back: a drag ends as a release where it last
// was; anything else ends without a click.
TAuftrag FingerAbbruch(TZustand& z, TZeichenFlaeche& Form, std::int32_t Id);
// The contact has been held LangDruckMs: a right click where it touched,
// unless it moved or ended meanwhile.
TAuftrag FingerLang(TZustand& z, TZeichenFlaeche& Form, std::int32_t Id);
// Whether contact Id is the one the field follows.
bool FingerIstKontakt(const TZustand& z, std::int32_t Id);
// Where the long press's sign shows while a contact waits (over the entry
// it took, or where it touched); none else.
std::optional<TOrt> LangdruckZeichen(const TZustand& z);

// The keys of the field, the same on every front end.
enum class TTaste : std::uint8_t {
    tkLinks,     // the pointer 10 pixels left (1 with Shift)
    tkRechts,    // ... right
    tkHoch,      // ... up
    tkRunter,    // ... down
    tkNaechster, // the pointer to the next placed entry in slot order
    tkVoriger,   // ... the previous one
    tkEingabe,   // a left click; on an entry: pick it up, or drop the one carried
    tkKontext,   // a right click: a target, or on an entry its deletion
    tkEntfernen, // deletes the entry under the pointer, if one is there
};
using enum TTaste;

// The key table: each key's name on the page (KeyboardEvent.key), and
// whether Shift turns it into another (Shift+Return is a right click).
struct TTastenName {
    std::string_view Name;
    TTaste Taste;
    bool Umschalt = false;
};
inline constexpr std::array<TTastenName, 11> Tasten{{
    {"ArrowLeft", tkLinks},
    {"ArrowRight", tkRechts},
    {"ArrowUp", tkHoch},
    {"ArrowDown", tkRunter},
    {"PageDown", tkNaechster},
    {"PageUp", tkVoriger},
    {"Enter", tkEingabe},
    {" ", tkEingabe},
    {"Enter", tkKontext, true},
    {"ContextMenu", tkKontext},
    {"Delete", tkEntfernen},
}};

// Pointer steps of the arrow keys.
inline constexpr std::int32_t TastenSchritt = 10;
inline constexpr std::int32_t TastenSchrittFein = 1;

// One key on the field. The keyboard's place starts at the canvas's centre
// and stays on the canvas.
TAuftrag Taste(TZustand& z, TZeichenFlaeche& Form, TTaste t, bool Umschalt);

// The key of a name of Tasten with Shift held or not: an entry for that
// Shift state, else the key itself (Shift+arrow is the arrow's fine step).
std::optional<TTaste> TasteAus(std::string_view name, bool Umschalt);

// The keyboard's place on the field (at the canvas's centre before the
// first key).
TOrt Tastenort(const TZustand& z, const TCanvas& c);

} // namespace ifeld
