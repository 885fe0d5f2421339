// SPDX-License-Identifier: GPL-3.0-or-later
// The program's rules without any front end: the mouse table, the menu
// commands, the wavelength, the controls, and what each call asks of the
// front end.

#include "regeln/Regeln.h"
#include "picture/TBildFlaeche.h"
#include "picture/Zeichnen.h"
#include "regeln/Bedienung.h"
#include "regeln/Texte.h"
#include "support/AsciiBild.h"
#include "support/MausFolgen.h"

#include "support/TabellenText.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ifeld {
namespace {

// A field of 640 x 480 canvas pixels in a window with a 16 x 39 frame,
// initialised as at the first activation.
class RegelnTest : public ::testing::Test {
protected:
    void SetUp() override {
        const TAuftrag a = Aktivierung(z);
        ASSERT_EQ(a.Timer, true);
        SteuerelementeAnordnen(z, form, {30, 10, 543, 30}, {69, 69, 454, 415});
    }

    // Runs "m x y" (move), "pl x y" / "rl x y" (press / release of the l(eft),
    // r(ight) or m(iddle) button), separated by ';'. Returns the last answer.
    TAuftrag Abspielen(const std::string& folge) {
        std::istringstream s(folge);
        std::string schritt;
        TAuftrag a;
        while (std::getline(s, schritt, ';')) {
            std::istringstream t(schritt);
            std::string was;
            std::int32_t x = 0, y = 0;
            t >> was >> x >> y;
            if (was == "m") {
                a = FormMouseMove(z, form, x, y);
            } else {
                const TMouseButton b = was[1] == 'l' ? mbLeft : was[1] == 'r' ? mbRight : mbMiddle;
                a = was[0] == 'p' ? FormMouseDown(z, form, b, x, y) : FormMouseUp(z, form, b, x, y);
            }
            if (a.Cursor) cursor = *a.Cursor;
        }
        return a;
    }
    // The placed entries: "Q300,200 Z500,300".
    std::string Tabelle() const { return test::TabellenText(z.Bilder); }
    TColor Farbe(std::int32_t x, std::int32_t y) { return form.Canvas().FarbeBei(x, y); }

