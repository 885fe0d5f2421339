// SPDX-License-Identifier: GPL-3.0-or-later
// The session: what it keeps between the rules and a screen (the scroll
// bar's position, the press on the memo, the keys by name, the scale, the
// focus, the message, the announcements), the answer that tells a front
// end all it does, and the view it gives. What every front end does alike
// is decided here: where the focus goes, one message at a time, when the
// program is set up.

#include "sitzung/TSitzung.h"
#include "sitzung/Ereignisse.h"
#include "support/TabellenText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace ifeld;

namespace {

class SitzungTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.Ereignis(TGroesse{800, 600, 800, 628, 1});
        s.Ereignis(TSteuerelemente{{30, 10, 543, 30}, {69, 69, 454, 415}});
        s.Ereignis(TAktivierung{});
    }
    std::string Tabelle() const { return test::TabellenText(s.Zustand().Bilder); }
    void Klick(TMouseButton k, std::int32_t x, std::int32_t y) {
        s.Ereignis(TMausRunter{k, x, y});
        s.Ereignis(TMausHoch{k, x, y});
    }

    TSitzung s;
};

TEST(Ereignisse, EveryKindGoesThroughItsNumbersAndBack) {
    const TEreignis faelle[] = {
        TMausBewegung{-5, 7},
        TMausRunter{mbRight, 300, 200},
        TMausHoch{mbMiddle, 1, 2},
        TFingerRunter{3, 40, 50},
        TFingerBewegung{3, 41, 51},
        TFingerHoch{3, 42, 52},
        TFingerAbbruch{9},
        TFingerLang{9},
        TTastenDruck{"Enter", true},
        TTastenDruck{"Escape", false},
        TMenuBefehl{bfGitAus},
        TScroll{saSchieber, 700},
        TMemoRunter{mbLeft},
        TMemoHoch{mbRight, true},
        TTick{},
        TGroesse{640, 480, 660, 520, 1.5},
        TSteuerelemente{{1, 2, 3, 4}, {5, 6, 7, 8}},
        TAktivierung{},
        TFokus{fzMemoInfo, true},
        TMeldungZu{},
        TMausWeg{},
        TTonAn{},
        TTonFehlt{},
    };
    std::vector<std::size_t> arten;
    for (const TEreignis& e : faelle) {
        const auto zahlen = Zahlen(e);
        EXPECT_EQ(zahlen.size(), EreignisArten[e.index()].Zahlen.size()) << Text(e);
        EXPECT_EQ(EreignisAus(static_cast<std::int32_t>(e.index()), zahlen), e) << Text(e);
        EXPECT_EQ(EreignisNummer(EreignisArten[e.index()].Name), static_cast<int>(e.index()));
        arten.push_back(e.index());
    }
    std::sort(arten.begin(), arten.end());
    arten.erase(std::unique(arten.begin(), arten.end()), arten.end());
    EXPECT_EQ(arten.size(), EreignisArten.size()) << "every kind";
    EXPECT_EQ(Text(TMausRunter{mbRight, 300, 200}), "runter 2 300 200");
}

TEST(Ereignisse, UnknownKindsKeysCommandsAndActionsMakeNone) {
    const std::int32_t viele = std::numeric_limits<std::int32_t>::max();
    const auto nummer = [](std::string_view n) { return *EreignisNummer(n); };
    EXPECT_FALSE(EreignisAus(-1, {}));
    EXPECT_FALSE(EreignisAus(static_cast<std::int32_t>(EreignisArten.size()), {}));
    EXPECT_FALSE(EreignisAus(nummer("taste"), std::vector<std::int32_t>{viele, 0}));
    EXPECT_FALSE(EreignisAus(nummer("taste"), std::vector<std::int32_t>{-1, 0}));
    EXPECT_FALSE(EreignisAus(nummer("befehl"), std::vector<std::int32_t>{99}));
    EXPECT_FALSE(EreignisAus(nummer("scroll"), std::vector<std::int32_t>{8, 0}));
    EXPECT_FALSE(EreignisAus(nummer("fokus"), std::vector<std::int32_t>{4, 0}));
    EXPECT_FALSE(EreignisAus(nummer("fokus"), std::vector<std::int32_t>{-1, 0}));
    EXPECT_FALSE(EreignisNummer("finger_runter"));
    // Missing numbers count 0.
    EXPECT_EQ(EreignisAus(nummer("bewegung"), {}), (TEreignis{TMausBewegung{0, 0}}));
}

