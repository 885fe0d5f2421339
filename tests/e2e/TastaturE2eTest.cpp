// SPDX-License-Identifier: GPL-3.0-or-later
// The real program worked with the keyboard alone, real X key events
// (xdotool) under a window manager: entries placed, carried and deleted, a
// menu command by F10 and the arrows, the scroll bar while paused; every
// menu command by F10 and the arrows and by its access keys.

#include "XSitzung.h"
#include "regeln/Bedienung.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace e2e;

TEST(TastaturE2eTest, placeCarryDeleteAndTheMenuAndScrollBarByKeysAlone) {
    Sitzung s{true};
    ASSERT_TRUE(s.Bereit());
    s.Parken();
    // The keyboard pointer starts at the canvas's centre; the arrows move it
    // 10 pixels.
    const int x = s.Feld().w / 2, y = s.Feld().h / 2;
    s.Taste("Return");
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return Kreuz(b, x, y, Rot); }))
        << s.LetztesAblegen("quelle");
    s.Taste("Right");
    s.Taste("Right");
    s.Taste("shift+Return");
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return Kreuz(b, x + 20, y, Gruen); }))
        << s.LetztesAblegen("ziel");
    // Back to the source, picked up, carried up 20 pixels, dropped.
    for (const char* t : {"Next", "space", "Up", "Up", "space"})
        s.Taste(t);
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return Kreuz(b, x, y - 20, Rot) && b.Zaehlen(Um(x, y, 3), Rot) == 0;
    })) << s.LetztesAblegen("getragen");
    s.Taste("Delete");
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return b.Zaehlen(Um(x, y - 20, 6), Rot) == 0; }))
        << s.LetztesAblegen("geloescht");

    // F10, the second caption, its first item: "Anhalten zum Ändern ".
    for (const char* t : {"F10", "Right", "Down", "Return"})
        s.Taste(t);
    Rechteck leiste;
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
        leiste = Umriss(b, {0, 0, 900, 80}, Bedienelement);
        return leiste.w > 300 && leiste.h > 8;
    })) << s.LetztesAblegen("anhalten");
    // The scroll bar has the focus: End takes it to 1000; then "Weiter".
    s.Taste("End");
    for (const char* t : {"F10", "Right", "Down", "Down", "Return"})
        s.Taste(t);
    // The grid at the new spacing, away from the keyboard pointer's mark.
    std::string abweichung;
    EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
        return (abweichung = GitterAbweichungen(b, {1, 1, x - 30, s.Feld().h - 1}, 1000)).empty();
    })) << abweichung
        << "; " << s.LetztesAblegen("weiter");
}

