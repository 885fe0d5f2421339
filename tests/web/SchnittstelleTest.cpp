// SPDX-License-Identifier: GPL-3.0-or-later
// The page's calls with what a script may hand in: unknown and freed
// handles, unknown event kinds, positions and sizes far off, unknown
// commands, keys and actions, calls before the session has a size and
// after its program ended. Each answers soundly and changes nothing it
// should not; the sanitizer build runs these too.

#include "web/Schnittstelle.h"
#include "web/Antwort.h"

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

// The page's one call for an event by its name, with its numbers: the
// answer's bits.
std::int32_t E(std::int32_t h, std::string_view name, std::initializer_list<std::int32_t> z = {}) {
    std::array<std::int32_t, MaxZahlen> a{};
    std::copy(z.begin(), z.end(), a.begin());
    return ifeld_ereignis(h, *EreignisNummer(name), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7])
        ->Antwort;
}

// The view as the page reads it (its texts among it).
std::string Ansicht(std::int32_t h) {
    return ifeld_ansicht(h);
}

// A key's number for the page.
std::int32_t Taste(std::string_view name) {
    const auto namen = TastenNamen();
    return static_cast<std::int32_t>(std::find(namen.begin(), namen.end(), name) - namen.begin());
}

// A session of 400 x 300 under a menu bar, activated.
class Feld : public ::testing::Test {
protected:
    void SetUp() override {
        f = ifeld_neu(0);
        ASSERT_GT(f, 0);
        E(f, "groesse", {400, 300, 400, 328, 1000});
        E(f, "steuerelemente", {10, 10, 300, 30, 50, 50, 350, 250});
        E(f, "aktivierung");
    }
    void TearDown() override { ifeld_weg(f); }

    // What the page would show and say of the field: its text for a screen
    // reader and a sum of its pixels.
    std::string Bild() {
        const TSatz& s = *ifeld_bild(f, 0);
        const std::string_view pixel(reinterpret_cast<const char*>(s.Pixel),
                                     s.Pixel ? 400 * 300 * 4 : 0);
        std::string bild = ifeld_ansicht(f);
        bild += ' ';
        bild += std::to_string(std::hash<std::string_view>{}(pixel));
        return bild;
    }
    void Klick(std::int32_t knopf, std::int32_t x, std::int32_t y) {
        E(f, "bewegung", {x, y});
        E(f, "runter", {knopf, x, y});
        E(f, "hoch", {knopf, x, y});
    }

    std::int32_t f = 0;
};

TEST(Schnittstelle, UnknownAndFreedHandlesAnswerNothingAndReachNoField) {
    const std::int32_t f = ifeld_neu(0);
    E(f, "groesse", {200, 100, 200, 128, 1000});
    E(f, "aktivierung");
    const std::int32_t weg = ifeld_neu(0);
    ifeld_weg(weg);
    ifeld_weg(weg); // twice: ignored
    for (const std::int32_t h : {0, -1, Min, Max, weg, f + 1000}) {
        SCOPED_TRACE(h);
        E(h, "groesse", {10, 10, 10, 10, 1000});
        E(h, "steuerelemente", {0, 0, 1, 1, 0, 0, 1, 1});
        EXPECT_EQ(E(h, "aktivierung"), 0);
        EXPECT_EQ(E(h, "tick"), 0);
        EXPECT_EQ(E(h, "runter", {0, 5, 5}), 0);
        EXPECT_EQ(E(h, "bewegung", {5, 5}), 0);
        EXPECT_EQ(E(h, "hoch", {0, 5, 5}), 0);
        EXPECT_EQ(E(h, "befehl", {Nummer(bfInfo)}), 0);
        EXPECT_EQ(E(h, "scroll", {static_cast<std::int32_t>(saSchieber), 500}), 0);
        EXPECT_EQ(E(h, "taste", {Taste("Enter"), 0}), 0);
        const TSatz& bild = *ifeld_bild(h, 5);
        EXPECT_EQ(bild.Antwort, 0);
        EXPECT_EQ(bild.Anzahl, 0);
        EXPECT_EQ(bild.Rechtecke, nullptr);
        EXPECT_EQ(bild.Pixel, nullptr);
        EXPECT_STREQ(ifeld_ansicht(h), "");
        ifeld_weg(h);
    }
    // The living session took none of it: still 200 x 100, one rectangle
    // of all of it to put, and no entry.
    const TSatz& bild = *ifeld_bild(f, 0);
    ASSERT_EQ(bild.Anzahl, 1);
    EXPECT_NE(bild.Antwort & AntwortBit("bild"), 0);
    EXPECT_EQ(bild.Rechtecke[0], (TRect{0, 0, 200, 100}));
    EXPECT_NE(Ansicht(f).find("0 Quellen"), std::string::npos);
    // A new handle is never an old one.
    const std::int32_t neu = ifeld_neu(0);
    EXPECT_NE(neu, weg);
    EXPECT_NE(neu, f);
    ifeld_weg(neu);
    ifeld_weg(f);
}

