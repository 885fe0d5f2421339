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
        const TOrt o = Tastenort(z, form.Canvas());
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

// Fingers, written as "r1:300,200" (contact 1 down there), "b1:x,y"
// (moved), "h1:x,y" (up there), "a1" (taken back), "l1" (held long),
// separated by ' '; the threshold is 10 canvas pixels, the reach none or
// 20.
struct Fingerfall {
    const char* name;
    const char* vorher; // the table before, placed by mouse clicks
    const char* folge;
    const char* tabelle;
    std::int32_t reichweite = 0;
};

const Fingerfall Fingerfaelle[] = {
    {"ATapPlacesASource", "", "r1:300,200 h1:300,200", "Q300,200"},
    {"ATapThatMovedLessThanTheThresholdClicksWhereItTouched", "",
     "r1:300,200 b1:309,200 h1:309,200", "Q300,200"},
    {"ALongPressPlacesATarget", "", "r1:300,200 l1 h1:300,200", "Z300,200"},
    {"ALongPressOnAnEntryDeletesIt", "Q300,200 Z400,200", "r1:302,201 l1 h1:302,201", "Z400,200"},
    {"ADragFromAnEntryMovesItToWhereTheFingerLeft", "Q300,200",
     "r1:301,200 b1:311,200 b1:350,250 h1:360,260", "Q360,260"},
    {"ADragFromEmptyGroundPlacesASourceWhereItTouched", "", "r1:300,200 b1:320,200 h1:330,200",
     "Q300,200"},
    {"AMoveAfterTheLongPressDragsNothing", "Q300,200", "r1:100,100 l1 b1:300,200 h1:300,200",
     "Q300,200 Z100,100"},
    {"TheLongPressComesTooLateAfterAMove", "", "r1:300,200 b1:320,200 l1 h1:320,200", "Q300,200"},
    {"ASecondFingerMeanwhileIsIgnored", "Q300,200",
     "r1:300,200 r2:500,300 b2:520,300 h2:520,300 b1:340,200 l2 h1:340,200", "Q340,200"},
    {"ACancelledDragEndsWhereItLastWas", "Q300,200", "r1:300,200 b1:320,200 b1:330,210 a1",
     "Q330,210"},
    {"ACancelledTapClicksNothing", "", "r1:300,200 a1", ""},
    {"AFingerAfterTheFirstIsFollowed", "", "r1:300,200 h1:300,200 r2:400,200 l2 h2:400,200",
     "Q300,200 Z400,200"},
};

class FingerTest : public EingabeTest, public ::testing::WithParamInterface<Fingerfall> {};

TEST_P(FingerTest, TheFingersActAsTheMouseWould) {
    const Fingerfall& f = GetParam();
    std::istringstream vorher(f.vorher);
    for (std::string e; vorher >> e;) {
        const std::int32_t x = std::stoi(e.substr(1)), y = std::stoi(e.substr(e.find(',') + 1));
        const TMouseButton k = e[0] == 'Q' ? mbLeft : mbRight;
        Druck(z, form, k, x, y);
        FormMouseUp(z, form, k, x, y);
    }
    ASSERT_EQ(Tabelle(), f.vorher);
    std::istringstream s(f.folge);
    for (std::string e; s >> e;) {
        const std::int32_t id = e[1] - '0';
        const auto komma = e.find(',');
        const std::int32_t x = e.size() > 2 ? std::stoi(e.substr(3)) : 0;
        const std::int32_t y = komma != std::string::npos ? std::stoi(e.substr(komma + 1)) : 0;
        switch (e[0]) {
        case 'r':
            FingerRunter(z, form, id, x, y, 10, f.reichweite);
            break;
        case 'b':
            FingerBewegung(z, form, id, x, y);
            break;
        case 'h':
            FingerHoch(z, form, id, x, y);
            break;
        case 'a':
            FingerAbbruch(z, form, id);
            break;
        case 'l':
            FingerLang(z, form, id);
            break;
        default:
            FAIL() << "no finger event " << e;
        }
    }
    EXPECT_EQ(Tabelle(), f.tabelle);
    // Every contact ended: the next finger is followed, and the mouse rules
    // are at rest, no entry held by a drag that never ended.
    EXPECT_FALSE(LangdruckZeichen(z));
    EXPECT_FALSE(FingerIstKontakt(z, 1));
    EXPECT_NE(z.Modus, mdZiehen);
}

INSTANTIATE_TEST_SUITE_P(Eingabe, FingerTest, ::testing::ValuesIn(Fingerfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// A finger within its reach of a placed entry takes it as if it had touched
// the entry's place.
const Fingerfall Reichweitefaelle[] = {
    {"ATapNearAnEntryPicksItUpAndDropsItWhereItIs", "Q300,200", "r1:314,200 h1:314,200", "Q300,200",
     20},
    {"ADragNearAnEntryMovesItKeepingTheOffset", "Q300,200", "r1:309,200 b1:329,200 h1:339,210",
     "Q330,210", 20},
    {"ALongPressNearAnEntryDeletesIt", "Q300,200 Z400,200", "r1:400,214 l1 h1:400,214", "Q300,200",
     20},
    {"TheNearestOfTwoIsTaken", "Q300,200 Q330,200", "r1:318,200 b1:338,200 h1:348,210",
     "Q300,200 Q360,210", 20},
    {"OfEqualsTheFirstInSlotOrder", "Q300,200 Q320,200", "r1:310,200 b1:330,200 h1:330,200",
     "Q320,200 Q320,200", 20},
    {"BeyondTheReachATapPlacesASource", "Q300,200", "r1:320,200 h1:320,200", "Q300,200 Q320,200",
     20},
    {"ACancelledDragNearAnEntryEndsWithTheOffset", "Q300,200",
     "r1:310,200 b1:330,200 b1:340,210 a1", "Q330,210", 20},
    {"WithoutAReachTheFingerMissesWhatTheMouseWould", "Q300,200", "r1:309,200 h1:309,200",
     "Q300,200 Q309,200"},
};
INSTANTIATE_TEST_SUITE_P(Reichweite, FingerTest, ::testing::ValuesIn(Reichweitefaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(EingabeTest, TheLongPressSignShowsOverTheEntryInReach) {
    Druck(z, form, mbRight, 300, 200);
    FormMouseUp(z, form, mbRight, 300, 200);
    FingerRunter(z, form, 1, 290, 212, 10, 20);
    EXPECT_EQ(LangdruckZeichen(z), (TOrt{300, 200, true}));
}

// The sign shows while a contact waits, where it touched, and goes when it
// moves far enough, is held long or ends.
TEST_F(EingabeTest, TheLongPressSignShowsWhileAContactWaits) {
    EXPECT_FALSE(LangdruckZeichen(z));
    FingerRunter(z, form, 4, 300, 200, 10);
    EXPECT_EQ(LangdruckZeichen(z), (TOrt{300, 200, true}));
    EXPECT_TRUE(FingerIstKontakt(z, 4));
    EXPECT_FALSE(FingerIstKontakt(z, 5));
    FingerBewegung(z, form, 4, 305, 205);
    EXPECT_TRUE(LangdruckZeichen(z));
    FingerLang(z, form, 4);
    EXPECT_FALSE(LangdruckZeichen(z));
    EXPECT_TRUE(FingerIstKontakt(z, 4));
    FingerHoch(z, form, 4, 305, 205);
    EXPECT_FALSE(FingerIstKontakt(z, 4));
}

} // namespace
} // namespace ifeld
