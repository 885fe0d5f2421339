// SPDX-License-Identifier: GPL-3.0-or-later
// The page's calls with what a script may hand in: unknown and freed
// handles, positions and sizes far off, unknown commands, keys and actions,
// calls before the field has a size and after its program ended. Each
// answers soundly and changes nothing it should not; the sanitizer build
// runs these too.

#include "web/Schnittstelle.h"
#include "regeln/Bedienung.h"
#include "regeln/Eingabe.h"
#include "web/Antwort.h"
#include "web/TFelder.h"
#include "web/TWebFeld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace ifeld;

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

std::int32_t Nummer(TBefehl b) {
    return static_cast<std::int32_t>(b);
}

// A field of 400 x 300 under a menu bar, activated.
class Feld : public ::testing::Test {
protected:
    void SetUp() override {
        f = ifeld_neu();
        ASSERT_GT(f, 0);
        ifeld_groesse(f, 400, 300, 400, 328);
        ifeld_steuerelemente(f, 10, 10, 300, 30, 50, 50, 350, 250);
        ifeld_aktivierung(f);
    }
    void TearDown() override { ifeld_weg(f); }

    // What the page would show and say of the field: its text for a screen
    // reader and a sum of its pixels.
    std::string Bild() {
        ifeld_darstellen(f);
        const std::uint8_t* rgba = ifeld_rgba(f);
        const std::string_view pixel(reinterpret_cast<const char*>(rgba), rgba ? 400 * 300 * 4 : 0);
        std::string bild = ifeld_beschreibung_feld(f);
        bild += ' ';
        bild += std::to_string(std::hash<std::string_view>{}(pixel));
        return bild;
    }
    void Klick(std::int32_t knopf, std::int32_t x, std::int32_t y) {
        ifeld_bewegung(f, x, y);
        ifeld_runter(f, knopf, x, y);
        ifeld_hoch(f, knopf, x, y);
    }

    std::int32_t f = 0;
};

TEST(Schnittstelle, UnknownAndFreedHandlesAnswerNothingAndReachNoField) {
    const std::int32_t f = ifeld_neu();
    ifeld_groesse(f, 200, 100, 200, 128);
    ifeld_aktivierung(f);
    const std::int32_t weg = ifeld_neu();
    ifeld_weg(weg);
    ifeld_weg(weg); // twice: ignored
    for (const std::int32_t h : {0, -1, Min, Max, weg, f + 1000}) {
        SCOPED_TRACE(h);
        ifeld_groesse(h, 10, 10, 10, 10);
        ifeld_steuerelemente(h, 0, 0, 1, 1, 0, 0, 1, 1);
        EXPECT_EQ(ifeld_aktivierung(h), 0);
        EXPECT_EQ(ifeld_tick(h), 0);
        EXPECT_EQ(ifeld_runter(h, 0, 5, 5), 0);
        EXPECT_EQ(ifeld_bewegung(h, 5, 5), 0);
        EXPECT_EQ(ifeld_hoch(h, 0, 5, 5), 0);
        EXPECT_EQ(ifeld_befehl(h, Nummer(bfInfo)), 0);
        EXPECT_EQ(ifeld_scroll(h, 500), 0);
        EXPECT_EQ(ifeld_taste(h, static_cast<std::int32_t>(tkEingabe), 0), 0);
        EXPECT_EQ(ifeld_darstellen(h), 0);
        EXPECT_EQ(ifeld_rechtecke(h), nullptr);
        EXPECT_EQ(ifeld_rgba(h), nullptr);
        EXPECT_STREQ(ifeld_beschreibung(h), "");
        EXPECT_STREQ(ifeld_beschreibung_feld(h), "");
        EXPECT_STREQ(ifeld_ansage(h), "");
        EXPECT_EQ(ifeld_tastaturzeiger_x(h), 0);
        EXPECT_EQ(ifeld_tastaturzeiger_y(h), 0);
        ifeld_weg(h);
    }
    // The living field took none of it: still 200 x 100, one rectangle of
    // all of it to put, and no entry.
    ASSERT_EQ(ifeld_darstellen(f), 1);
    EXPECT_EQ(ifeld_rechtecke(f)[0], (TRect{0, 0, 200, 100}));
    EXPECT_NE(std::string(ifeld_beschreibung_feld(f)).find("0 Quellen"), std::string::npos);
    // A new handle is never an old one.
    const std::int32_t neu = ifeld_neu();
    EXPECT_NE(neu, weg);
    EXPECT_NE(neu, f);
    ifeld_weg(neu);
    ifeld_weg(f);
}