TEST_F(SitzungTest, KeysGoByNameAndShift) {
    s.Ereignis(TTastenDruck{"Enter", false});
    EXPECT_EQ(Tabelle(), "Q400,300");
    s.Ereignis(TTastenDruck{"ArrowRight", false});
    s.Ereignis(TTastenDruck{"ArrowRight", true});
    s.Ereignis(TTastenDruck{"Enter", true});
    EXPECT_EQ(Tabelle(), "Q400,300 Z411,300");
    s.Ereignis(TTastenDruck{"F5", false});
    EXPECT_EQ(Tabelle(), "Q400,300 Z411,300");
    const TAnsicht v = s.Ansicht();
    EXPECT_TRUE(v.Tastatur);
    EXPECT_EQ(v.Tastenort, (TGeraetepunkt{411, 300}));
    Klick(mbLeft, 100, 100);
    EXPECT_FALSE(s.Ansicht().Tastatur) << "the mouse took over";
}

TEST_F(SitzungTest, EscapeClosesTheMemoAndNothingElse) {
    s.Ereignis(TMenuBefehl{bfInfo});
    ASSERT_TRUE(s.Ansicht().MemoSichtbar);
    const TAntwort a = s.Ereignis(TTastenDruck{"Escape", false});
    EXPECT_EQ(a.MemoInfo, false);
    EXPECT_FALSE(s.Ansicht().MemoSichtbar);
    const TZustand vorher = s.Zustand();
    EXPECT_FALSE(s.Ereignis(TTastenDruck{"Escape", false}).MemoInfo);
    EXPECT_EQ(s.Zustand(), vorher);
}

TEST_F(SitzungTest, TheMemoIsClickedByTheLeftButtonPressedAndReleasedOnIt) {
    s.Ereignis(TMenuBefehl{bfInfo});
    s.Ereignis(TMemoRunter{mbRight});
    s.Ereignis(TMemoHoch{mbLeft, true});
    EXPECT_TRUE(s.Ansicht().MemoSichtbar) << "pressed by the right button";
    s.Ereignis(TMemoRunter{mbLeft});
    s.Ereignis(TMemoHoch{mbLeft, false});
    EXPECT_TRUE(s.Ansicht().MemoSichtbar) << "released off it";
    s.Ereignis(TMemoHoch{mbLeft, true});
    EXPECT_TRUE(s.Ansicht().MemoSichtbar) << "the press was used up";
    s.Ereignis(TMemoRunter{mbLeft});
    s.Ereignis(TTastenDruck{"Escape", false});
    s.Ereignis(TMenuBefehl{bfInfo});
    s.Ereignis(TMemoHoch{mbLeft, true});
    EXPECT_TRUE(s.Ansicht().MemoSichtbar) << "a press from before it went";
    s.Ereignis(TMemoRunter{mbLeft});
    s.Ereignis(TMemoHoch{mbLeft, true});
    EXPECT_FALSE(s.Ansicht().MemoSichtbar);
}

