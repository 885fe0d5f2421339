// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TSzene.h"

#include "picture/TBildFlaeche.h"
#include "regeln/Regeln.h"

#include <gtest/gtest.h>

#include <memory>

namespace ifeld {
namespace {

TEST(Szene, TheScriptedLessonLeavesThePixelsOfItsHash) {
    const test::TSzene szene(IFELD_SZENE);
    ASSERT_EQ(szene.Fehler(), "");
    // The page's window: a menu bar of 28 pixels above the field.
    TBildFlaeche fenster(szene.Breite(), szene.Hoehe(), 0, 28);
    auto z = std::make_unique<TZustand>();
    // Where the page lays its controls out at one device pixel per CSS pixel.
    SteuerelementeAnordnen(*z, fenster, {30, 10, 543, 30}, {69, 69, 454, 415});
    szene.Spielen(*z, fenster);
    EXPECT_EQ(test::TSzene::PixelHash(fenster.Canvas()), szene.Hash());
    // The lesson is no empty one: sources, targets and the grid all show.
    int rot = 0, gruen = 0, silber = 0;
    for (std::int32_t y = 0; y < szene.Hoehe(); ++y)
        for (std::int32_t x = 0; x < szene.Breite(); ++x) {
            const TColor f = fenster.Canvas().FarbeBei(x, y);
            rot += f == clRed;
            gruen += f == clGreen;
            silber += f == clSilver;
        }
    EXPECT_GT(rot, 50);
    EXPECT_GT(gruen, 200);
    EXPECT_GT(silber, 1000);
}

} // namespace
} // namespace ifeld
