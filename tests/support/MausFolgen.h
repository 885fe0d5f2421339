// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse sequences every level plays: the rules on their own
// (tests/regeln/RegelnTest.cpp) and the real window with Qt's events
// (tests/window/MausTest.cpp). Each must end as its row says at both.
//
// A sequence is "m x y" (a move), "pl x y" / "rl x y" (a press / release of
// the l(eft), r(ight) or m(iddle) button), separated by ';'. A move to where
// the pointer already is produces no event in a window, so the sequences
// move to a neighbouring pixel to mark an entry.

#include <array>

namespace ifeld::test {

struct TMausFolge {
    const char* name;
    const char* folge;
    const char* tabelle; // the placed entries: "Q300,200 Z500,300"
    const char* modus;
    int tag;         // the hover index afterwards
    bool fadenkreuz; // the cursor afterwards; it changes only with a move outside a drag
};

inline constexpr std::array<TMausFolge, 17> MausFolgen{{
    {"LeftPressPlacesASource", "m 300 200; pl 300 200; rl 300 200", "Q300,200", "mdQuelle", 0,
     false},
    {"RightPressPlacesATarget",
     "m 300 200; pl 300 200; rl 300 200; m 500 300; pr 500 300; rr 500 300", "Q300,200 Z500,300",
     "mdZiel", 0, false},
    {"HoverMarksTheEntry", "m 300 200; pl 300 200; rl 300 200; m 303 203", "Q300,200", "mdQuelle",
     1, true},
    {"HoverAtDistanceFiveMarksNothing", "m 300 200; pl 300 200; rl 300 200; m 303 204", "Q300,200",
     "mdQuelle", 0, false},
    {"DragAndRelease",
     "m 300 200; pl 300 200; rl 300 200; m 302 201; pl 302 201; m 350 220; m 400 250; rl 400 250",
     "Q400,250", "mdLosgelassen", 1, true},
    {"AReleaseAwayFromTheLastMoveTakesTheEntryThere",
     "m 300 200; pl 300 200; rl 300 200; m 302 201; pl 302 201; m 350 220; rl 400 250", "Q400,250",
     "mdLosgelassen", 1, true},
    {"AfterADragTheNextMoveMarksAgain",
     "m 300 200; pl 300 200; rl 300 200; m 302 201; pl 302 201; m 400 250; rl 400 250; m 420 251",
     "Q400,250", "mdLosgelassen", 0, false},
    {"DragReleasedOutsideTheField",
     "m 300 200; pl 300 200; rl 300 200; m 302 201; pl 302 201; m 100 50; m -30 -40; rl -30 -40",
     "Q-30,-40", "mdLosgelassen", 1, true},
    {"DragReleasedBeyondTheField",
     "m 300 200; pl 300 200; rl 300 200; m 302 201; pl 302 201; m 900 700; rl 2000 1500",
     "Q2000,1500", "mdLosgelassen", 1, true},
    {"RightPressOnAnEntryDeletesIt",
     "m 300 200; pl 300 200; rl 300 200; m 500 300; pr 500 300; rr 500 300; m 301 199; pr 301 "
     "199; rr 301 199",
     "Z500,300", "mdLoeschen", 0, false},
    {"RightPressDuringADragDeletesTheDraggedEntry",
     "m 300 200; pl 300 200; rl 300 200; m 302 201; pl 302 201; m 320 220; pr 320 220; rr 320 "
     "220; rl 320 220",
     "", "mdLoeschen", 0, false},
    {"MiddlePressOnlyErases",
     "m 300 200; pl 300 200; rl 300 200; m 302 201; pm 302 201; rm 302 201", "Q300,200", "mdQuelle",
     1, true},
    {"ReleaseWithoutADragOnlyErases", "m 300 200; pl 300 200; rl 300 200; rl 600 400", "Q300,200",
     "mdQuelle", 0, false},
    // The entry that moved into the deleted slot lies elsewhere: a second
    // press without a move finds nothing marked and places a target.
    {"SecondRightPressWithoutAMoveDeletesNothingElse",
     "m 300 200; pl 300 200; rl 300 200; m 500 300; pl 500 300; rl 500 300; m 300 200; pr 300 "
     "200; rr 300 200; pr 300 200; rr 300 200",
     "Q500,300 Z300,200", "mdZiel", 0, false},
    // The second press of a double click is an ordinary press.
    {"DoubleClickOnEmptyGroundPlacesTwoEntries",
     "m 300 200; pl 300 200; rl 300 200; pl 600 200; rl 600 200", "Q300,200 Q600,200", "mdQuelle",
     0, false},
    // Free entries rest at the origin: the pointer there marks one, a left
    // press drags it (nothing is drawn for it) and a right press deletes it.
    // After the deletion the next free entry rests there: still marked.
    {"AFreeEntryAtTheOriginIsDraggedUnseen", "m 3 2; m 2 2; pl 2 2; m 50 50; rl 60 60", "",
     "mdLosgelassen", 1, true},
    {"AFreeEntryAtTheOriginIsDeleted", "m 3 2; m 2 2; pr 2 2; rr 2 2", "", "mdLoeschen", 1, true},
}};

} // namespace ifeld::test