TEST_F(SitzungTest, TheScrollBarMovesFromItsOwnPositionWithinItsRange) {
    s.Ereignis(TMenuBefehl{bfAnhalten});
    const struct {
        TScroll aktion;
        std::int32_t position;
    } faelle[] = {
        {{saZeileZurueck, 0}, 100}, {{saZeileVor, 0}, 101},   {{saSeiteVor, 0}, 201},
        {{saEnde, 0}, 1000},        {{saSeiteVor, 0}, 1000},  {{saSchieber, 437}, 437},
        {{saFertig, 999}, 437},     {{saSchieber, -50}, 100}, {{saAnfang, 0}, 100},
    };
    for (const auto& f : faelle) {
        s.Ereignis(f.aktion);
        EXPECT_EQ(s.Ansicht().ScrBarPosition, f.position);
        EXPECT_EQ(s.Zustand().Lambda, f.position);
    }
    // A restart sets Lambda back, the bar keeps its place.
    s.Ereignis(TScroll{saSchieber, 600});
    s.Ereignis(TMenuBefehl{bfNeu});
    EXPECT_EQ(s.Zustand().Lambda, 100);
    EXPECT_EQ(s.Ansicht().ScrBarPosition, 600);
}

// A field pixel is k × k device pixels, k the ratio's whole part: the field
// keeps its design size, the pointer lands in the field pixel under it, the
// view's places are the middles of their blocks.
TEST_F(SitzungTest, AFieldPixelIsABlockOfTheRatiosWholePartSquared) {
    struct Fall {
        double verhaeltnis;
        std::int32_t k;
    };
    for (const Fall f : {Fall{1, 1}, Fall{1.25, 1}, Fall{1.75, 1}, Fall{2, 2}, Fall{2.5, 2},
                         Fall{3, 3}, Fall{0.5, 1}}) {
        SCOPED_TRACE(f.verhaeltnis);
        TSitzung t;
        t.Ereignis(TGroesse{1801, 1199, 1801, 1255, f.verhaeltnis});
        t.Ereignis(TAktivierung{});
        EXPECT_EQ(t.Bild().Seite, f.k);
        // The last blocks are cut at the field's edges.
        EXPECT_EQ(t.Canvas().Breite(), (1801 + f.k - 1) / f.k);
        EXPECT_EQ(t.Canvas().Hoehe(), (1199 + f.k - 1) / f.k);
        EXPECT_EQ(t.Bild().Breite, 1801);
        // Every device pixel of a block lands in its field pixel.
        std::string erwartet;
        for (std::int32_t d = 0; d < f.k; ++d) {
            const std::int32_t x = (300 + 20 * d) * f.k + d, y = 200 * f.k + (f.k - 1 - d);
            t.Ereignis(TMausRunter{mbLeft, x, y});
            t.Ereignis(TMausHoch{mbLeft, x, y});
            erwartet += (d ? " Q" : "Q") + std::to_string(300 + 20 * d) + ",200";
        }
        EXPECT_EQ(test::TabellenText(t.Zustand().Bilder), erwartet);
        // The keyboard starts in the field's middle.
        const std::int32_t mx = t.Canvas().Breite() / 2, my = t.Canvas().Hoehe() / 2;
        EXPECT_EQ(t.Ansicht().Tastenort,
                  (TGeraetepunkt{mx * f.k + (f.k - 1) / 2, my * f.k + (f.k - 1) / 2}));
    }
}

// Zoom, or another screen: a new ratio is a new size, and nothing placed
// is lost.
TEST_F(SitzungTest, ANewRatioKeepsWhatWasPlaced) {
    Klick(mbLeft, 300, 200);
    Klick(mbRight, 500, 400);
    s.Ereignis(TGroesse{800, 600, 800, 628, 2});
    EXPECT_EQ(s.Canvas().Breite(), 400);
    EXPECT_EQ(Tabelle(), "Q300,200 Z500,400");
    s.Ereignis(TTick{});
    s.Ereignis(TGroesse{800, 600, 800, 628, 1.5});
    EXPECT_EQ(s.Canvas().Breite(), 800);
    EXPECT_EQ(Tabelle(), "Q300,200 Z500,400");
}

