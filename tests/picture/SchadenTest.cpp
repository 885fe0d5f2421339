// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a pass, an erasing pass or the window does to the canvas, every
// pixel that changed lies in the damage the canvas reports next, and that
// damage comes in y-x bands.

#include "picture/TBildFlaeche.h"
#include "picture/Zeichnen.h"
#include "raster/Zeichenbefehle.h"
#include "support/Baender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace ifeld {
namespace {

// Compares the canvas with the pixels it had before, takes its damage and
// fails for the first changed pixel outside it. Returns how many changed.
std::size_t ErwarteAbgedeckt(const std::vector<std::uint32_t>& vorher, TCanvas& c,
                             const std::string& wo) {
    const std::vector<TRect> schaden = c.SchadenNehmen();
    test::ErwarteBaender(schaden);
    std::vector<bool> gezeigt(vorher.size());
    for (const TRect& r : schaden) {
        EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= c.Breite() && r.Bottom <= c.Hoehe())
            << wo;
        for (std::int32_t y = std::max(r.Top, 0); y < std::min(r.Bottom, c.Hoehe()); ++y)
            for (std::int32_t x = std::max(r.Left, 0); x < std::min(r.Right, c.Breite()); ++x)
                gezeigt[static_cast<std::size_t>(y) * static_cast<std::size_t>(c.Breite()) +
                        static_cast<std::size_t>(x)] = true;
    }
    std::size_t geaendert = 0;
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        if (vorher[i] == c.Daten()[i]) continue;
        ++geaendert;
        if (!gezeigt[i]) {
            ADD_FAILURE() << wo << ": pixel (" << i % static_cast<std::size_t>(c.Breite()) << ","
                          << i / static_cast<std::size_t>(c.Breite()) << ") changed unpresented";
            break;
        }
    }
    return geaendert;
}

TEST(Schaden, EveryChangedPixelIsPresented) {
    // Random sessions: entries placed on and partly off the field (chains of
    // many links reach far beyond it), passes and erasing passes, drags,
    // deletions, wavelength and grid changes, controls shown over the field
    // (some reaching off it) and hidden again, resizes.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        auto modell = std::make_unique<TModell>();
        TModell& m = *modell;
        m.Bilder.TabelleAnlegen(m.Ursprung);
        m.Lambda = 100;
        TBildFlaeche form(300, 200, 16, 39);
        TCanvas& c = form.Canvas();
        std::mt19937 zufall(seed);
        const auto wurf = [&](int n) {
            return static_cast<std::int32_t>(zufall() % static_cast<unsigned>(n));
        };
        const auto ort = [&] {
            return TPoint{wurf(c.Breite() + 80) - 40, wurf(c.Hoehe() + 80) - 40};
        };
        std::vector<TRect> ausschluesse;
        std::vector<std::uint32_t> vorher;
        std::size_t geaendert = 0;
        for (int schritt = 0; schritt < 300 && !HasFailure(); ++schritt) {
            vorher.assign(c.Daten(), c.Daten() + static_cast<std::size_t>(c.Breite()) *
                                                     static_cast<std::size_t>(c.Hoehe()));
            const int art = wurf(14);
            switch (art) {
            case 0:
            case 1:
            case 2:
                if (m.Bilder.FreierPlatz() >= 1)
                    Init(m.Bilder[m.Bilder.FreierPlatz()], ort(), wurf(2) ? zaQuelle : zaZiel);
                break;
            case 3:
                AllesZeichnen(m, form, false);
                m.Bilder[1 + wurf(MaxZeiger)].Ort = ort();
                break;
            case 4:
                AllesZeichnen(m, form, false);
                m.Bilder.PlatzLoeschen(1 + wurf(MaxZeiger), m.Ursprung);
                break;
            case 5:
                m.Lambda = 100 + wurf(901);
                break;
            case 6:
                m.GitterFarbe = wurf(2) ? clSilver : clWhite;
                break;
            case 7: {
                // A control shown: nothing is drawn under it from now on.
                const std::int32_t x = wurf(c.Breite() + 40) - 20, y = wurf(c.Hoehe() + 40) - 20;
                ausschluesse.push_back({x, y, x + 10 + wurf(120), y + 10 + wurf(80)});
                c.Ausschliessen(ausschluesse);
                break;
            }
            case 8:
                // The controls hidden: what they uncover turns white.
                c.Ausschliessen({});
                for (const TRect& r : ausschluesse)
                    for (std::int32_t y = r.Top; y < r.Bottom; ++y)
                        c.Spanne(y, r.Left, r.Right, PixelAus(clWhite));
                ausschluesse.clear();
                break;
            case 9:
                form.Groesse(200 + wurf(200), 150 + wurf(150), 16, 39);
                vorher.resize(static_cast<std::size_t>(c.Breite()) *
                              static_cast<std::size_t>(c.Hoehe()));
                break;
            default:
                AlfaSchritt(m, form);
            }
            // After a resize, pixels are compared where old and new rows
            // differ anyway: the whole canvas is damaged.
            geaendert +=
                ErwarteAbgedeckt(vorher, c,
                                 "seed " + std::to_string(seed) + ", step " +
                                     std::to_string(schritt) + ", action " + std::to_string(art));
        }
        EXPECT_GT(geaendert, 10000u) << "the session changed next to nothing";
    }
}

TEST(Schaden, StrokesOfEveryLengthAndPlaceArePresented) {
    // Lines, discs and rectangles in random colours, near, across and far
    // beyond the edges, with and without excluded rectangles.
    std::mt19937 zufall(23);
    std::uniform_int_distribution<std::int32_t> nah(-60, 260), fern(-100000, 100000);
    const TColor farben[] = {clWhite, clRed, clGreen, clBlack, clSilver};
    TCanvas c(200, 150);
    std::vector<std::uint32_t> vorher;
    for (int fall = 0; fall < 3000 && !HasFailure(); ++fall) {
        const auto koordinate = [&] { return fall % 10 == 0 ? fern(zufall) : nah(zufall); };
        if (fall % 100 == 0) {
            std::vector<TRect> aus;
            for (int i = 0; i < fall / 100 % 3; ++i) {
                const std::int32_t x = nah(zufall), y = nah(zufall);
                aus.push_back({x, y, x + 5 + static_cast<std::int32_t>(zufall() % 60),
                               y + 5 + static_cast<std::int32_t>(zufall() % 60)});
            }
            c.Ausschliessen(aus);
        }
        vorher.assign(c.Daten(), c.Daten() + 200 * 150);
        c.Pen.Color = farben[zufall() % 5];
        const std::int32_t x0 = koordinate(), y0 = koordinate();
        switch (zufall() % 4) {
        case 0:
        case 1:
            MoveTo(c, x0, y0);
            LineTo(c, koordinate(), koordinate());
            break;
        case 2:
            Ellipse(c, x0, y0, x0 + static_cast<std::int32_t>(zufall() % 50),
                    y0 + static_cast<std::int32_t>(zufall() % 50));
            break;
        default:
            Rectangle(c, x0, y0, koordinate(), koordinate());
        }
        ErwarteAbgedeckt(vorher, c, "case " + std::to_string(fall));
    }
}

} // namespace
} // namespace ifeld
