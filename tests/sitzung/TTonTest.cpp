// SPDX-License-Identifier: GPL-3.0-or-later
// The tone: silent where two waves cancel, full where they add, its pitch
// from the wavelength, and samples whose loudness never jumps; the key T
// in the session, and the place the tone sounds.

#include "sitzung/TTon.h"
#include "sitzung/TSitzung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace ifeld;

namespace {

constexpr double Rate = 48000;

// A set-up program with sources at the given places, at wavelength lambda.
TZustand Feld(std::initializer_list<TPoint> quellen, std::int32_t lambda = 100) {
    TSitzung s;
    s.Ereignis(TGroesse{800, 600, 800, 628, 1});
    s.Ereignis(TAktivierung{});
    for (const TPoint q : quellen) {
        s.Ereignis(TMausBewegung{q.X, q.Y});
        s.Ereignis(TMausRunter{mbLeft, q.X, q.Y});
        s.Ereignis(TMausHoch{mbLeft, q.X, q.Y});
    }
    TZustand z = s.Zustand();
    z.Lambda = lambda;
    return z;
}

// Sign changes of the samples: two per period.
int Nulldurchgaenge(const std::vector<float>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

TEST(Ton, LoudnessIsTheResultantWhereThePlaceIs) {
    // Two sources 50 apart on a line, wavelength 100: beyond both, the
    // path difference is half a wavelength, between them at 25 from the
    // first a whole one less (0 and 50: 25 and 25).
    const TZustand z = Feld({{100, 300}, {150, 300}});
    struct Fall {
        TPoint ort;
        double amplitude;
    } const faelle[] = {
        {{400, 300}, 0}, // lags 1080 and 900 degrees: they cancel
        {{125, 300}, 1}, // 90 and 90: they add
        {{125, 500}, 1}, // on the middle line, the same distance
        {{100, 300}, 0}, // 0 and 180
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ort.X << "," << f.ort.Y);
        EXPECT_NEAR(KlangBei(z, f.ort).Amplitude, f.amplitude, 1e-12);
    }
    // A third source in line with the second turns the cancellation into
    // one third.
    EXPECT_NEAR(KlangBei(Feld({{100, 300}, {150, 300}, {200, 300}}), {400, 300}).Amplitude, 1.0 / 3,
                1e-12);
    EXPECT_EQ(KlangBei(Feld({}), {400, 300}).Amplitude, 0) << "no source: silent";
    EXPECT_EQ(KlangBei(TZustand{}, {400, 300}), TKlang{}) << "before the set-up";
}

TEST(Ton, PitchIsEightyEightThousandOverTheWavelength) {
    for (const auto& [lambda, hz] :
         {std::pair{100, 880}, std::pair{1000, 88}, std::pair{400, 220}}) {
        const TKlang k = KlangBei(Feld({{100, 300}}, lambda), {300, 300});
        EXPECT_DOUBLE_EQ(k.Frequenz, hz);
        // One second of samples, in blocks as a sound device asks.
        TTon ton(Rate);
        ton.Klang({1, k.Frequenz});
        std::vector<float> s(static_cast<std::size_t>(Rate));
        for (std::size_t i = 0; i < s.size(); i += 512)
            ton.Fuellen(std::span(s).subspan(i, std::min<std::size_t>(512, s.size() - i)));
        EXPECT_NEAR(Nulldurchgaenge(s), 2 * hz, 2) << lambda;
    }
}

// However the tone changes (on, off, a new place, a new wavelength), no
// sample is further from the one before than the sine and the ramp allow,
// and the loudness arrives within the ramp's time.
TEST(Ton, NoStepIsLargerThanTheRampAllows) {
    TTon ton(Rate);
    std::vector<float> s(4800);
    double groessterSchritt = 0;
    float letzter = 0;
    // Of a sine of amplitude 1 at 880 Hz or less, per sample at most
    // 2 pi 880 / rate; of the loudness, 1 / (ramp x rate).
    const double erlaubt =
        2 * std::numbers::pi * 880 / Rate + 1 / (TTon::RampeSekunden * Rate) + 1e-6;
    const auto fuellen = [&] {
        ton.Fuellen(s);
        for (const float v : s) {
            groessterSchritt = std::max(groessterSchritt, std::abs(double{v} - letzter) / erlaubt);
            letzter = v;
        }
    };
    const auto spielen = [&](const TKlang& k) {
        ton.Klang(k);
        fuellen();
        return std::abs(ton.Amplitude() - k.Amplitude) < 1e-12;
    };
    EXPECT_TRUE(spielen({1, 880})) << "full within 100 ms";
    EXPECT_TRUE(spielen({0, 880})) << "silent";
    EXPECT_TRUE(spielen({1, 88})) << "a new wavelength";
    EXPECT_TRUE(spielen({1, 880}));
    EXPECT_TRUE(spielen({0.25, 880}));
    ton.Ausblenden();
    fuellen();
    EXPECT_EQ(ton.Amplitude(), 0) << "faded out";
    EXPECT_LE(groessterSchritt, 1.0);
    // The ramp takes at least 10 ms from silence to full.
    TTon langsam(Rate);
    langsam.Klang({1, 440});
    std::vector<float> zehn(static_cast<std::size_t>(Rate / 100) - 1);
    langsam.Fuellen(zehn);
    EXPECT_LT(langsam.Amplitude(), 1);
}

// The session with the tone: two sources 50 apart at wavelength 100, as
// above; the pointer on the field.
class TonSitzung : public ::testing::Test {
protected:
    void SetUp() override {
        s.Ereignis(TGroesse{800, 600, 800, 628, 1});
        s.Ereignis(TAktivierung{});
        for (const std::int32_t x : {100, 150}) {
            s.Ereignis(TMausRunter{mbLeft, x, 300});
            s.Ereignis(TMausHoch{mbLeft, x, 300});
        }
        s.Ereignis(TMausBewegung{125, 300});
    }
    std::optional<double> Lautstaerke() const {
        const auto ton = s.Ansicht().Ton;
        return ton ? std::optional(ton->Amplitude) : std::nullopt;
    }
    TSitzung s;
};

TEST_F(TonSitzung, TSwitchesTheToneAndTellsIt) {
    EXPECT_EQ(Lautstaerke(), std::nullopt) << "off at start";
    const TAnsicht vorher = s.Ansicht();
    s.Ereignis(TTastenDruck{"t", false});
    EXPECT_NEAR(Lautstaerke().value_or(-1), 1, 1e-12) << "between the sources: they add";
    EXPECT_EQ(s.Ansicht().Ansage, "Ton an. " + s.Ansicht().Zusammenfassung);
    EXPECT_TRUE(s.Ansicht().AnsageFrisch);
    EXPECT_EQ(s.Ansicht().Tastenort, vorher.Tastenort) << "T moves no place";
    EXPECT_EQ(s.Ansicht().Tastatur, vorher.Tastatur);
    // A tick turns the phase, which the resultant's length does not see.
    const std::uint32_t nummer = s.AnsichtNummer();
    s.Ereignis(TTick{});
    EXPECT_EQ(s.AnsichtNummer(), nummer);
    s.Ereignis(TTastenDruck{"T", true});
    EXPECT_EQ(Lautstaerke(), std::nullopt);
    EXPECT_EQ(s.Ansicht().Ansage.rfind("Ton aus. ", 0), 0u) << s.Ansicht().Ansage;
}

TEST_F(TonSitzung, ItSoundsWhereThePointerOrTheKeyboardWorked) {
    s.Ereignis(TTonAn{});
    EXPECT_FALSE(s.Ansicht().AnsageFrisch) << "the tone from the start is told to nobody";
    s.Ereignis(TMausBewegung{400, 300});
    EXPECT_NEAR(*Lautstaerke(), 0, 1e-12) << "beyond both: they cancel";
    // The keyboard's place starts at the field's centre, (400, 300); Shift+
    // Return (a right click there) moves no place, Shift+Down one pixel.
    s.Ereignis(TTastenDruck{"Enter", true});
    EXPECT_NEAR(*Lautstaerke(), 0, 1e-12) << "Shift+Return: still the pointer's";
    s.Ereignis(TTastenDruck{"ArrowDown", true});
    EXPECT_EQ(*Lautstaerke(), KlangBei(s.Zustand(), {400, 301}).Amplitude) << "the keyboard's";
    s.Ereignis(TMausBewegung{125, 500});
    EXPECT_NEAR(*Lautstaerke(), 1, 1e-12) << "the pointer again";
    s.Ereignis(TMausWeg{});
    EXPECT_EQ(*Lautstaerke(), 0) << "off the field";
    // A new wavelength moves the pitch.
    s.Ereignis(TMausBewegung{125, 300});
    s.Ereignis(TMenuBefehl{bfAnhalten});
    s.Ereignis(TScroll{saSchieber, 400});
    EXPECT_DOUBLE_EQ(s.Ansicht().Ton->Frequenz, 220);
}

TEST_F(TonSitzung, WithoutASoundDeviceTheToneGoesOffAndSaysSo) {
    s.Ereignis(TTastenDruck{"t", false});
    s.Ereignis(TTonFehlt{});
    EXPECT_EQ(Lautstaerke(), std::nullopt);
    EXPECT_EQ(s.Ansicht().Ansage.rfind("kein Ton verfügbar. ", 0), 0u) << s.Ansicht().Ansage;
    const std::uint32_t gesagt = s.Ansicht().AnsageNummer;
    s.Ereignis(TTonFehlt{});
    EXPECT_EQ(s.Ansicht().AnsageNummer, gesagt) << "said once";
}

} // namespace
