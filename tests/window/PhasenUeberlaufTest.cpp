// SPDX-License-Identifier: GPL-3.0-or-later
// The phase counter at the top of the 32-bit range: it wraps to the bottom and
// the picture goes on as the model says, with entries placed and dragged
// across the wrap.

#include "FensterHilfen.h"
#include "model/TBildTabelle.h"
#include "picture/Zeichnen.h"
#include "window/TFeld.h"
#include "window/TFrmIntFeld.h"

#include <QtTest>

#include <cstdint>
#include <limits>
#include <memory>

using namespace ifeld;

namespace {

// Where the chain of the target in slot k ends at phase Alfa.
TPoint KettenEnde(const TZustand& z, std::int32_t k) {
    const TPoint ziel = z.Bilder[k].Ort;
    TPoint p = ziel;
    for (std::int32_t q = 1; q <= MaxZeiger; ++q)
        if (IstQuelle(z.Bilder[q]))
            p = ZeigerSpitze(p, ZeigerLaenge, Phase(z.Alfa, ziel, z.Bilder[q].Ort, z.Lambda));
    return p;
}

} // namespace

class PhasenUeberlaufTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmIntFeld> form;

    void Klick(Qt::MouseButton b, QPoint p) {
        QTest::mouseMove(form->Feld, p + QPoint(1, 0));
        QTest::mouseMove(form->Feld, p);
        QTest::mousePress(form->Feld, b, {}, p);
        QTest::mouseRelease(form->Feld, b, {}, p);
    }
    void Ziehen(QPoint von, QPoint nach) {
        QTest::mouseMove(form->Feld, von + QPoint(1, 0));
        QTest::mouseMove(form->Feld, von);
        QTest::mousePress(form->Feld, Qt::LeftButton, {}, von);
        QTest::mouseMove(form->Feld, nach);
        QTest::mouseRelease(form->Feld, Qt::LeftButton, {}, nach);
    }
    TColor Farbe(TPoint p) const { return form->Canvas().FarbeBei(p.X, p.Y); }

private slots:
    void init() {
        form = GezeigtesFenster();
        QVERIFY(form);
        form->TimerAlfaZaehler->stop();
    }
    void cleanup() { form.reset(); }

    void ticksAcrossTheWrapFollowTheModel() {
        Klick(Qt::LeftButton, {200, 200});
        Klick(Qt::RightButton, {500, 300});
        Klick(Qt::LeftButton, {600, 150});
        // Far out, where the squared distances to it wrap in 32 bits.
        Ziehen({600, 150}, {-100000, 70000});
        QCOMPARE(form->Zustand().Bilder[3].Ort, (TPoint{-100000, 70000}));

        const std::int32_t start = std::numeric_limits<std::int32_t>::max() - 150;
        form->Zustand().Alfa = start;
        for (std::int64_t i = 1; i <= 300; ++i) {
            form->TimerAlfaZaehlerTimer();
            QCOMPARE(form->Zustand().Alfa, Wrap32(start + i));
            for (std::int32_t k = 1; k <= 3; ++k)
                QCOMPARE(form->Zustand().Bilder[k].AltWinkel, form->Zustand().Alfa);
            // The tip discs, outlined in the entry's colour, at the model's tips.
            const TPoint spitze =
                ZeigerSpitze(form->Zustand().Bilder[1].Ort, ZeigerLaenge, form->Zustand().Alfa);
            QCOMPARE(Farbe({spitze.X - 5, spitze.Y}), clRed);
            const TPoint ende = KettenEnde(form->Zustand(), 2);
            QCOMPARE(Farbe({ende.X - 5, ende.Y}), clGreen);
            if (i == 151) QCOMPARE(form->Zustand().Alfa, std::numeric_limits<std::int32_t>::min());
            // A drag just before the wrap: the erasing pass runs with the
            // angles of the last visible one.
            if (i == 150) Ziehen({200, 200}, {300, 420});
        }

        // Nothing red is left but the source's cross and phasor at its new place.
        const TPoint q = form->Zustand().Bilder[1].Ort;
        for (int y = 0; y < form->Canvas().Hoehe(); ++y)
            for (int x = 0; x < form->Canvas().Breite(); ++x)
                if (Farbe({x, y}) == clRed)
                    QVERIFY2((x - q.X) * (x - q.X) + (y - q.Y) * (y - q.Y) <= 31 * 31,
                             qPrintable(QStringLiteral("red remnant at %1,%2").arg(x).arg(y)));
    }
};

QTEST_MAIN(PhasenUeberlaufTest)
#include "PhasenUeberlaufTest.moc"
