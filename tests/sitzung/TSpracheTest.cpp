// SPDX-License-Identifier: GPL-3.0-or-later
// The languages: which one a list of the user's languages chooses, every
// language's menus with an access key for each caption, unique in its
// menu, and a session that shows and speaks English.

#include "sitzung/TSprache.h"
#include "sitzung/TSitzung.h"

#include <gtest/gtest.h>

#include <set>

using namespace ifeld;

namespace {

struct TWahl {
    std::vector<std::string> wuensche;
    std::string sprache;
};

class SpracheWahl : public ::testing::TestWithParam<TWahl> {};

TEST_P(SpracheWahl, TheFirstLanguageTheProgramSpeaksWins) {
    EXPECT_EQ(TSprache::Waehlen(GetParam().wuensche).Code(), GetParam().sprache);
}

INSTANTIATE_TEST_SUITE_P(Wuensche, SpracheWahl,
                         ::testing::Values(
                             // Qt's list for LANG=en_US.UTF-8, a locale's name, a browser's tags.
                             TWahl{{"en-US", "en-Latn-US", "en"}, "en"},
                             TWahl{{"en_US.UTF-8"}, "en"}, TWahl{{"en-GB"}, "en"},
                             TWahl{{"EN"}, "en"}, TWahl{{"en@quot"}, "en"},
                             // No French: the next that the program has, else German.
                             TWahl{{"fr-FR", "fr-Latn-FR", "fr"}, "de"},
                             TWahl{{"fr-FR", "en"}, "en"},
                             // German before English, and C or POSIX, mean German.
                             TWahl{{"de-AT", "en"}, "de"}, TWahl{{"C"}, "de"},
                             TWahl{{"POSIX", "en"}, "de"}, TWahl{{"C.UTF-8"}, "de"},
                             // Nothing usable: German.
                             TWahl{{}, "de"}, TWahl{{"", "-", "english"}, "de"}));

TEST(Sprache, EveryLanguageIsOneOfTheCodesAndAnUnknownOneIsGerman) {
    const std::vector<std::string> codes = TSprache::Codes();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes.front(), "de");
    for (const std::string& c : codes)
        EXPECT_EQ(TSprache(c).Code(), c);
    EXPECT_EQ(TSprache("xx").Code(), "de");
    EXPECT_EQ(TSprache().Text("kein Text des Programms"), "kein Text des Programms");
}

// The check of every catalogue's menus: each caption has an access key, a
// letter, that no other caption of its menu has, and a key a translation
// marked with '&' is the one it gets.
TEST(Sprache, EveryMenuOfEveryLanguageHasUniqueAccessKeys) {
    for (const std::string& code : TSprache::Codes()) {
        const TSprache sprache(code);
        const TOberflaeche o = OberflaecheBauen(sprache);
        const auto pruefen = [&](const std::string& wo, const auto& ebene, const auto& deutsch) {
            std::set<char> tasten;
            for (std::size_t i = 0; i < ebene.size(); ++i) {
                const std::string& text = ebene[i].Text;
                ASSERT_TRUE(ebene[i].Taste)
                    << code << ": " << wo << " \"" << text << "\" has no key";
                const char c = static_cast<char>(std::tolower(text[*ebene[i].Taste]));
                EXPECT_TRUE(c >= 'a' && c <= 'z') << code << ": \"" << text << "\"";
                EXPECT_TRUE(tasten.insert(c).second)
                    << code << ": " << wo << ": the key " << c << " repeats at \"" << text << "\"";
                const std::string markiert = sprache.Text(deutsch[i].Text);
                const std::size_t und = markiert.find('&');
                if (und != std::string::npos && markiert.compare(und, 2, "&&") != 0) {
                    EXPECT_EQ(*ebene[i].Taste, und) << code << ": \"" << markiert << "\"";
                }
            }
        };
        pruefen("the bar", o.Menu, MenuLeiste);
        for (std::size_t i = 0; i < o.Menu.size(); ++i)
            pruefen(o.Menu[i].Text, o.Menu[i].Unter, MenuLeiste[i].Unter);
    }
}