TEST_F(Feld, UnknownCommandsKeysAndActionsChangeNothing) {
    Klick(0, 100, 100);
    const std::string vorher = Bild();
    const std::int32_t nachTasten = static_cast<std::int32_t>(tkEntfernen) + 1;
    for (const std::int32_t n : {-1, nachTasten, 1000, Min, Max}) {
        SCOPED_TRACE(n);
        ASSERT_FALSE(BefehlAusNummer(n));
        EXPECT_EQ(ifeld_befehl(f, n), 0);
        EXPECT_EQ(ifeld_taste(f, n, 0), 0);
        EXPECT_EQ(ifeld_taste(f, n, 1), 0);
        // An unknown action leaves the position; any position is held in
        // the bar's range.
        EXPECT_EQ(ifeld_scrollziel(n, 500, 0), 500);
        EXPECT_GE(ifeld_scrollziel(0, n, n), LambdaMin);
        EXPECT_LE(ifeld_scrollziel(0, n, n), LambdaMax);
    }
    EXPECT_EQ(Bild(), vorher);
}

TEST_F(Feld, PositionsFarOffAreHeldWhereAPointerCanBe) {
    // A source placed at the largest position, then dragged to the
    // smallest: the arithmetic meets no overflow (the sanitizer build
    // checks), and the entry stays in the table.
    ifeld_runter(f, 0, Max, Max);
    ifeld_hoch(f, 0, Max, Max);
    EXPECT_NE(std::string(ifeld_beschreibung_feld(f)).find("1 Quelle"), std::string::npos);
    ifeld_bewegung(f, 32767, 32767);
    ifeld_runter(f, 0, 32767, 32767);
    ifeld_bewegung(f, Min, Min);
    ifeld_hoch(f, 0, Min, Min);
    for (int i = 0; i < 20; ++i)
        ifeld_tick(f);
    // Found again where the smallest position was held, and deleted there.
    Klick(2, -32768, -32768);
    EXPECT_NE(std::string(ifeld_beschreibung_feld(f)).find("0 Quellen"), std::string::npos);
    // The scroll bar's notifications are held in its range.
    ifeld_befehl(f, Nummer(bfAnhalten));
    ifeld_scroll(f, Max);
    EXPECT_NE(std::string(ifeld_beschreibung_feld(f)).find("1000"), std::string::npos);
    ifeld_scroll(f, Min);
    EXPECT_NE(std::string(ifeld_beschreibung_feld(f)).find("100"), std::string::npos);
}

TEST(Schnittstelle, SizesAreHeldBetweenNoneAndTheLargestSide) {
    const std::int32_t f = ifeld_neu();
    struct Fall {
        std::int32_t b, h, ab, ah;
        TRect ganz; // what the first picture puts
    };
    const Fall faelle[] = {
        {-5, -5, -5, -5, {0, 0, 0, 0}},
        {Max, 1, Max, Max, {0, 0, ifeld::TSitzung::MaxSeite, 1}},
        {3, Max, 1, 1, {0, 0, 3, ifeld::TSitzung::MaxSeite}},
        {Min, 2, 10, 10, {0, 0, 0, 2}},
        {20, 10, 20, 38, {0, 0, 20, 10}},
    };
    for (const Fall& a : faelle) {
        SCOPED_TRACE(testing::Message() << a.b << " x " << a.h);
        ifeld_groesse(f, a.b, a.h, a.ab, a.ah);
        ifeld_steuerelemente(f, Min, Min, Max, Max, Max, Max, Min, Min);
        ifeld_aktivierung(f);
        ifeld_befehl(f, Nummer(bfGitEin));
        ifeld_befehl(f, Nummer(bfInfo));
        ifeld_tick(f);
        const std::int32_t n = ifeld_darstellen(f);
        if (a.ganz.Right == 0 || a.ganz.Bottom == 0) {
            EXPECT_EQ(n, 0);
            continue;
        }
        ASSERT_GE(n, 1);
        TRect gesamt{Max, Max, Min, Min};
        for (std::int32_t i = 0; i < n; ++i) {
            const TRect& r = ifeld_rechtecke(f)[i];
            gesamt = {std::min(gesamt.Left, r.Left), std::min(gesamt.Top, r.Top),
                      std::max(gesamt.Right, r.Right), std::max(gesamt.Bottom, r.Bottom)};
        }
        EXPECT_EQ(gesamt, a.ganz);
        // The pixels are there to read, each opaque.
        const std::uint8_t* rgba = ifeld_rgba(f);
        ASSERT_NE(rgba, nullptr);
        const std::size_t letztes =
            4 *
            (static_cast<std::size_t>(a.ganz.Right) * static_cast<std::size_t>(a.ganz.Bottom) - 1);
        EXPECT_EQ(rgba[letztes + 3], 0xFF);
    }
    ifeld_weg(f);
}