TEST_F(SitzungTest, PositionsLeftOfOrAboveTheFieldRoundDown) {
    s.Ereignis(TGroesse{800, 600, 800, 628, 2});
    Klick(mbLeft, 40, 40);
    s.Ereignis(TMausBewegung{41, 41});
    s.Ereignis(TMausRunter{mbLeft, 41, 41});
    s.Ereignis(TMausBewegung{-1, -3});
    s.Ereignis(TMausHoch{mbLeft, -1, -3});
    EXPECT_EQ(Tabelle(), "Q-1,-2");
}

TEST_F(SitzungTest, TheControlsCoverEveryFieldPixelTheyTouch) {
    s.Ereignis(TGroesse{800, 600, 800, 628, 2});
    s.Ereignis(TSteuerelemente{{61, 21, 1085, 61}, {139, 139, 907, 829}});
    EXPECT_EQ(s.Zustand().ScrBarLambda.Rechteck, (TRect{30, 10, 543, 31}));
    EXPECT_EQ(s.Zustand().MemoInfo.Rechteck, (TRect{69, 69, 454, 415}));
}

TEST_F(SitzungTest, AFingersDragThresholdIsInLogicalPixels) {
    // At 2.5 a field pixel is 2 device pixels, a logical one 2.5: the
    // threshold of 10 logical pixels is 12.5 field pixels, 25 device ones.
    s.Ereignis(TGroesse{800, 600, 800, 628, 2.5});
    Klick(mbLeft, 300, 200);
    s.Ereignis(TFingerRunter{1, 300, 200});
    s.Ereignis(TFingerBewegung{1, 322, 200});
    EXPECT_EQ(s.Zustand().Modus, mdQuelle) << "11 field pixels are 8.8 logical ones";
    s.Ereignis(TFingerBewegung{1, 326, 200});
    EXPECT_EQ(s.Zustand().Modus, mdZiehen);
    s.Ereignis(TFingerHoch{1, 330, 210});
    EXPECT_EQ(Tabelle(), "Q165,105");
}

TEST_F(SitzungTest, AFingersReachIsInLogicalPixelsAndAPenHasNone) {
    s.Ereignis(TGroesse{800, 600, 800, 628, 2.5});
    Klick(mbLeft, 300, 200);
    // 48 device pixels (24 field pixels) off: within 20 logical ones at 2.5.
    s.Ereignis(TFingerRunter{1, 348, 200});
    s.Ereignis(TFingerHoch{1, 348, 200});
    EXPECT_EQ(Tabelle(), "Q150,100");
    s.Ereignis(TFingerRunter{2, 348, 200, true});
    s.Ereignis(TFingerHoch{2, 348, 200});
    EXPECT_EQ(Tabelle(), "Q150,100 Q174,100") << "a pen hits as the mouse does";
}

TEST_F(SitzungTest, TheLongPressSignShowsWhereAFingerWaits) {
    s.Ereignis(TFingerRunter{7, 250, 150});
    EXPECT_EQ(s.Ansicht().Langdruck, (TGeraetepunkt{250, 150}));
    s.Ereignis(TFingerLang{7});
    EXPECT_FALSE(s.Ansicht().Langdruck);
    s.Ereignis(TFingerHoch{7, 250, 150});
    EXPECT_EQ(Tabelle(), "Z250,150");
}

TEST_F(SitzungTest, TheCheckMarksFollowTheState) {
    const auto haken = [this](TBefehl b) { return s.Ansicht().Haken[static_cast<std::size_t>(b)]; };
    EXPECT_EQ(haken(bfWeiter), true);
    EXPECT_EQ(haken(bfAnhalten), false);
    EXPECT_EQ(haken(bfGitEin), true);
    EXPECT_EQ(haken(bfGitAus), false);
    EXPECT_FALSE(haken(bfNeu)) << "no choice";
    EXPECT_FALSE(haken(bfInfo));
    s.Ereignis(TMenuBefehl{bfAnhalten});
    s.Ereignis(TMenuBefehl{bfGitAus});
    EXPECT_EQ(haken(bfAnhalten), true);
    EXPECT_EQ(haken(bfWeiter), false);
    EXPECT_EQ(haken(bfGitAus), true);
    // "Neu starten" from the pause runs again though the bar still shows.
    s.Ereignis(TMenuBefehl{bfNeu});
    EXPECT_EQ(haken(bfWeiter), true);
    EXPECT_TRUE(s.Ansicht().ScrBarSichtbar);
}