TEST(Sprache, AMarkedKeyIsTakenAndADoubledAmpersandShowsOne) {
    // The captions as a translation would mark them: the marked letters are
    // taken first, the others choose among the rest.
    const std::vector<std::string_view> texte{"Grid", "Go", "R&D"};
    const std::vector<std::optional<std::size_t>> gegeben{std::nullopt, 0, std::nullopt};
    const std::vector<std::optional<std::size_t>> erwartet{1, 0, 2};
    EXPECT_EQ(Zugriffstasten(texte, gegeben), erwartet);
    // A mark on no letter is none.
    const std::vector<std::string_view> ziffer{"1 Grid"};
    const std::vector<std::optional<std::size_t>> aufZiffer{0}, ersatz{2};
    EXPECT_EQ(Zugriffstasten(ziffer, aufZiffer), ersatz);
}

class EnglischeSitzung : public ::testing::Test {
protected:
    void SetUp() override {
        s.Ereignis(TGroesse{800, 600, 800, 628, 1});
        s.Ereignis(TSteuerelemente{{30, 10, 543, 30}, {69, 69, 454, 415}});
        s.Ereignis(TAktivierung{});
    }
    void Klick(TMouseButton k, std::int32_t x, std::int32_t y) {
        s.Ereignis(TMausRunter{k, x, y});
        s.Ereignis(TMausHoch{k, x, y});
    }
    TSitzung s{{}, TSprache("en")};
};

TEST_F(EnglischeSitzung, ItsControlsShowEnglish) {
    const TOberflaeche& o = s.Oberflaeche();
    EXPECT_EQ(o.Sprache, "en");
    EXPECT_EQ(o.Texte.Titel, "Interference Field");
    EXPECT_EQ(o.Texte.Meldung, "No more than 100 phasors!");
    EXPECT_EQ(o.Texte.MemoInfo, "Help");
    ASSERT_EQ(o.Texte.Hilfe.size(), HilfeText.size()) << "one line for each";
    EXPECT_EQ(o.Texte.Hilfe[1], "") << "an empty line stays empty";
    ASSERT_EQ(o.Menu.size(), 5u);
    EXPECT_EQ(o.Menu[0].Text, "Restart");
    EXPECT_EQ(o.Menu[0].Taste, 0u);
    EXPECT_EQ(o.Menu[2].Unter[1].Text, "Off");
    EXPECT_EQ(o.Menu[2].Unter[1].Taste, 1u);
}

// Two sources 50 pixels apart at wavelength 100 (as the German description's
// test): the target on their axis, where the keyboard's mark first shows,
// sees them cancel.
TEST_F(EnglischeSitzung, ItSpeaksEnglish) {
    Klick(mbLeft, 500, 300);
    Klick(mbLeft, 550, 300);
    Klick(mbRight, 400, 300);
    EXPECT_EQ(s.Ansicht().Ansage,
              "target placed. 2 sources, 1 target, wavelength 100, running, grid on");
    s.Ereignis(TMenuBefehl{bfAnhalten});
    s.Ereignis(TMenuBefehl{bfGitAus});
    EXPECT_EQ(s.Ansicht().Zusammenfassung, "2 sources, 1 target, wavelength 100, paused, grid off");
    s.Ereignis(TTastenDruck{"Right", false});
    EXPECT_EQ(s.Ansicht().Ort.rfind("target 3 at 400, 300: chain of 2 links, resultant 0 %, "
                                    "destructive interference",
                                    0),
              0u)
        << s.Ansicht().Ort;
}

TEST(Sprache, EveryPieceOfWhatIsSaidIsTranslated) {
    TSaetze deutsch, englisch = TSprache("en").Saetze();
    const auto d = deutsch.Texte();
    const auto e = englisch.Texte();
    for (std::size_t i = 0; i < d.size(); ++i)
        EXPECT_NE(*e[i], *d[i]);
    EXPECT_EQ(englisch.Quellen.Bei(1), "1 source");
    EXPECT_EQ(englisch.Quellen.Bei(0), "0 sources");
    EXPECT_EQ(englisch.Glieder.Bei(2), "chain of 2 links");
    EXPECT_EQ(deutsch.Glieder.Bei(1), "Kette aus 1 Glied");
}

} // namespace
