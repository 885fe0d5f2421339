// SPDX-License-Identifier: GPL-3.0-or-later
// The ways in besides the hovering mouse: presses that no movement preceded,
// and the keyboard, all through the mouse rules.

#include "regeln/Eingabe.h"
#include "picture/TBildFlaeche.h"
#include "regeln/Regeln.h"

#include "support/TabellenText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ifeld {
namespace {

class EingabeTest : public ::testing::Test {
protected:
    void SetUp() override { Aktivierung(z); }

    // Keys by their names in Tasten, "S-" for Shift, separated by ' '.
    TAuftrag Tippen(const std::string& folge) {
        std::istringstream s(folge);
        TAuftrag a;
        for (std::string t; s >> t;) {
            const bool umschalt = t.starts_with("S-");
            if (umschalt) t.erase(0, 2);
            if (t == "Space") t = " ";
            const auto taste = TasteAus(t, umschalt);
            if (!taste) ADD_FAILURE() << "no key " << t;
            if (taste) a += Taste(z, form, *taste, umschalt);
        }
        return a;
    }
    std::string Tabelle() const { return test::TabellenText(z.Bilder); }
    TPoint Zeiger() {
        const TOrt o = Tastaturzeiger(z, form);
        return {o.X, o.Y};
    }

    TZustand z;
    TBildFlaeche form{640, 480, 16, 39};
};

struct Tastenfall {
    const char* name;
    const char* folge;
    const char* tabelle;
};

// The pointer starts at the canvas's centre (320, 240).
const Tastenfall Tastenfaelle[] = {
    {"ReturnPlacesASourceAtTheCentre", "Enter", "Q320,240"},
    {"SpaceDoesTheSame", "Space", "Q320,240"},
    {"ArrowsMoveTenPixelsShiftOne", "ArrowRight ArrowRight ArrowDown S-ArrowLeft Enter",
     "Q339,250"},
    {"ShiftReturnPlacesATarget", "Enter ArrowRight ArrowRight S-Enter", "Q320,240 Z340,240"},
    {"TheContextMenuKeyPlacesATarget", "ContextMenu", "Z320,240"},
    {"ReturnOnAnEntryPicksItUpTheArrowsCarryItReturnDrops",
     "Enter Enter ArrowRight ArrowRight ArrowUp Enter ArrowRight", "Q340,230"},
    {"ShiftReturnOnAnEntryDeletesIt", "Enter ArrowRight Enter S-Enter", "Q320,240"},
    {"DeleteRemovesTheEntryUnderThePointer", "Enter ArrowRight Enter ArrowLeft Delete", "Q330,240"},
    {"DeleteOnEmptyGroundPlacesNothing", "Enter ArrowRight ArrowRight Delete", "Q320,240"},
    {"ThePointerStaysOnTheCanvas",
     "ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft "
     "ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft "
     "ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft "
     "ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft ArrowLeft Enter",
     "Q0,240"},
};

class Tastenfolge : public EingabeTest, public ::testing::WithParamInterface<Tastenfall> {};

TEST_P(Tastenfolge, EndsWithTheTable) {
    Tippen(GetParam().folge);
    EXPECT_EQ(Tabelle(), GetParam().tabelle);
}

INSTANTIATE_TEST_SUITE_P(Tasten, Tastenfolge, ::testing::ValuesIn(Tastenfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EingabeTest, PageDownAndUpGoRoundThePlacedEntriesInSlotOrder) {
    Tippen("Enter ArrowRight ArrowRight ArrowRight S-Enter ArrowDown ArrowDown ArrowDown Enter");
    ASSERT_EQ(Tabelle(), "Q320,240 Z350,240 Q350,270");
    Tippen("PageDown");
    EXPECT_EQ(Zeiger(), (TPoint{320, 240}));
    EXPECT_EQ(z.Tag, 1);
    Tippen("PageDown");
    EXPECT_EQ(Zeiger(), (TPoint{350, 240}));
    Tippen("PageDown PageDown");
    EXPECT_EQ(Zeiger(), (TPoint{320, 240}));
    Tippen("PageUp");
    EXPECT_EQ(Zeiger(), (TPoint{350, 270}));
    EXPECT_EQ(z.Tag, 3);
}

TEST_F(EingabeTest, KeysDoNothingBeforeTheFirstActivation) {
    TZustand neu;
    EXPECT_FALSE(Taste(neu, form, tkEingabe, false).Praesentieren);
    EXPECT_FALSE(neu.Bilder.Angelegt());
}

// A touch, or a press where the mouse reported no movement, is preceded by
// one: the press acts on what lies under it.
TEST_F(EingabeTest, APressWithoutAMovementMarksWhatLiesUnderIt) {
    Druck(z, form, mbLeft, 300, 200);
    FormMouseUp(z, form, mbLeft, 300, 200);
    ASSERT_EQ(Tabelle(), "Q300,200");
    Druck(z, form, mbLeft, 302, 201);
    EXPECT_EQ(z.Modus, mdZiehen);
    Bewegung(z, form, 400, 250);
    FormMouseUp(z, form, mbLeft, 400, 250);
    EXPECT_EQ(Tabelle(), "Q400,250");
    // A right press there deletes it, with no movement in between.
    Druck(z, form, mbRight, 401, 251);
    EXPECT_EQ(Tabelle(), "");
}

// Where the last movement was, a press adds none: a second press without a
// movement still acts as the rules say (on what the first left marked).
TEST_F(EingabeTest, APressWhereTheLastMovementWasAddsNone) {
    Bewegung(z, form, 300, 200);
    Druck(z, form, mbLeft, 300, 200);
    FormMouseUp(z, form, mbLeft, 300, 200);
    Druck(z, form, mbLeft, 300, 200);
    FormMouseUp(z, form, mbLeft, 300, 200);
    EXPECT_EQ(Tabelle(), "Q300,200 Q300,200");
}

} // namespace
} // namespace ifeld