// The page hands in the browser's languages as text, in the program's own
// place; the data name the one chosen, and a session speaks it by its
// number. A length out of range gets no place, and a call reads no more
// than the place holds; an unknown number makes no session.
TEST(Schnittstelle, TheDataAndASessionSpeakTheFirstLanguageTheProgramHas) {
    const auto daten = [](std::string_view wuensche, std::int32_t laenge) {
        std::uint8_t* platz = ifeld_eingabe(static_cast<std::int32_t>(wuensche.size()));
        if (platz) std::copy(wuensche.begin(), wuensche.end(), platz);
        return std::string(ifeld_seitendaten(laenge));
    };
    const auto sprache = [&](std::string_view wuensche, std::int32_t laenge = -2) {
        const std::string d =
            daten(wuensche, laenge == -2 ? static_cast<std::int32_t>(wuensche.size()) : laenge);
        const std::size_t i = d.find("\"sprache\":");
        return d.substr(i, d.find('}', i) - i + 1);
    };
    const std::string deutsch = "\"sprache\":{\"code\":\"de\",\"nummer\":0}";
    const std::string englisch = "\"sprache\":{\"code\":\"en\",\"nummer\":1}";
    EXPECT_EQ(sprache(""), deutsch);
    EXPECT_EQ(sprache("fr-FR,en-GB,de"), englisch);
    EXPECT_EQ(sprache(",,,de-CH,en"), deutsch);
    EXPECT_NE(daten("en", 2).find("\"Restart\""), std::string::npos);
    // Lengths beyond the text read what the place holds; none reads nothing.
    EXPECT_EQ(sprache("en", Max), englisch);
    EXPECT_EQ(sprache("en", Min), deutsch);
    EXPECT_EQ(sprache("en", 0), deutsch);
    EXPECT_EQ(ifeld_eingabe(-1), nullptr);
    EXPECT_EQ(ifeld_eingabe(TSeitenSitzungen::MaxEingabe + 1), nullptr);
    EXPECT_EQ(sprache(std::string(TSeitenSitzungen::MaxEingabe + 1, 'e'), Max), deutsch)
        << "an input too long is none";

    const auto sprachen = static_cast<std::int32_t>(TSprache::Codes().size());
    for (const std::int32_t falsch : {-1, sprachen, Min, Max})
        EXPECT_EQ(ifeld_neu(falsch), 0) << falsch;
    const std::int32_t f = ifeld_neu(1);
    ASSERT_NE(f, 0);
    E(f, "groesse", {200, 100, 200, 128, 1000});
    E(f, "aktivierung");
    EXPECT_NE(Ansicht(f).find("0 sources"), std::string::npos) << Ansicht(f);
    ifeld_weg(f);
}

TEST_F(Feld, UnknownCommandsKeysAndActionsChangeNothing) {
    Klick(0, 100, 100);
    const std::string vorher = Bild();
    const auto nachTasten = static_cast<std::int32_t>(TastenNamen().size());
    const auto nachArten = static_cast<std::int32_t>(EreignisArten.size());
    for (const std::int32_t n : {-1, nachTasten, nachArten, 1000, Min, Max}) {
        SCOPED_TRACE(n);
        ASSERT_FALSE(BefehlAusNummer(n));
        EXPECT_EQ(E(f, "befehl", {n}), 0);
        EXPECT_EQ(E(f, "taste", {n, 0}), 0);
        EXPECT_EQ(E(f, "taste", {n, 1}), 0);
        EXPECT_EQ(E(f, "scroll", {n, 500}), 0);
        // Past the keys may lie a kind of event.
        if (n < 0 || n >= nachArten) {
            EXPECT_EQ(ifeld_ereignis(f, n, 0, 10, 10, 0, 0, 0, 0, 0)->Antwort, 0);
        }
        EXPECT_EQ(E(f, "fokus", {n, 1}), 0);
    }
    EXPECT_EQ(Bild(), vorher);
}

TEST_F(Feld, PositionsFarOffAreHeldWhereAPointerCanBe) {
    // A source placed at the largest position, then dragged to the
    // smallest: the arithmetic meets no overflow (the sanitizer build
    // checks), and the entry stays in the table.
    E(f, "runter", {0, Max, Max});
    E(f, "hoch", {0, Max, Max});
    EXPECT_NE(Ansicht(f).find("1 Quelle"), std::string::npos);
    E(f, "bewegung", {32767, 32767});
    E(f, "runter", {0, 32767, 32767});
    E(f, "bewegung", {Min, Min});
    E(f, "hoch", {0, Min, Min});
    for (int i = 0; i < 20; ++i)
        E(f, "tick");
    // Found again where the smallest position was held, and deleted there.
    Klick(2, -32768, -32768);
    EXPECT_NE(Ansicht(f).find("0 Quellen"), std::string::npos);
    // The scroll bar's notifications are held in its range.
    E(f, "befehl", {Nummer(bfAnhalten)});
    E(f, "scroll", {static_cast<std::int32_t>(saSchieber), Max});
    EXPECT_NE(Ansicht(f).find("1000"), std::string::npos);
    E(f, "scroll", {static_cast<std::int32_t>(saSchieber), Min});
    EXPECT_NE(Ansicht(f).find("100"), std::string::npos);
}