    TZustand z;
    TCursor cursor = crArrow; // the last one a rule asked for
    TBildFlaeche form{640, 480, 16, 39};
};

const char* Name(TModus m) {
    static constexpr const char* namen[] = {"mdQuelle", "mdZiel", "mdLoeschen", "mdZiehen",
                                            "mdLosgelassen"};
    return namen[static_cast<int>(m)];
}

class MausTabelle : public RegelnTest, public ::testing::WithParamInterface<test::TMausFolge> {};

TEST_P(MausTabelle, EndsInTheStateTheTableGives) {
    const test::TMausFolge& f = GetParam();
    Abspielen(f.folge);
    EXPECT_EQ(Tabelle(), f.tabelle);
    EXPECT_STREQ(Name(z.Modus), f.modus);
    EXPECT_EQ(z.Tag, f.tag);
    EXPECT_EQ(cursor == crCross, f.fadenkreuz);
    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        EXPECT_EQ(z.Bilder[k].Radius, 5);
}

INSTANTIATE_TEST_SUITE_P(Folgen, MausTabelle, ::testing::ValuesIn(test::MausFolgen),
                         [](const auto& info) { return std::string(info.param.name); });

// The state is a plain value: a copy goes its own way, and the same rules on
// two equal states leave them equal, whichever canvas they draw on.
TEST_F(RegelnTest, ACopiedStateAnswersTheSameRulesAlikeAndAlone) {
    Abspielen("m 300 200; pl 300 200; rl 300 200; m 500 300; pr 500 300; rr 500 300");
    TimerAlfaZaehlerTimer(z, form);
    TZustand kopie = z;
    ASSERT_EQ(kopie, z);
    TBildFlaeche andere{640, 480, 16, 39};
    for (TZustand* s : {&z, &kopie}) {
        TBildFlaeche& f = s == &z ? form : andere;
        FormMouseMove(*s, f, 302, 201);
        FormMouseDown(*s, f, mbLeft, 302, 201);
        FormMouseMove(*s, f, 420, 260);
        FormMouseUp(*s, f, mbLeft, 420, 260);
        TimerAlfaZaehlerTimer(*s, f);
        ScrBarLambdaScroll(*s, f, 250);
    }
    EXPECT_EQ(kopie, z);
    EXPECT_EQ(kopie.Bilder[1].Ort, (TPoint{420, 260}));
    EXPECT_EQ(kopie.Lambda, 250);

    // Each copy alone: what one rule changes leaves the other as it was.
    const TZustand vorher = kopie;
    FormMouseMove(z, form, 501, 301);
    FormMouseDown(z, form, mbRight, 501, 301);
    EXPECT_EQ(kopie, vorher);
    EXPECT_NE(z, vorher);
    EXPECT_FALSE(IstGesetzt(z.Bilder[2]));
    EXPECT_TRUE(IstGesetzt(kopie.Bilder[2]));
}

TEST_F(RegelnTest, PressesAndMovesRecordWhereThePointerOrTheMarkedEntryIs) {
    Abspielen("m 300 200; pl 300 200; rl 300 200");
    EXPECT_EQ(z.AktIndex, 1);
    EXPECT_EQ(z.MausX, 300);
    Abspielen("m 302 203; pl 302 203");
    // A press on an entry takes the entry's position, not the pointer's.
    EXPECT_EQ(z.AktIndex, 1);
    EXPECT_EQ(z.MausX, 300);
    EXPECT_EQ(z.MausY, 200);
    Abspielen("m 410 260");
    EXPECT_EQ(z.MausX, 410);
    EXPECT_EQ(z.MausY, 260);
}

TEST_F(RegelnTest, CursorFollowsTheMarkAndPressesAskToPresent) {
    EXPECT_EQ(Abspielen("m 300 200").Cursor, crArrow);
    const TAuftrag druck = Abspielen("pl 300 200");
    EXPECT_TRUE(druck.Praesentieren);
    EXPECT_FALSE(druck.Meldung);
    EXPECT_FALSE(druck.Cursor.has_value());
    EXPECT_TRUE(Abspielen("rl 300 200").Praesentieren);
    EXPECT_EQ(Abspielen("m 301 201").Cursor, crCross);
    // After a deletion the mark is what lies under the pointer now.
    EXPECT_EQ(Abspielen("pr 301 201").Cursor, crArrow);
    // A drag asks for no cursor; its moves erase and ask to present.
    Abspielen("rr 301 201; pl 100 100; rl 100 100; m 101 100; pl 101 100");
    const TAuftrag zug = Abspielen("m 150 150");
    EXPECT_TRUE(zug.Praesentieren);
    EXPECT_FALSE(zug.Cursor.has_value());
}

TEST_F(RegelnTest, PressesOnlyEraseTheNextTickDraws) {
    TimerAlfaZaehlerTimer(z, form);
    Abspielen("m 300 200; pl 300 200");
    EXPECT_EQ(Farbe(300, 200), clWhite);
    TimerAlfaZaehlerTimer(z, form);
    EXPECT_EQ(Farbe(300, 200), clRed);
    // A drag erases the entry at once; the next tick draws it at its new place.
    Abspielen("rl 300 200; m 301 201; pl 301 201; m 350 260");
    EXPECT_EQ(Farbe(300, 200), clWhite);
    EXPECT_EQ(Farbe(350, 260), clWhite);
    TimerAlfaZaehlerTimer(z, form);
    EXPECT_EQ(Farbe(350, 260), clRed);
}

TEST_F(RegelnTest, AFullTableAsksForTheMessageAndChangesNothing) {
    for (std::int32_t i = 0; i < MaxZeiger; ++i)
        Abspielen("m " + std::to_string(20 + (i % 20) * 25) + " " +
                  std::to_string(40 + (i / 20) * 60) +
                  (i % 2 ? "; pl 0 0; rl 0 0" : "; pr 0 0; rr 0 0"));
    ASSERT_EQ(z.Bilder.FreierPlatz(), -1);
    const std::string vorher = Tabelle();
    Abspielen("m 590 390");
    const TAuftrag a = Abspielen("pl 590 390");
    EXPECT_TRUE(a.Meldung);
    EXPECT_TRUE(a.Praesentieren);
    EXPECT_EQ(z.AktIndex, -1);
    EXPECT_STREQ(Name(z.Modus), "mdQuelle");
    EXPECT_EQ(Tabelle(), vorher);
    EXPECT_FALSE(Abspielen("rl 590 390").Meldung);
    EXPECT_EQ(KapazitaetsText(), "nicht mehr als 100 Zeiger!");
}

TEST(RegelnVorDemStart, TheMouseChangesNothingAndNothingIsDrawn) {
    const auto z = std::make_unique<TZustand>();
    TBildFlaeche form(100, 80);
    for (const TAuftrag& a :
         {FormMouseMove(*z, form, 2, 2), FormMouseDown(*z, form, mbLeft, 2, 2),
          FormMouseUp(*z, form, mbLeft, 2, 2), FormMouseDown(*z, form, mbRight, 50, 50)}) {
        EXPECT_FALSE(a.Praesentieren);
        EXPECT_FALSE(a.Cursor.has_value());
    }
    EXPECT_FALSE(z->Bilder.Angelegt());
    EXPECT_EQ(z->Tag, 0);
    EXPECT_EQ(z->Modus, mdQuelle);
    EXPECT_EQ(z->AktIndex, 0);
    EXPECT_TRUE(form.Canvas().Unversehrt() ||
                test::AsciiBild(form.Canvas()).find_first_not_of(".\n") == std::string::npos);
}

TEST_F(RegelnTest, ActivationInitialisesOnceAndLaterActivationsChangeNothing) {
    EXPECT_EQ(z.Lambda, 100);
    EXPECT_EQ(z.Alfa, 0);
    EXPECT_EQ(z.GitterFarbe, clSilver);
    EXPECT_EQ(z.Bilder.FreierPlatz(), 1);
    EXPECT_TRUE(z.TimerAlfaZaehler.Enabled);
    Abspielen("pl 300 200");
    TimerAlfaZaehlerTimer(z, form);
    const TAuftrag a = Aktivierung(z);
    EXPECT_FALSE(a.Timer.has_value());
    EXPECT_EQ(Tabelle(), "Q300,200");
    EXPECT_EQ(z.Alfa, 1);
}

TEST_F(RegelnTest, NeuStartenResetsTheModelClearsAndKeepsTheRest) {
    Abspielen("pl 520 200; rl 520 200; pr 520 330; rr 520 330; m 521 330");
    MenuAnhaltenClick(z, form);
    ScrBarLambdaScroll(z, form, 400);
    WeiterClick(z, form);
    for (int i = 0; i < 40; ++i)
        TimerAlfaZaehlerTimer(z, form);
    ASSERT_EQ(Farbe(520, 200), clRed);
    MenGitAusClick(z);
    MenuInfoClick(z, form);

    const TAuftrag a = MenuNeuClick(z, form);
    EXPECT_FALSE(a.Timer.has_value()); // running already: neither restarted nor delayed
    EXPECT_TRUE(a.Praesentieren);
    EXPECT_EQ(z.Alfa, 0);
    EXPECT_EQ(z.Lambda, 100);
    EXPECT_EQ(z.GitterFarbe, clSilver);
    EXPECT_EQ(z.Bilder.FreierPlatz(), 1);
    // The mouse state, the mark and the controls stay as they were.
    EXPECT_EQ(z.Tag, 2);
    EXPECT_EQ(z.Modus, mdZiel);
    EXPECT_TRUE(z.MemoInfo.Visible);
    // Cleared: white, outlined along the top and left in the colour the last
    // stroke left (green: the target was drawn last); the memo untouched.
    EXPECT_EQ(Farbe(520, 200), clWhite);
    EXPECT_EQ(Farbe(25, 300), clWhite);
    EXPECT_EQ(Farbe(0, 300), clGreen);
    EXPECT_EQ(Farbe(300, 0), clGreen);
    EXPECT_EQ(Farbe(100, 300), clSilver); // under the memo: the grid of spacing 400
}

TEST_F(RegelnTest, PauseStopsTheTimerAndShowsTheScrollBarContinueClears) {
    TimerAlfaZaehlerTimer(z, form);
    const TAuftrag halt = MenuAnhaltenClick(z, form);
    EXPECT_EQ(halt.Timer, false);
    EXPECT_EQ(halt.ScrBarLambda, true);
    EXPECT_FALSE(z.TimerAlfaZaehler.Enabled);
    // Again: nothing more to do.
    const TAuftrag nochmal = MenuAnhaltenClick(z, form);
    EXPECT_FALSE(nochmal.Timer.has_value());
    EXPECT_FALSE(nochmal.ScrBarLambda.has_value());

    ScrBarLambdaScroll(z, form, 400);
    const TAuftrag weiter = WeiterClick(z, form);
    EXPECT_EQ(weiter.Timer, true);
    EXPECT_EQ(weiter.ScrBarLambda, false);
    EXPECT_TRUE(weiter.Praesentieren);
    for (std::int32_t y = 1; y < 400; ++y)
        ASSERT_EQ(Farbe(25, y), clWhite) << y;
    TimerAlfaZaehlerTimer(z, form);
    EXPECT_EQ(Farbe(100, 300), clSilver);
    EXPECT_EQ(Farbe(25, 300), clWhite);
    // "Weiter" on a running animation neither restarts nor delays it.
    EXPECT_FALSE(WeiterClick(z, form).Timer.has_value());
}

struct ScrollFall {
    const char* name;
    bool laeuft;
    std::int32_t position;
    std::int32_t lambda;
    bool geloescht;
};

class Wellenlaenge : public RegelnTest, public ::testing::WithParamInterface<ScrollFall> {};

TEST_P(Wellenlaenge, EveryNotificationSetsLambdaWithinTheBarsRange) {
    const ScrollFall& f = GetParam();
    TimerAlfaZaehlerTimer(z, form);
    if (!f.laeuft) MenuAnhaltenClick(z, form);
    ASSERT_EQ(Farbe(25, 300), clSilver);
    const TAuftrag a = ScrBarLambdaScroll(z, form, f.position);
    EXPECT_EQ(z.Lambda, f.lambda);
    EXPECT_EQ(a.Praesentieren, f.geloescht);
    EXPECT_EQ(Farbe(25, 300), f.geloescht ? clWhite : clSilver);
}

// While the animation runs a new wavelength clears the field: the erase half
// of the next pass could not remove the old grid and chains.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Wellenlaenge,
    ::testing::Values(ScrollFall{"PausedChange", false, 400, 400, false},
                      ScrollFall{"PausedAtTheLowerEnd", false, 100, 100, false},
                      ScrollFall{"RunningChangeClears", true, 101, 101, true},
                      ScrollFall{"RunningSameValueKeepsThePicture", true, 100, 100, false},
                      ScrollFall{"BelowTheRangeHeldAt100", false, 7, 100, false},
                      ScrollFall{"AboveTheRangeHeldAt1000", true, 5000, 1000, true},
                      ScrollFall{"NegativeHeldAt100", false, -2147483647 - 1, 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegelnTest, GridSwitchTakesEffectAtTheNextPass) {
    TimerAlfaZaehlerTimer(z, form);
    MenGitAusClick(z);
    EXPECT_EQ(z.GitterFarbe, clWhite);
    EXPECT_EQ(Farbe(25, 300), clSilver);
    TimerAlfaZaehlerTimer(z, form);
    EXPECT_EQ(Farbe(25, 300), clWhite);
    MenGitEinClick(z);
    TimerAlfaZaehlerTimer(z, form);
    EXPECT_EQ(Farbe(25, 300), clSilver);
}

TEST_F(RegelnTest, NothingIsDrawnUnderTheMemoAndHidingItUncoversWhite) {
    TimerAlfaZaehlerTimer(z, form);
    ASSERT_EQ(Farbe(125, 200), clSilver);
    const TAuftrag zeigen = MenuInfoClick(z, form);
    EXPECT_EQ(zeigen.MemoInfo, true);
    EXPECT_FALSE(zeigen.Timer.has_value()); // the animation goes on
    Abspielen("pl 260 240; rl 260 240");
    MenGitAusClick(z);
    TimerAlfaZaehlerTimer(z, form);
    // The white grid and the source stayed off the memo's area.
    EXPECT_EQ(Farbe(125, 200), clSilver);
    EXPECT_EQ(Farbe(260, 240), clWhite);
    EXPECT_EQ(Farbe(270, 240), clWhite);
    EXPECT_EQ(Farbe(125, 420), clWhite); // below the memo the white grid ran

    const TAuftrag verbergen = MemoInfoClick(z, form);
    EXPECT_EQ(verbergen.MemoInfo, false);
    EXPECT_TRUE(verbergen.Praesentieren);
    EXPECT_EQ(Farbe(125, 200), clWhite);
    TimerAlfaZaehlerTimer(z, form);
    EXPECT_EQ(Farbe(260, 240), clRed);
    EXPECT_FALSE(MemoInfoClick(z, form).MemoInfo.has_value());
}

TEST_F(RegelnTest, QuitAsksToClose) {
    EXPECT_TRUE(MenAufhoerenClick(z).Schliessen);
    EXPECT_FALSE(MenGitEinClick(z).Schliessen);
}

TEST(ZweiFelder, LiveSideBySideAndDrawTheirOwnPictures) {
    const auto a = std::make_unique<TZustand>(), b = std::make_unique<TZustand>();
    TBildFlaeche fa(200, 150), fb(200, 150);
    Aktivierung(*a);
    Aktivierung(*b);
    MenuAnhaltenClick(*b, fb);
    ScrBarLambdaScroll(*b, fb, 140);
    FormMouseDown(*a, fa, mbLeft, 60, 60);
    FormMouseDown(*b, fb, mbRight, 120, 90);
    for (int i = 0; i < 5; ++i) {
        TimerAlfaZaehlerTimer(*a, fa);
        TimerAlfaZaehlerTimer(*b, fb);
    }
    EXPECT_EQ(a->Lambda, 100);
    EXPECT_EQ(b->Lambda, 140);
    EXPECT_EQ(a->Bilder[1].Art, zaQuelle);
    EXPECT_EQ(b->Bilder[1].Art, zaZiel);
    EXPECT_EQ(fa.Canvas().FarbeBei(60, 60), clRed);
    EXPECT_EQ(fb.Canvas().FarbeBei(60, 60), clWhite);
    EXPECT_EQ(fb.Canvas().FarbeBei(115, 90), clGreen);
    EXPECT_EQ(fa.Canvas().FarbeBei(25, 10), clSilver);
    EXPECT_EQ(fb.Canvas().FarbeBei(35, 10), clSilver); // spacing 140: first line at 35
    EXPECT_EQ(fb.Canvas().FarbeBei(25, 10), clWhite);
}

struct ZugriffsFall {
    const char* name;
    std::vector<std::string_view> texte;
    std::vector<std::optional<std::size_t>> tasten; // byte indices into the texts
};

class Zugriffsbuchstaben : public ::testing::TestWithParam<ZugriffsFall> {};

TEST_P(Zugriffsbuchstaben, EachCaptionMarksItsFirstLetterNotTakenBeforeOnItsLevel) {
    EXPECT_EQ(Zugriffstasten(GetParam().texte), GetParam().tasten);
}

INSTANTIATE_TEST_SUITE_P(
    Ebenen, Zugriffsbuchstaben,
    ::testing::Values(ZugriffsFall{"DistinctFirstLetters", {"Neu starten", "Info"}, {0, 0}},
                      ZugriffsFall{"ATakenLetterInEitherCaseIsPassedOver",
                                   {"Anhalten", "aus", "Ende", "EIn"},
                                   {0, 1, 0, 1}},
                      ZugriffsFall{"BlanksDigitsAndSignsArePassedOver", {"Neu", " 3-neu"}, {0, 4}},
                      ZugriffsFall{"UmlautsArePassedOverByTheirBytes", {"Ärger", "Öre"}, {2, 3}},
                      ZugriffsFall{"ACaptionWithAllItsLettersTakenHasNone",
                                   {"ab", "ba", "AB", "&", "c"},
                                   {0, 0, std::nullopt, std::nullopt, 0}},
                      ZugriffsFall{"AnEmptyLevel", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every command of the menu is reached by letters alone.
TEST(Menubaum, EveryCaptionHasAnAccessKey) {
    const auto leiste = Zugriffstasten(MenuLeiste);
    ASSERT_EQ(leiste.size(), MenuLeiste.size());
    for (std::size_t i = 0; i < MenuLeiste.size(); ++i) {
        EXPECT_TRUE(leiste[i]) << MenuLeiste[i].Text;
        const auto unter = Zugriffstasten(MenuLeiste[i].Unter);
        ASSERT_EQ(unter.size(), MenuLeiste[i].Unter.size());
        for (std::size_t j = 0; j < unter.size(); ++j)
            EXPECT_TRUE(unter[j]) << MenuLeiste[i].Unter[j].Text;
    }
}

} // namespace
} // namespace ifeld