TEST_F(SitzungTest, AChangeIsAnnouncedOnceWithANewNumber) {
    const std::uint32_t anfang = s.Ansicht().AnsageNummer;
    s.Ereignis(TMausRunter{mbLeft, 300, 200});
    TAnsicht v = s.Ansicht();
    EXPECT_EQ(v.AnsageNummer, anfang + 1);
    EXPECT_EQ(v.Ansage.rfind("Quelle gesetzt. 1 Quelle, ", 0), 0u) << v.Ansage;
    EXPECT_EQ(v.Vorlesen().rfind(v.Ansage + ". ", 0), 0u) << v.Vorlesen();
    // A tick, then an event that tells nothing and makes the view anew.
    s.Ereignis(TTick{});
    s.Ereignis(TSteuerelemente{{30, 10, 543, 30}, {69, 69, 454, 415}});
    EXPECT_EQ(s.Ansicht().Vorlesen(), v.Vorlesen()) << "a tick keeps the announcement";
    EXPECT_EQ(v.Beschreibung().rfind("1 Quelle, ", 0), 0u) << "the plain description";
    s.Ereignis(TMausHoch{mbLeft, 300, 200});
    v = s.Ansicht();
    EXPECT_EQ(v.AnsageNummer, anfang + 1);
    EXPECT_EQ(v.Vorlesen(), v.Beschreibung()) << "the announcement is no longer fresh";
    // The same change again is a new announcement.
    Klick(mbRight, 300, 200);
    Klick(mbLeft, 300, 200);
    EXPECT_EQ(s.Ansicht().AnsageNummer, anfang + 3);
}

TEST_F(SitzungTest, FarOffPositionsAndSizesAreHeldInRange) {
    Klick(mbLeft, 300, 200);
    s.Ereignis(TMausBewegung{300, 200});
    s.Ereignis(TMausRunter{mbLeft, 300, 200});
    s.Ereignis(TMausBewegung{std::numeric_limits<std::int32_t>::max(),
                             std::numeric_limits<std::int32_t>::min()});
    s.Ereignis(TMausHoch{mbLeft, std::numeric_limits<std::int32_t>::max(),
                         std::numeric_limits<std::int32_t>::min()});
    EXPECT_EQ(Tabelle(), "Q32767,-32768");
    s.Ereignis(TGroesse{100000, -5, 7, 7, std::numeric_limits<double>::quiet_NaN()});
    EXPECT_EQ(s.Canvas().Breite(), TSitzung::MaxSeite);
    EXPECT_EQ(s.Canvas().Hoehe(), 0);
    EXPECT_EQ(s.Width(), TSitzung::MaxSeite);
    EXPECT_EQ(s.Height(), 7);
}

// The first activation sets the program up and brings the focus to the
// field; any later one (a window manager's, after the window's own at its
// showing) tells nothing, and leaves a fresh announcement fresh.
TEST(Sitzung, TheFirstActivationSetsUpAndFocusesTheFieldTheOthersTellNothing) {
    TSitzung s;
    s.Ereignis(TGroesse{800, 600, 800, 628, 1});
    const TAntwort erste = s.Ereignis(TAktivierung{});
    EXPECT_TRUE(erste.Aktiviert);
    EXPECT_EQ(erste.Fokus, fzFeld);
    EXPECT_EQ(erste.Timer, true);
    EXPECT_TRUE(s.Zustand().Initialisiert);
    s.Ereignis(TMenuBefehl{bfAnhalten});
    const TAnsicht vorher = s.Ansicht();
    ASSERT_TRUE(vorher.AnsageFrisch);
    const TAntwort zweite = s.Ereignis(TAktivierung{});
    EXPECT_FALSE(zweite.Aktiviert);
    EXPECT_FALSE(zweite.Fokus);
    EXPECT_FALSE(zweite.Timer);
    EXPECT_FALSE(zweite.Ansicht);
    EXPECT_EQ(s.Ansicht(), vorher);
}

