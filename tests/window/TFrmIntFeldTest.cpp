// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, timer, commands, scroll bar and memo of the real window.

#include "window/TFrmIntFeld.h"
#include "FensterHilfen.h"
#include "model/TBildTabelle.h"
#include "picture/Zeichnen.h"
#include "regeln/Texte.h"
#include "window/TFeld.h"

#include <QAccessible>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace ifeld;

namespace {

// A white canvas of the window's size and exclusions, to draw on afresh.
struct Sauber : TZeichenFlaeche {
    explicit Sauber(TFrmIntFeld& f)
        : c(f.Canvas().Breite(), f.Canvas().Hoehe()), w(f.Width()), h(f.Height()) {
        c.Ausschliessen(f.Canvas().Ausschluesse());
    }
    std::int32_t Width() const override { return w; }
    std::int32_t Height() const override { return h; }
    TCanvas& Canvas() override { return c; }
    TCanvas c;
    std::int32_t w, h;
};

} // namespace

class TFrmIntFeldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmIntFeld> form;

    void Starten() {
        form = GezeigtesFenster();
        QVERIFY(form);
    }
    TColor Farbe(int x, int y) const { return form->Canvas().FarbeBei(x, y); }
    // True when column x, from row 1 on, is white but where the rows of the
    // current grid cross it.
    bool SpalteWeiss(int x) const {
        for (int y = 1; y < form->Canvas().Hoehe(); ++y)
            if ((y - form->Zustand().Lambda / 4) % form->Zustand().Lambda != 0 &&
                Farbe(x, y) != clWhite)
                return false;
        return true;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            form->TimerAlfaZaehlerTimer();
    }
    static void ScrollPfeilRechts(QScrollBar* bar) {
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = Qt::Horizontal;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        opt.subControls = QStyle::SC_All;
        const QRect pfeil = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt,
                                                         QStyle::SC_ScrollBarAddLine, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, pfeil.center());
    }

