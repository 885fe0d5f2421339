// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TBildTabelle.h"

#include <gtest/gtest.h>

namespace ifeld {
namespace {

// Exercises the table of slots 1 to MaxZeiger: finding a free slot, finding the entry under a
// point, deleting a slot, and the predicates for hits and kinds. SetUp lays the table out before
// each fixture test, so a test starts from free entries at the origin and overwrites slots through
// Setze. Deletion is judged by its effect on the rest of the table: later entries move down one
// slot and a new free entry appears at the end. The plain tests need no such table, only one not
// yet set up or a single entry.
class TabelleTest : public ::testing::Test {
protected:
    void SetUp() override { Bilder.TabelleAnlegen(Ursprung); }
    // Writes the given slot directly, so a test fills slots from 1 upwards without gaps.
    void Setze(std::int32_t k, TPoint p, TZeigerArt art) { Init(Bilder[k], p, art); }
    // Slots abSlot..100 hold new free entries at the origin.
    void ErwarteFrei(std::int32_t abSlot) {
        TZeigerBild frei;
        Init(frei, Ursprung, zaFrei);
        for (std::int32_t k = abSlot; k <= MaxZeiger; ++k)
            EXPECT_EQ(Bilder[k], frei) << "slot " << k;
    }
    std::int32_t FreierPlatz() const { return Bilder.FreierPlatz(); }
    std::int32_t PlatzBei(std::int32_t x, std::int32_t y) const { return Bilder.PlatzBei(x, y); }
    bool PlatzLoeschen(std::int32_t k) { return Bilder.PlatzLoeschen(k, Ursprung); }

