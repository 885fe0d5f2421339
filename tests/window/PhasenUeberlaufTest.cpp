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
        QTest::mouseMove(FeldVon(*form), p + QPoint(1, 0));
        QTest::mouseMove(FeldVon(*form), p);
        QTest::mousePress(FeldVon(*form), b, {}, p);
        QTest::mouseRelease(FeldVon(*form), b, {}, p);
    }
    void Ziehen(QPoint von, QPoint nach) {
        QTest::mouseMove(FeldVon(*form), von + QPoint(1, 0));
        QTest::mouseMove(FeldVon(*form), von);
        QTest::mousePress(FeldVon(*form), Qt::LeftButton, {}, von);
        QTest::mouseMove(FeldVon(*form), nach);
        QTest::mouseRelease(FeldVon(*form), Qt::LeftButton, {}, nach);
    }
    TColor Farbe(TPoint p) const { return form->Sitzung().Canvas().FarbeBei(p.X, p.Y); }

private slots:
    void init() {
        form = GezeigtesFenster();
        QVERIFY(form);
        TimerVon(*form)->stop();
    }
    void cleanup() { form.reset(); }

    void ticksAcrossTheWrapFollowTheModel() {
        // Three entries, one of them dragged far out; then the phase just
        // before the top and that entry further out than a pointer reaches,
        // where the squared distances to it wrap in 32 bits: no lesson of the
        // window gets there in time, so the window goes on from that state.
        Klick(Qt::LeftButton, {200, 200});
        Klick(Qt::RightButton, {500, 300});
        Klick(Qt::LeftButton, {600, 150});
        Ziehen({600, 150}, {-30000, 30000});
        QCOMPARE(form->Sitzung().Zustand().Bilder[3].Ort, (TPoint{-30000, 30000}));
        const std::int32_t start = std::numeric_limits<std::int32_t>::max() - 150;
        TZustand z = form->Sitzung().Zustand();
        z.Alfa = start;
        z.Bilder[3].Ort = {-100000, 70000};
        form = std::make_unique<TFrmIntFeld>(nullptr, z);
        form->setGeometry(0, 0, 800, 600);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        TimerVon(*form)->stop();
        for (std::int64_t i = 1; i <= 300; ++i) {
            Tick(*form);
            QCOMPARE(form->Sitzung().Zustand().Alfa, Wrap32(start + i));
            for (std::int32_t k = 1; k <= 3; ++k)
                QCOMPARE(form->Sitzung().Zustand().Bilder[k].AltWinkel,
                         form->Sitzung().Zustand().Alfa);
            // The tip discs, outlined in the entry's colour, at the model's tips.
            const TPoint spitze = ZeigerSpitze(form->Sitzung().Zustand().Bilder[1].Ort,
                                               ZeigerLaenge, form->Sitzung().Zustand().Alfa);
            QCOMPARE(Farbe({spitze.X - 5, spitze.Y}), clRed);
            const TPoint ende = KettenEnde(form->Sitzung().Zustand(), 2);
            QCOMPARE(Farbe({ende.X - 5, ende.Y}), clGreen);
            if (i == 151)
                QCOMPARE(form->Sitzung().Zustand().Alfa, std::numeric_limits<std::int32_t>::min());
            // A drag just before the wrap: the erasing pass runs with the
            // angles of the last visible one.
            if (i == 150) Ziehen({200, 200}, {300, 420});
        }

        // Nothing red is left but the source's cross and phasor at its new place.
        const TPoint q = form->Sitzung().Zustand().Bilder[1].Ort;
        for (int y = 0; y < form->Sitzung().Canvas().Hoehe(); ++y)
            for (int x = 0; x < form->Sitzung().Canvas().Breite(); ++x)
                if (Farbe({x, y}) == clRed)
                    QVERIFY2((x - q.X) * (x - q.X) + (y - q.Y) * (y - q.Y) <= 31 * 31,
                             qPrintable(QStringLiteral("red remnant at %1,%2").arg(x).arg(y)));
    }
};

QTEST_MAIN(PhasenUeberlaufTest)
#include "PhasenUeberlaufTest.moc"