TEST(Schnittstelle, SizesAreHeldBetweenNoneAndTheLargestSide) {
    const std::int32_t f = ifeld_neu(0);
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
        E(f, "groesse", {a.b, a.h, a.ab, a.ah, 1000});
        E(f, "steuerelemente", {Min, Min, Max, Max, Max, Max, Min, Min});
        E(f, "aktivierung");
        E(f, "befehl", {Nummer(bfGitEin)});
        E(f, "befehl", {Nummer(bfInfo)});
        const TSatz& bild = *ifeld_bild(f, 1);
        const std::int32_t n = bild.Anzahl;
        if (a.ganz.Right == 0 || a.ganz.Bottom == 0) {
            EXPECT_EQ(n, 0);
            continue;
        }
        ASSERT_GE(n, 1);
        TRect gesamt{Max, Max, Min, Min};
        for (std::int32_t i = 0; i < n; ++i) {
            const TRect& r = bild.Rechtecke[i];
            gesamt = {std::min(gesamt.Left, r.Left), std::min(gesamt.Top, r.Top),
                      std::max(gesamt.Right, r.Right), std::max(gesamt.Bottom, r.Bottom)};
        }
        EXPECT_EQ(gesamt, a.ganz);
        EXPECT_EQ(bild.Breite, a.ganz.Right);
        EXPECT_EQ(bild.Hoehe, a.ganz.Bottom);
        // The pixels are there to read, each opaque.
        const std::uint8_t* rgba = bild.Pixel;
        ASSERT_NE(rgba, nullptr);
        const std::size_t letztes =
            4 *
            (static_cast<std::size_t>(a.ganz.Right) * static_cast<std::size_t>(a.ganz.Bottom) - 1);
        EXPECT_EQ(rgba[letztes + 3], 0xFF);
    }
    ifeld_weg(f);
}

TEST(Schnittstelle, EventsBeforeTheSessionHasASizeDrawNothingAndEndSoundly) {
    const std::int32_t f = ifeld_neu(0);
    E(f, "bewegung", {5, 5});
    E(f, "runter", {0, 5, 5});
    E(f, "hoch", {0, 5, 5});
    E(f, "tick");
    for (const auto& b : Befehle)
        E(f, "befehl", {Nummer(b.Befehl)});
    E(f, "taste", {Taste("Enter"), 0});
    E(f, "aktivierung");
    E(f, "runter", {2, 5, 5});
    EXPECT_EQ(ifeld_bild(f, 1)->Anzahl, 0);
    ifeld_weg(f);
}

// A frame runs the ticks due, no more than MaxTicks, and every one of them:
// the picture is the one that many single ticks draw.
TEST(Schnittstelle, AFrameRunsItsTicksAsSingleTicksWould) {
    const auto lauf = [](std::int32_t ticks, std::int32_t jeBild) {
        const std::int32_t f = ifeld_neu(0);
        E(f, "groesse", {200, 100, 200, 128, 1000});
        E(f, "aktivierung");
        E(f, "runter", {0, 50, 50});
        E(f, "hoch", {0, 50, 50});
        E(f, "runter", {2, 150, 50});
        E(f, "hoch", {2, 150, 50});
        for (std::int32_t i = 0; i < ticks; i += jeBild)
            ifeld_bild(f, jeBild);
        const TSatz& s = *ifeld_bild(f, 0);
        const std::string pixel(reinterpret_cast<const char*>(s.Pixel), 200 * 100 * 4);
        ifeld_weg(f);
        return pixel;
    };
    EXPECT_EQ(lauf(60, 1), lauf(60, 20));
    EXPECT_NE(lauf(60, 1), lauf(61, 1));
    EXPECT_EQ(lauf(TSeitenSitzungen::MaxTicks, TSeitenSitzungen::MaxTicks),
              lauf(TSeitenSitzungen::MaxTicks, Max));
}

TEST_F(Feld, AnEndedProgramTakesNoMoreRulesButShowsItsLastPicture) {
    Klick(0, 100, 100);
    EXPECT_NE(E(f, "befehl", {Nummer(bfAufhoeren)}) & AntwortBit("schliessen"), 0);
    const std::string vorher = Bild();
    EXPECT_EQ(E(f, "aktivierung"), 0);
    EXPECT_EQ(E(f, "tick"), 0);
    EXPECT_EQ(ifeld_bild(f, 10)->Antwort, 0);
    Klick(0, 200, 200);
    EXPECT_EQ(E(f, "befehl", {Nummer(bfNeu)}), 0);
    EXPECT_EQ(E(f, "taste", {Taste("Enter"), 0}), 0);
    EXPECT_EQ(E(f, "scroll", {static_cast<std::int32_t>(saSchieber), 500}), 0);
    E(f, "groesse", {50, 50, 50, 50, 1000});
    EXPECT_EQ(Bild(), vorher);
    EXPECT_NE(Ansicht(f).find("1 Quelle"), std::string::npos);
}

} // namespace
