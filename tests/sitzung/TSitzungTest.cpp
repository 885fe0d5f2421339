// SPDX-License-Identifier: GPL-3.0-or-later
// The session: what it keeps between the rules and a screen (the scroll
// bar's position, the press on the memo, the keys by name, the scale, the
// announcements) and the view it gives.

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
    };
    std::vector<std::size_t> arten;
    for (const TEreignis& e : faelle) {
        const auto zahlen = Zahlen(e);
        EXPECT_EQ(zahlen.size(), EreignisArten[e.index()].Felder.size()) << Text(e);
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
    EXPECT_EQ(v.Tastenort, (TOrt{411, 300, true}));
    Klick(mbLeft, 100, 100);
    EXPECT_FALSE(s.Ansicht().Tastatur) << "the mouse took over";
}

TEST_F(SitzungTest, EscapeClosesTheMemoAndNothingElse) {
    s.Ereignis(TMenuBefehl{bfInfo});
    ASSERT_TRUE(s.Ansicht().MemoSichtbar);
    const TAuftrag a = s.Ereignis(TTastenDruck{"Escape", false});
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
        EXPECT_EQ(t.Pixel(), f.k);
        // The last blocks are cut at the field's edges.
        EXPECT_EQ(t.Canvas().Breite(), (1801 + f.k - 1) / f.k);
        EXPECT_EQ(t.Canvas().Hoehe(), (1199 + f.k - 1) / f.k);
        EXPECT_EQ(t.Geraetebreite(), 1801);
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
                  (TOrt{mx * f.k + (f.k - 1) / 2, my * f.k + (f.k - 1) / 2, true}));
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
    EXPECT_EQ(s.Ansicht().Langdruck, (TOrt{250, 150, true}));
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
    s.Ereignis(TTick{});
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

TEST_F(SitzungTest, AfterTheEndNothingIsTaken) {
    EXPECT_TRUE(s.Ereignis(TMenuBefehl{bfAufhoeren}).Schliessen);
    EXPECT_TRUE(s.Ansicht().Beendet);
    const TZustand vorher = s.Zustand();
    EXPECT_FALSE(s.Ereignis(TTick{}).Praesentieren);
    Klick(mbLeft, 300, 200);
    EXPECT_EQ(s.Zustand(), vorher);
}

} // namespace