TEST(Schnittstelle, RulesBeforeTheFieldHasASizeDrawNothingAndEndSoundly) {
    const std::int32_t f = ifeld_neu();
    ifeld_bewegung(f, 5, 5);
    ifeld_runter(f, 0, 5, 5);
    ifeld_hoch(f, 0, 5, 5);
    ifeld_tick(f);
    for (const auto& b : Befehle)
        ifeld_befehl(f, Nummer(b.Befehl));
    ifeld_taste(f, static_cast<std::int32_t>(tkEingabe), 0);
    ifeld_aktivierung(f);
    ifeld_runter(f, 2, 5, 5);
    ifeld_tick(f);
    EXPECT_EQ(ifeld_darstellen(f), 0);
    ifeld_weg(f);
}

TEST_F(Feld, AnEndedProgramTakesNoMoreRulesButShowsItsLastPicture) {
    Klick(0, 100, 100);
    EXPECT_NE(ifeld_befehl(f, Nummer(bfAufhoeren)) & AntwortBit("schliessen"), 0);
    const std::string vorher = Bild();
    EXPECT_EQ(ifeld_aktivierung(f), 0);
    EXPECT_EQ(ifeld_tick(f), 0);
    Klick(0, 200, 200);
    EXPECT_EQ(ifeld_befehl(f, Nummer(bfNeu)), 0);
    EXPECT_EQ(ifeld_taste(f, static_cast<std::int32_t>(tkEingabe), 0), 0);
    EXPECT_EQ(ifeld_scroll(f, 500), 0);
    ifeld_groesse(f, 50, 50, 50, 50);
    EXPECT_EQ(Bild(), vorher);
    EXPECT_NE(std::string(ifeld_beschreibung_feld(f)).find("1 Quelle"), std::string::npos);
}

} // namespace

namespace {

// No call reaches the page's script while a rule runs, so a rule cannot be
// called from inside another through the page; the fields refuse it all the
// same, and keep a field freed meanwhile until its rule is done.
TEST(TFelder, ARuleCalledFromInsideAnotherOfTheSameFieldDoesNotRunAndTheFieldStays) {
    TFelder felder;
    const std::int32_t a = felder.Neu(), b = felder.Neu();
    TAuftrag zeigen;
    zeigen.Praesentieren = true;
    int innen = 0;
    const std::int32_t antwort = felder.Regel(a, [&](TWebFeld& aussen) {
        EXPECT_EQ(felder.Regel(a,
                               [&](TWebFeld&) {
                                   ++innen;
                                   return zeigen;
                               }),
                  0);
        // Another field's rule runs.
        EXPECT_EQ(felder.Regel(b, [&](TWebFeld&) { return zeigen; }), AntwortBit("praesentieren"));
        felder.Weg(a);
        EXPECT_EQ(felder.Feld(a), &aussen);
        return zeigen;
    });
    EXPECT_EQ(antwort, AntwortBit("praesentieren"));
    EXPECT_EQ(innen, 0);
    // Free once the rule is done.
    EXPECT_EQ(felder.Regel(a, [&](TWebFeld&) { return zeigen; }), AntwortBit("praesentieren"));
    felder.Weg(a);
    EXPECT_EQ(felder.Feld(a), nullptr);
}

} // namespace