// A control takes the focus as it shows and gives it back to the field as
// it goes, if it has it then; the keyboard's mark shows while the keyboard
// works the field and the field has the focus, which Tab brought.
TEST_F(SitzungTest, TheFocusGoesToAControlThatShowsAndBackWhenItGoes) {
    EXPECT_EQ(s.Ereignis(TMenuBefehl{bfAnhalten}).Fokus, fzScrBarLambda);
    s.Ereignis(TFokus{fzScrBarLambda, false});
    EXPECT_EQ(s.Ereignis(TMenuBefehl{bfInfo}).Fokus, fzMemoInfo);
    s.Ereignis(TFokus{fzMemoInfo, false});
    EXPECT_EQ(s.Ereignis(TTastenDruck{"Escape", false}).Fokus, fzFeld) << "the memo had it";
    s.Ereignis(TFokus{fzFeld, false});
    EXPECT_FALSE(s.Ereignis(TMenuBefehl{bfWeiter}).Fokus) << "the bar did not have it";
    s.Ereignis(TMenuBefehl{bfInfo});
    s.Ereignis(TFokus{fzAnderswo, false});
    EXPECT_FALSE(s.Ereignis(TTastenDruck{"Escape", false}).Fokus) << "the focus is elsewhere";

    EXPECT_FALSE(s.Ansicht().Tastatur) << "the keyboard has not worked the field";
    s.Ereignis(TFokus{fzFeld, true});
    EXPECT_TRUE(s.Ansicht().Tastatur) << "Tab brought the focus";
    s.Ereignis(TFokus{fzScrBarLambda, false});
    EXPECT_FALSE(s.Ansicht().Tastatur) << "the field lost the focus";
    s.Ereignis(TFokus{fzFeld, false});
    EXPECT_TRUE(s.Ansicht().Tastatur) << "the keyboard still works it";
}

// Every full-table press shows its message, one at a time: one made while
// another shows waits until that one closes.
TEST_F(SitzungTest, FullTableMessagesShowOneAfterAnother) {
    for (int i = 0; i < MaxZeiger; ++i)
        Klick(mbLeft, 10 + (i % 20) * 30, 10 + (i / 20) * 30);
    EXPECT_TRUE(s.Ereignis(TMausRunter{mbLeft, 700, 500}).Meldung);
    EXPECT_FALSE(s.Ereignis(TMausRunter{mbRight, 700, 500}).Meldung) << "one shows already";
    EXPECT_FALSE(s.Ereignis(TFingerLang{1}).Meldung) << "no finger waits: nothing";
    EXPECT_TRUE(s.Ereignis(TMeldungZu{}).Meldung) << "the one that waited";
    EXPECT_FALSE(s.Ereignis(TMeldungZu{}).Meldung);
    EXPECT_FALSE(s.Ereignis(TMeldungZu{}).Meldung) << "none shows: nothing to close";
    EXPECT_TRUE(s.Ereignis(TMausRunter{mbLeft, 700, 500}).Meldung);
}