private slots:
    void cleanup() { form.reset(); }

    void windowDescription() {
        Starten();
        QCOMPARE(form->windowTitle(), QStringLiteral("Interferenzfeld"));
        QStringList leiste;
        for (QAction* a : form->Menu->actions())
            leiste << Beschriftung(a->text());
        QCOMPARE(leiste,
                 (QStringList{"Neu starten", "andere Wellenlänge", "Gitter", "Info", "Beenden"}));
        QCOMPARE(Beschriftung(form->MenuAnhalten->text()), QStringLiteral("Anhalten zum Ändern "));
        QCOMPARE(Beschriftung(form->MenuWeiter->text()), QStringLiteral("Weiter"));
        QCOMPARE(Beschriftung(form->MenGitEin->text()), QStringLiteral("EIn"));
        QCOMPARE(Beschriftung(form->MenGitAus->text()), QStringLiteral("Aus"));
        QCOMPARE(Beschriftung(form->MenAufhoeren->text()), QStringLiteral("Aufhören"));
        QCOMPARE(form->MenuPause->actions(),
                 (QList<QAction*>{form->MenuAnhalten, form->MenuWeiter}));
        // A screen reader reads the captions as they show, without markers.
        const auto vorgelesen = [](QWidget* menue) {
            QStringList namen;
            QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menue);
            for (int i = 0; m && i < m->childCount(); ++i)
                namen << m->child(i)->text(QAccessible::Name);
            return namen;
        };
        QCOMPARE(vorgelesen(form->Menu), leiste);
        QCOMPARE(vorgelesen(form->MenuPause), (QStringList{"Anhalten zum Ändern ", "Weiter"}));
        QCOMPARE(vorgelesen(form->MenGitter), (QStringList{"EIn", "Aus"}));
        QCOMPARE(vorgelesen(form->MenuEnde), QStringList{"Aufhören"});

        QCOMPARE(form->ScrBarLambda->orientation(), Qt::Horizontal);
        QCOMPARE(form->ScrBarLambda->minimum(), 100);
        QCOMPARE(form->ScrBarLambda->maximum(), 1000);
        QCOMPARE(form->ScrBarLambda->singleStep(), 1);
        QCOMPARE(form->ScrBarLambda->pageStep(), 100);
        QVERIFY(form->ScrBarLambda->isHidden());

        const QStringList zeilen = form->MemoInfo->toPlainText().split('\n');
        QCOMPARE(zeilen.size(), 21);
        for (std::size_t i = 0; i < HilfeText.size(); ++i)
            QCOMPARE(zeilen[static_cast<int>(i)], QString::fromUtf8(HilfeText[i]));
        QCOMPARE(zeilen[12],
                 QStringLiteral("    (Quelle oder Ziel) an eine andere Stelle ziehen,"));
        QCOMPARE(zeilen[17], QStringLiteral("Das Gitter hat den Linienabstand lambda, "));
        QVERIFY(!form->MemoInfo->isReadOnly());
        QCOMPARE(form->MemoInfo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(form->MemoInfo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(form->MemoInfo->isHidden());

        QCOMPARE(form->TimerAlfaZaehler->interval(), 10);
        QCOMPARE(form->TimerAlfaZaehler->timerType(), Qt::PreciseTimer);
    }

    void startupInitialisesOnceAndAnimates() {
        Starten();
        QCOMPARE(form->Zustand().Lambda, 100);
        QCOMPARE(form->Zustand().GitterFarbe, clSilver);
        QVERIFY(form->TimerAlfaZaehler->isActive());
        QCOMPARE(form->Zustand().Bilder.FreierPlatz(), 1);
        QTRY_VERIFY(form->Zustand().Alfa >= 3);
        // The first passes drew the grid at a quarter wavelength.
        QCOMPARE(Farbe(25, 10), clSilver);
        QCOMPARE(Farbe(125, 10), clSilver);
        QCOMPARE(Farbe(26, 10), clWhite);
        QCOMPARE(Farbe(10, 125), clSilver);

        // A later activation changes nothing.
        Init(form->Zustand().Bilder[1], {300, 200}, zaQuelle);
        const std::int32_t vorher = form->Zustand().Alfa;
        QEvent aktiv(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form.get(), &aktiv);
        QCOMPARE(form->Zustand().Bilder[1].Art, zaQuelle);
        QVERIFY(form->Zustand().Alfa >= vorher);
    }

    void neuStartenResetsModelAndClears() {
        Starten();
        form->TimerAlfaZaehler->stop(); // no ticks between the steps below
        Init(form->Zustand().Bilder[1], {300, 200}, zaQuelle);
        Init(form->Zustand().Bilder[2], {200, 300}, zaZiel);
        Ticks(40);
        QCOMPARE(Farbe(300, 200), clRed);
        form->ScrBarLambda->setValue(400);
        form->Zustand().Lambda = 400;
        form->MenuNeu->trigger();
        QCOMPARE(form->Zustand().Alfa, 0);
        QCOMPARE(form->Zustand().Lambda, 100);
        QCOMPARE(form->Zustand().Bilder.FreierPlatz(), 1);
        // The animation runs (the test holds the Qt timer itself).
        QVERIFY(form->Zustand().TimerAlfaZaehler.Enabled);
        QCOMPARE(form->ScrBarLambda->value(), 400);
        // Cleared: white, outlined along the top and left in the colour the
        // last stroke left (green: the target was drawn last).
        QCOMPARE(Farbe(300, 200), clWhite);
        QCOMPARE(Farbe(25, 300), clWhite);
        QCOMPARE(Farbe(0, 300), clGreen);
        QCOMPARE(Farbe(300, 0), clGreen);
    }

    void enablingARunningTimerNeitherRestartsNorDelaysIt() {
        Starten();
        const int id = form->TimerAlfaZaehler->timerId();
        form->MenuNeu->trigger();
        form->MenuWeiter->trigger();
        QCOMPARE(form->TimerAlfaZaehler->timerId(), id);
    }

    void pauseFreezesAndContinueClearsWithTheNewSpacing() {
        Starten();
        QTRY_VERIFY(form->Zustand().Alfa >= 2);
        form->MenuAnhalten->trigger();
        QVERIFY(!form->TimerAlfaZaehler->isActive());
        QVERIFY(form->ScrBarLambda->isVisible());
        const std::int32_t alfa = form->Zustand().Alfa;
        QTest::qWait(60);
        QCOMPARE(form->Zustand().Alfa, alfa);

        form->ScrBarLambda->setSliderPosition(400); // a thumb drag to 400
        QCOMPARE(form->Zustand().Lambda, 400);
        form->MenuWeiter->trigger();
        QVERIFY(form->TimerAlfaZaehler->isActive());
        QVERIFY(form->ScrBarLambda->isHidden());
        QVERIFY(SpalteWeiss(25));
        QTRY_VERIFY(form->Zustand().Alfa > alfa);
        QCOMPARE(Farbe(100, 300), clSilver);
        QCOMPARE(Farbe(500, 300), clSilver);
        QVERIFY(SpalteWeiss(25));
    }

    void gridSwitch() {
        Starten();
        form->TimerAlfaZaehler->stop();
        Ticks(1);
        QCOMPARE(Farbe(25, 300), clSilver);
        form->MenGitAus->trigger();
        QCOMPARE(form->Zustand().GitterFarbe, clWhite);
        Ticks(1);
        QCOMPARE(Farbe(25, 300), clWhite);
        form->MenGitEin->trigger();
        QCOMPARE(form->Zustand().GitterFarbe, clSilver);
        Ticks(1);
        QCOMPARE(Farbe(25, 300), clSilver);
    }

    void memoShowsNothingIsDrawnUnderItAndAClickUncoversWhite() {
        Starten();
        form->TimerAlfaZaehler->stop();
        Ticks(1);
        const QRect memo = form->MemoInfo->geometry();
        const int x = 125, y = memo.center().y(); // a grid column through the memo
        QVERIFY(memo.left() < x && x < memo.right());
        QCOMPARE(Farbe(x, y), clSilver);

        form->MenuInfo->trigger();
        QVERIFY(form->MemoInfo->isVisible());
        Init(form->Zustand().Bilder[1], {memo.center().x(), y}, zaQuelle);
        Ticks(2);
        QVERIFY(Farbe(memo.center().x(), y) != clRed);
        QCOMPARE(Farbe(x, memo.bottom() + 10), clSilver);

        // The Qt timer stays stopped, so that no pass can draw before the
        // check of the uncovered white; the animation itself goes on.
        QTest::mouseClick(form->MemoInfo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(form->MemoInfo->isHidden());
        QVERIFY(form->Zustand().TimerAlfaZaehler.Enabled);
        QCOMPARE(Farbe(x, y), clWhite);
        Ticks(1);
        QCOMPARE(Farbe(x, y), clSilver);
        QCOMPARE(Farbe(memo.center().x(), y), clRed);
    }

    void everyScrollNotificationSetsLambda() {
        Starten();
        form->MenuAnhalten->trigger();
        QScrollBar* bar = form->ScrBarLambda;
        ScrollPfeilRechts(bar);
        QCOMPARE(form->Zustand().Lambda, 101);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(form->Zustand().Lambda, 201);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(form->Zustand().Lambda, 1000);

        // "Neu starten" from Paused: Lambda 100 while the bar stays at 1000.
        form->MenuNeu->trigger();
        QCOMPARE(form->Zustand().Lambda, 100);
        QCOMPARE(bar->value(), 1000);
        // A step at the bound moves nothing, yet sets Lambda from the bar.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(form->Zustand().Lambda, 1000);

        form->MenuNeu->trigger();
        QCOMPARE(form->Zustand().Lambda, 100);
        // So does the notification that ends a scroll action: a press and
        // release that move nothing.
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() - 40, bar->height() / 2));
        form->Zustand().Lambda = 100;
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 40, bar->height() / 2));
        QTRY_COMPARE(form->Zustand().Lambda, bar->value());
    }

    void wavelengthChangeWhileRunningStartsClean() {
        Starten();
        form->MenuAnhalten->trigger();
        form->MenuNeu->trigger(); // running, bar still visible
        form->TimerAlfaZaehler->stop();
        Init(form->Zustand().Bilder[1], {300, 300}, zaQuelle);
        Init(form->Zustand().Bilder[2], {480, 420}, zaZiel);
        Ticks(5);
        QCOMPARE(Farbe(25, 300), clSilver);
        form->TimerAlfaZaehler->start();
        form->ScrBarLambda->triggerAction(QAbstractSlider::SliderPageStepAdd);
        form->TimerAlfaZaehler->stop();
        QCOMPARE(form->Zustand().Lambda, 200);
        Ticks(1);
        // The pass after the change drew on a cleared field: the picture is
        // what one pass draws on a white canvas (but for the clearing
        // rectangle's outline in row and column 0).
        QVERIFY(SpalteWeiss(25));
        QCOMPARE(Farbe(50, 300), clSilver);
        Sauber sauber(*form);
        AllesZeichnen(form->Zustand(), sauber, true);
        int anders = 0;
        for (int y = 1; y < sauber.c.Hoehe(); ++y)
            for (int x = 1; x < sauber.c.Breite(); ++x)
                anders += Farbe(x, y) != sauber.c.FarbeBei(x, y);
        QCOMPARE(anders, 0);
    }

    void quitClosesTheWindow() {
        Starten();
        form->MenAufhoeren->trigger();
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(TFrmIntFeldTest)
#include "TFrmIntFeldTest.moc"
