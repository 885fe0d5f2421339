// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TVerzoegerungsSpeicher.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>

namespace ifeld {
namespace {

class VerzoegerungsSpeicherTest : public ::testing::Test {
protected:
    std::int32_t Lambda = 100;
    // Large: allocated once per test, not on the stack.
    std::unique_ptr<TVerzoegerungsSpeicher> speicher = std::make_unique<TVerzoegerungsSpeicher>();
};

TEST_F(VerzoegerungsSpeicherTest, AnswersAsTheDirectComputationWhateverChanges) {
    // Few cells and few values, so that cells are hit, missed and reused with
    // every kind of change; far points reach the wrapped squares.
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<std::int32_t> nah(-3, 3), fern(INT32_MIN, INT32_MAX), zelle(0, 2);
    std::uniform_int_distribution<std::int32_t> lambda(1, 1000), wahl(0, 9);
    TPoint ziel{10, 10}, quelle{40, 50};
    for (int fall = 0; fall < 200000; ++fall) {
        switch (wahl(zufall)) {
        case 0:
            Lambda = lambda(zufall);
            break;
        case 1:
            ziel = {ziel.X + nah(zufall), ziel.Y + nah(zufall)};
            break;
        case 2:
            quelle = {quelle.X + nah(zufall), quelle.Y + nah(zufall)};
            break;
        case 3:
            quelle = {fern(zufall), fern(zufall)};
            break;
        case 4:
            quelle = {ziel.X + 100, ziel.Y};
            break;
        default:
            break;
        }
        const std::int32_t z = zelle(zufall), s = zelle(zufall);
        ASSERT_EQ(speicher->Verzoegerung(z, s, ziel, quelle, Lambda),
                  Verzoegerung(ziel, quelle, Lambda))
            << "case " << fall << ", Lambda " << Lambda;
    }
}

struct Aenderung {
    const char* was;
    TPoint ziel, quelle;
    std::int32_t lambda;
};

TEST_F(VerzoegerungsSpeicherTest, OneCellNeverServesAnotherPairsLag) {
    // Source 500 pixels from the target: 1800 degrees at Lambda 100.
    ASSERT_EQ(speicher->Verzoegerung(7, 9, {0, 0}, {300, 400}, 100), 1800);
    const Aenderung faelle[] = {{"Lambda", {0, 0}, {300, 400}, 1000},
                                {"target", {0, 1}, {300, 400}, 100},
                                {"source", {0, 0}, {301, 400}, 100},
                                {"both swapped", {300, 400}, {0, 0}, 100},
                                {"back to the first", {0, 0}, {300, 400}, 100}};
    for (const Aenderung& f : faelle) {
        EXPECT_EQ(speicher->Verzoegerung(7, 9, f.ziel, f.quelle, f.lambda),
                  Verzoegerung(f.ziel, f.quelle, f.lambda))
            << f.was;
    }
    // The neighbouring cells are untouched by all this.
    EXPECT_EQ(speicher->Verzoegerung(7, 10, {0, 0}, {0, 50}, 100), 180);
    EXPECT_EQ(speicher->Verzoegerung(TVerzoegerungsSpeicher::Zeilen - 1,
                                     TVerzoegerungsSpeicher::Spalten - 1, {0, 0}, {0, 25}, 100),
              90);
}

} // namespace
} // namespace ifeld
