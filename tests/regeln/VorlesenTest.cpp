// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the field.

#include "regeln/Vorlesen.h"
#include "picture/TBildFlaeche.h"
#include "regeln/Bedienung.h"
#include "regeln/Eingabe.h"
#include "regeln/Regeln.h"

#include <gtest/gtest.h>

namespace ifeld {
namespace {

// Drives the rules through presses, moves, commands and timer ticks on one state, then compares
// the German sentences derived from that state word for word. Descriptions read the state as it
// stands, while an announcement compares it with a snapshot taken earlier, so where a test takes
// its snapshot decides which changes are told.
class VorlesenTest : public ::testing::Test {
protected:
    void SetUp() override { Aktivierung(z); }
    void Setzen(TMouseButton b, std::int32_t x, std::int32_t y) {
        Druck(z, form, b, x, y);
        FormMouseUp(z, form, b, x, y);
    }

    TZustand z;
    TBildFlaeche form{640, 480, 16, 39};
};

TEST_F(VorlesenTest, TheFieldTellsItsEntriesWavelengthClockAndGrid) {
    EXPECT_EQ(Feldbeschreibung(z), "0 Quellen, 0 Ziele, Wellenlänge 100, läuft, Gitter an");
    Setzen(mbLeft, 100, 100);
    Setzen(mbLeft, 150, 100);
    Setzen(mbRight, 300, 300);
    Befehl(z, form, bfAnhalten);
    Befehl(z, form, bfGitAus);
    // One target takes the singular "1 Ziel", where none took the plural "0 Ziele".
    EXPECT_EQ(Feldbeschreibung(z), "2 Quellen, 1 Ziel, Wellenlänge 100, angehalten, Gitter aus");
}

// Two sources 50 pixels apart at wavelength 100: half a wavelength's
// difference cancels on the axis through them and adds on their bisector.
TEST_F(VorlesenTest, ATargetsChainTellsItsResultant) {
    Setzen(mbLeft, 200, 200);
    Setzen(mbLeft, 250, 200);
    Setzen(mbRight, 100, 200); // lags 100 and 150 pixels: opposite
    Setzen(mbRight, 225, 400); // equally far from both: in line
    // Entries are numbered from 1 in the order placed, sources and targets together, so the first
    // target is 3.
    EXPECT_EQ(Resultierende(z, 3), 0);
    EXPECT_EQ(Resultierende(z, 4), 100);
    // One pixel off still finds the target, and the text gives its own position, not the one asked
    // for.
    EXPECT_EQ(Ortsbeschreibung(z, 101, 201),
              "Ziel 3 bei 100, 200: Kette aus 2 Gliedern, Resultierende 0 %, Auslöschung");
    EXPECT_EQ(Ortsbeschreibung(z, 225, 400),
              "Ziel 4 bei 225, 400: Kette aus 2 Gliedern, Resultierende 100 %, Verstärkung");
    EXPECT_EQ(Ortsbeschreibung(z, 200, 200), "Quelle 1 bei 200, 200");
    EXPECT_EQ(Ortsbeschreibung(z, 500, 50), "nichts bei 500, 50");
}

TEST_F(VorlesenTest, ChangesAreAnnouncedTicksAndMovesAreNot) {
    TUeberblick u = Ueberblick(z);
    Setzen(mbLeft, 100, 100);
    EXPECT_EQ(Ansage(u, z), "Quelle gesetzt. 1 Quelle, 0 Ziele, Wellenlänge 100, läuft, Gitter an");
    // Without a new snapshot the placing above would be told again.
    u = Ueberblick(z);
    TimerAlfaZaehlerTimer(z, form);
    Bewegung(z, form, 300, 300);
    EXPECT_EQ(Ansage(u, z), "");
    Druck(z, form, mbLeft, 100, 100);
    // Taken after the press has picked the source up, so that only the drop is left to tell.
    u = Ueberblick(z);
    Bewegung(z, form, 200, 200);
    FormMouseUp(z, form, mbLeft, 200, 200);
    EXPECT_TRUE(Ansage(u, z).starts_with("abgelegt. 1 Quelle")) << Ansage(u, z);
    u = Ueberblick(z);
    Befehl(z, form, bfAnhalten);
    ScrBarLambdaScroll(z, form, 400);
    // Two changes share one announcement, the wavelength first although it changed last.
    EXPECT_TRUE(Ansage(u, z).starts_with("Wellenlänge 400, angehalten. 1 Quelle")) << Ansage(u, z);
    u = Ueberblick(z);
    Befehl(z, form, bfNeu);
    EXPECT_TRUE(Ansage(u, z).starts_with("neu gestartet, läuft weiter. 0 Quellen")) << Ansage(u, z);
}

} // namespace
} // namespace ifeld