namespace {

// How the keyboard reaches a menu command.
enum class Weg { Pfeile, Buchstaben };
void PrintTo(Weg w, std::ostream* o) {
    *o << (w == Weg::Pfeile ? "F10 and the arrows" : "Alt and the access letters");
}

// The keys that run command b, found in the menu tree: F10, Right to its
// caption, Down to its item and Return; or Alt with the caption's access
// letter, then the item's letter.
std::vector<std::string> TastenZu(ifeld::TBefehl b, Weg weg) {
    const auto taste = [](std::string_view text, std::optional<std::size_t> stelle) {
        if (!stelle) throw std::runtime_error("no access key in " + std::string(text));
        const char c = text[*stelle];
        return std::string(1, c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    };
    const auto leiste = ifeld::Zugriffstasten(ifeld::MenuLeiste);
    for (std::size_t i = 0; i < ifeld::MenuLeiste.size(); ++i) {
        const ifeld::TMenuEintrag& e = ifeld::MenuLeiste[i];
        const std::string alt = "alt+" + taste(e.Text, leiste[i]);
        std::vector<std::string> pfeile{"F10"};
        pfeile.insert(pfeile.end(), i, "Right");
        if (e.Befehl == b) {
            pfeile.push_back("Return");
            return weg == Weg::Pfeile ? pfeile : std::vector<std::string>{alt};
        }
        const auto unter = ifeld::Zugriffstasten(e.Unter);
        for (std::size_t j = 0; j < e.Unter.size(); ++j) {
            if (e.Unter[j].Befehl != b) continue;
            if (weg == Weg::Buchstaben) return {alt, taste(e.Unter[j].Text, unter[j])};
            pfeile.insert(pfeile.end(), j + 1, "Down");
            pfeile.push_back("Return");
            return pfeile;
        }
    }
    return {};
}

} // namespace

class MenuTastenE2eTest : public ::testing::TestWithParam<Weg> {};

// Each command in an order where its effect shows: the clock running and
// stopped, the grid there and gone, the memo, entries to clear.
TEST_P(MenuTastenE2eTest, everyMenuCommandRunsByTheKeyboardAlone) {
    using namespace ifeld;
    Sitzung s{true};
    ASSERT_TRUE(s.Bereit());
    s.Parken();
    const Rechteck ganz{0, 0, s.Feld().w, s.Feld().h};
    // The keyboard pointer starts at the canvas's centre: a source there,
    // its phasor turning.
    const int x = s.Feld().w / 2, y = s.Feld().h / 2;
    s.Taste("Return");
    ASSERT_TRUE(s.WartenBis([&](const Bild& b) { return Kreuz(b, x, y, Rot); }))
        << s.LetztesAblegen("quelle");
    ASSERT_TRUE(s.Aendert(Um(x, y, 32)));

    // The scroll bar's band along the field's top; row and column 0 keep
    // the clearing outline.
    const Rechteck band{1, 1, 900, 80};
    const auto schieber = [&](const Bild& b) {
        const Rechteck r = Umriss(b, band, Bedienelement);
        return r.w > 300 && r.h > 8;
    };
    struct Probe {
        TBefehl befehl;
        std::function<void()> wirkung;
    };
    const std::vector<Probe> proben{
        {bfAnhalten,
         [&] {
             ASSERT_TRUE(s.WartenBis(schieber)) << s.LetztesAblegen("anhalten");
             EXPECT_FALSE(s.Aendert(Um(x, y, 32), 600ms)) << s.LetztesAblegen("angehalten");
         }},
        {bfWeiter,
         [&] {
             std::string abweichung;
             ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
                 return (abweichung = GitterAbweichungen(b, band, 100)).empty();
             })) << abweichung
                 << "; " << s.LetztesAblegen("weiter");
             EXPECT_TRUE(s.Aendert(Um(x, y, 32)));
         }},
        {bfGitAus,
         [&] {
             EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return b.Zaehlen(ganz, Silber) == 0; }))
                 << s.LetztesAblegen("aus");
         }},
        {bfGitEin,
         [&] {
             std::string abweichung;
             EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
                 return (abweichung = GitterAbweichungen(b, {1, 1, x - 40, ganz.h - 1}, 100))
                     .empty();
             })) << abweichung
                 << "; " << s.LetztesAblegen("ein");
         }},
        {bfInfo,
         [&] {
             Rechteck memo;
             ASSERT_TRUE(s.WartenBis([&](const Bild& b) {
                 memo = Umriss(b, {0, 0, x - 40, y - 40}, Bedienelement);
                 return memo.w > 200 && memo.h > 200 && b.Zaehlen(memo, Tinte) > 500;
             })) << s.LetztesAblegen("info");
             // Escape closes it, and the field has the keys again: a
             // source 50 pixels right of the first.
             s.Taste("Escape");
             EXPECT_TRUE(s.WartenBis([&](const Bild& b) {
                 return GitterAbweichungen(b, memo, 100).empty();
             })) << s.LetztesAblegen("memo");
             for (const char* t : {"Right", "Right", "Right", "Right", "Right", "Return"})
                 s.Taste(t);
             EXPECT_TRUE(s.WartenBis([&](const Bild& b) { return Kreuz(b, x + 50, y, Rot); }))
                 << s.LetztesAblegen("zweite");
         }},
        {bfNeu,
         [&] {
             // The clearing rectangle's outline may stay in the outer rows
             // and columns.
             const Rechteck innen{1, 1, ganz.w - 2, ganz.h - 2};
             const auto leer = [&](const Bild& b) {
                 return b.Zaehlen(innen, Rot) == 0 &&
                        GitterAbweichungen(b, {1, 1, x - 40, ganz.h - 2}, 100).empty();
             };
             ASSERT_TRUE(s.WartenBis(leer)) << s.LetztesAblegen("neu");
             std::this_thread::sleep_for(300ms);
             EXPECT_TRUE(leer(s.Foto()));
         }},
        {bfAufhoeren, [&] { EXPECT_EQ(s.Ende(10s), std::optional<int>(0)); }},
    };
    // A command the table leaves out would go untried.
    for (const TMenuEintrag& e : MenuLeiste) {
        std::vector<TBefehl> befehle;
        if (e.Befehl) befehle.push_back(*e.Befehl);
        for (const TMenuPunkt& p : e.Unter)
            befehle.push_back(p.Befehl);
        for (TBefehl b : befehle)
            EXPECT_TRUE(std::any_of(proben.begin(), proben.end(),
                                    [b](const Probe& p) { return p.befehl == b; }))
                << "no probe for a command of " << e.Text;
    }

    for (const Probe& p : proben) {
        const std::vector<std::string> tasten = TastenZu(p.befehl, GetParam());
        std::string folge;
        for (const std::string& t : tasten)
            folge += t + ' ';
        SCOPED_TRACE("keys " + folge);
        ASSERT_FALSE(tasten.empty());
        for (const std::string& t : tasten)
            s.Taste(t);
        p.wirkung();
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(E2e, MenuTastenE2eTest, ::testing::Values(Weg::Pfeile, Weg::Buchstaben),
                         [](const auto& info) {
                             return info.param == Weg::Pfeile ? "f10AndArrows" : "altAndLetters";
                         });