    const TPoint Ursprung{0, 0};
    TBildTabelle Bilder;
};

TEST_F(TabelleTest, NewTableHoldsFreeEntriesAtTheOriginThatThePointerCanHit) {
    EXPECT_EQ(FreierPlatz(), 1);
    // All 100 free entries lie on this point, and the lowest slot answers.
    EXPECT_EQ(PlatzBei(0, 0), 1);
    EXPECT_EQ(PlatzBei(3, 3), 1); // distance 4.24
    EXPECT_EQ(PlatzBei(3, 4), 0); // distance exactly 5 is no hit
    ErwarteFrei(1);
    const TZeigerBild& b = Bilder[50];
    EXPECT_EQ(b.Ort, (TPoint{0, 0}));
    EXPECT_EQ(b.Radius, 5);
    EXPECT_EQ(b.AltWinkel, 0);
}

TEST_F(TabelleTest, SettingUpAgainReplacesEveryEntry) {
    Setze(1, {300, 200}, zaQuelle);
    Bilder[1].AltWinkel = 77;
    Bilder.TabelleAnlegen(Ursprung);
    EXPECT_EQ(Bilder[1].Art, zaFrei);
    EXPECT_EQ(Bilder[1].Ort, (TPoint{0, 0}));
    EXPECT_EQ(Bilder[1].AltWinkel, 0);
    ErwarteFrei(1);
}

TEST_F(TabelleTest, DeletionClosesTheGapAndKeepsTheOrder) {
    Setze(1, {10, 10}, zaQuelle);
    Setze(2, {20, 20}, zaQuelle);
    Setze(3, {30, 30}, zaZiel);
    Bilder[2].AltWinkel = 22;
    Bilder[3].AltWinkel = 33;
    const TZeigerBild zweiter = Bilder[2];
    const TZeigerBild dritter = Bilder[3];
    ASSERT_TRUE(PlatzLoeschen(1));
    // Whole entries are compared, so the stored angles 22 and 33 must move down together with
    // place and kind.
    EXPECT_EQ(Bilder[1], zweiter);
    EXPECT_EQ(Bilder[2], dritter);
    EXPECT_EQ(FreierPlatz(), 3);
    ErwarteFrei(3);
}

TEST_F(TabelleTest, FullTableHasNoFreeSlotUntilOneIsDeleted) {
    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        Setze(k, {k, 2 * k}, zaQuelle);
    EXPECT_EQ(FreierPlatz(), -1);

    // Slots 38 to 100 each move down by one: 37 takes (38, 76), 99 takes (100, 200), and 100
    // becomes free at the origin.
    ASSERT_TRUE(PlatzLoeschen(37));
    EXPECT_EQ(FreierPlatz(), 100);
    EXPECT_EQ(Bilder[37].Ort, (TPoint{38, 76}));
    EXPECT_EQ(Bilder[99].Ort, (TPoint{100, 200}));
    EXPECT_EQ(Bilder[100].Ort, (TPoint{0, 0}));

    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        Setze(k, {k, 2 * k}, zaZiel);
    // Nothing lies behind the last slot, so nothing moves and 99 keeps its own (99, 198).
    ASSERT_TRUE(PlatzLoeschen(100));
    EXPECT_EQ(FreierPlatz(), 100);
    EXPECT_EQ(Bilder[99].Ort, (TPoint{99, 198}));
}

TEST_F(TabelleTest, OutOfRangeSlotNumbersAreRefusedWithoutTouchingTheTable) {
    Setze(1, {10, 10}, zaQuelle);
    const TBildTabelle vorher = Bilder;
    // 0 and 101 are the direct neighbours of the valid range; at the two extremes, k - 1 or k + 1
    // would overflow.
    for (std::int32_t k : {0, -1, 101, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(PlatzLoeschen(k)) << k;
        EXPECT_EQ(Bilder, vorher) << k;
    }
    EXPECT_EQ(Bilder[1].Art, zaQuelle);
}

TEST(TabelleVorDemAnlegen, DeletionIsRefused) {
    TBildTabelle leer;
    EXPECT_FALSE(leer.Angelegt());
    EXPECT_FALSE(leer.PlatzLoeschen(1, {0, 0}));
    EXPECT_EQ(leer.Eintrag(1), nullptr);
}

TEST_F(TabelleTest, OverlappingEntriesAnswerWithTheLowerSlot) {
    Setze(1, {100, 100}, zaZiel);
    Setze(2, {104, 100}, zaQuelle);
    // 102 is 2 pixels from both centres, 107 is 7 and 3 away, 109 is 9 and exactly 5 away, which
    // is no hit.
    EXPECT_EQ(PlatzBei(102, 100), 1);
    EXPECT_EQ(PlatzBei(107, 100), 2);
    EXPECT_EQ(PlatzBei(109, 100), 0);
}

TEST(Trifft, HitsStrictlyInsideTheRadius) {
    TZeigerBild b;
    Init(b, {50, 50}, zaQuelle);
    // In the last case the square 46341 * 46341 = 2147488281 wraps to -2147479015. That is below
    // 25, yet must not count as a hit.
    const std::tuple<std::int32_t, std::int32_t, bool> faelle[] = {
        {50, 50, true},         {54, 50, true}, {55, 50, false}, {53, 53, true}, // s = 18
        {54, 53, false},                                                         // s = 25
        {46, 47, false},        {46, 48, true},                                  // s = 25, 20
        {50 + 46341, 50, false}};                                                // s wraps negative
    for (auto [x, y, treffer] : faelle)
        EXPECT_EQ(Trifft(b, x, y), treffer) << x << "," << y;
}

TEST(ZeigerArt, SetAndSourceAreTheKindsUsersPlace) {
    TZeigerBild b;
    Init(b, {1, 2}, zaQuelle);
    EXPECT_TRUE(IstGesetzt(b));
    EXPECT_TRUE(IstQuelle(b));
    Init(b, {1, 2}, zaZiel);
    EXPECT_TRUE(IstGesetzt(b));
    EXPECT_FALSE(IstQuelle(b));
    Init(b, {1, 2}, zaFrei);
    EXPECT_FALSE(IstGesetzt(b));
    EXPECT_FALSE(IstQuelle(b));
}

} // namespace
} // namespace ifeld