// The long press's clock starts when a finger begins to wait and stops
// when it no longer does: it moved, ended, or was held long.
TEST_F(SitzungTest, TheAnswerStartsAndStopsTheLongPressClock) {
    const TAntwort runter = s.Ereignis(TFingerRunter{7, 250, 150});
    EXPECT_EQ(runter.LangdruckStart, 7);
    EXPECT_FALSE(s.Ereignis(TFingerRunter{8, 300, 150}).LangdruckStart) << "one finger at a time";
    EXPECT_TRUE(s.Ereignis(TFingerLang{7}).LangdruckEnde);
    EXPECT_FALSE(s.Ereignis(TFingerHoch{7, 250, 150}).LangdruckEnde);
    EXPECT_EQ(s.Ereignis(TFingerRunter{9, 400, 150}).LangdruckStart, 9);
    EXPECT_TRUE(s.Ereignis(TFingerBewegung{9, 450, 150}).LangdruckEnde) << "a drag";
    s.Ereignis(TFingerHoch{9, 450, 150});
    EXPECT_EQ(s.Ereignis(TFingerRunter{3, 100, 100}).LangdruckStart, 3);
    EXPECT_TRUE(s.Ereignis(TFingerAbbruch{3}).LangdruckEnde);
}

// A new size, ratio or field pixel is a new image, told with the answer;
// the same size again, or the frame alone, is none.
TEST_F(SitzungTest, ANewImageIsToldWithItsSizeRatioAndFieldPixel) {
    const TAntwort a = s.Ereignis(TGroesse{1601, 1200, 1601, 1260, 2.5});
    ASSERT_TRUE(a.Bild);
    EXPECT_EQ(*a.Bild, (TBild{1601, 1200, 2.5, 2}));
    EXPECT_EQ(s.Bild(), *a.Bild);
    EXPECT_FALSE(s.Ereignis(TGroesse{1601, 1200, 1601, 1260, 2.5}).Bild);
    const std::uint32_t* pixel = s.Canvas().Daten();
    EXPECT_FALSE(s.Ereignis(TGroesse{1601, 1200, 1621, 1300, 2.5}).Bild) << "the frame alone";
    EXPECT_EQ(s.Canvas().Daten(), pixel) << "the canvas stays where it is";
    EXPECT_EQ(s.Width(), 811);
    EXPECT_TRUE(s.Ereignis(TGroesse{1601, 1200, 1621, 1300, 3}).Bild);
    EXPECT_EQ(s.Canvas().Breite(), 534);
}

// The view's number moves exactly when an event changed the view: the
// front ends fetch and show it only then.
TEST_F(SitzungTest, TheViewsNumberMovesWhenTheViewChanged) {
    const std::uint32_t anfang = s.AnsichtNummer();
    EXPECT_FALSE(s.Ereignis(TTick{}).Ansicht);
    EXPECT_FALSE(s.Ereignis(TMausBewegung{300, 200}).Ansicht);
    EXPECT_EQ(s.AnsichtNummer(), anfang);
    EXPECT_TRUE(s.Ereignis(TMausRunter{mbLeft, 300, 200}).Ansicht);
    EXPECT_EQ(s.AnsichtNummer(), anfang + 1);
    EXPECT_TRUE(s.Ereignis(TMausHoch{mbLeft, 300, 200}).Ansicht) << "the announcement went stale";
    EXPECT_TRUE(s.Ereignis(TMausBewegung{301, 201}).Ansicht) << "the crosshair";
    EXPECT_FALSE(s.Ereignis(TTick{}).Ansicht);
    EXPECT_EQ(s.AnsichtNummer(), anfang + 3);
}

TEST_F(SitzungTest, AfterTheEndNothingIsTaken) {
    EXPECT_TRUE(s.Ereignis(TMenuBefehl{bfAufhoeren}).Schliessen);
    EXPECT_TRUE(s.Ansicht().Beendet);
    const TZustand vorher = s.Zustand();
    EXPECT_FALSE(s.Ereignis(TTick{}).Praesentieren);
    Klick(mbLeft, 300, 200);
    EXPECT_EQ(s.Zustand(), vorher);
}

} // namespace
