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
    // AllesZeichnen draws on a TZeichenFlaeche, so this one can stand in for the window. Width()
    // and Height() come from the session and not from the canvas, so that a pass sees the same
    // measures as in the window.
    explicit Sauber(TFrmIntFeld& f)
        : c(f.Sitzung().Canvas().Breite(), f.Sitzung().Canvas().Hoehe()), w(f.Sitzung().Width()),
          h(f.Sitzung().Height()) {
        // Without the same exclusions the two canvases could differ where the window leaves pixels
        // undrawn, and a pixel by pixel comparison would count them.
        c.Ausschliessen(f.Sitzung().Canvas().Ausschluesse());
    }
    std::int32_t Width() const override { return w; }
    std::int32_t Height() const override { return h; }
    TCanvas& Canvas() override { return c; }
    TCanvas c;
    std::int32_t w, h;
};

} // namespace

// There is no init() here: the tests call Starten() themselves, since one of them has to show and
// activate its window in its own way. Tests that compare pixels mostly stop the Qt timer and call
// Ticks(), so that no pass runs between two checks.
class TFrmIntFeldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmIntFeld> form;

    void Starten() {
        form = GezeigtesFenster();
        QVERIFY(form);
    }
    TColor Farbe(int x, int y) const { return form->Sitzung().Canvas().FarbeBei(x, y); }
    // True when column x, from row 1 on, is white but where the rows of the
    // current grid cross it.
    bool SpalteWeiss(int x) const {
        // Grid rows lie at Lambda / 4 and then every Lambda: 25, 125, 225 for 100, and 100, 500
        // for 400. Above the first row the remainder is negative but not 0, so those pixels are
        // checked too.
        for (int y = 1; y < form->Sitzung().Canvas().Hoehe(); ++y)
            if ((y - form->Sitzung().Zustand().Lambda / 4) % form->Sitzung().Zustand().Lambda !=
                    0 &&
                Farbe(x, y) != clWhite)
                return false;
        return true;
    }
    void Ticks(int n) {
        // The ticks go to the window as events, so they work while the Qt timer is stopped.
        for (int i = 0; i < n; ++i)
            Tick(*form);
    }
    static void ScrollPfeilRechts(QScrollBar* bar) {
        // The option is filled by hand because QScrollBar's own initStyleOption is protected. The
        // style works out the arrow's place from these values, so they must match the bar.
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

    // The submenu that holds the item of command b.
    QMenu* Untermenu(ifeld::TBefehl b) const {
        // The item's parent is the submenu it was added to. The command must have an item in a
        // submenu: AktionVon gives null for one without an item, and the cast gives null where the
        // parent is no menu.
        return qobject_cast<QMenu*>(AktionVon(*form, b)->parent());
    }

private slots:
    void cleanup() { form.reset(); }

    void windowDescription() {
        Starten();
        QCOMPARE(form->windowTitle(), QStringLiteral("Interferenzfeld"));
        QStringList leiste;
        for (QAction* a : form->menuBar()->actions())
            leiste << Beschriftung(a->text());
        QCOMPARE(leiste,
                 (QStringList{"Neu starten", "andere Wellenlänge", "Gitter", "Info", "Beenden"}));
        QCOMPARE(Beschriftung(AktionVon(*form, ifeld::bfAnhalten)->text()),
                 QStringLiteral("Anhalten zum Ändern "));
        QCOMPARE(Beschriftung(AktionVon(*form, ifeld::bfWeiter)->text()), QStringLiteral("Weiter"));
        QCOMPARE(Beschriftung(AktionVon(*form, ifeld::bfGitEin)->text()), QStringLiteral("EIn"));
        QCOMPARE(Beschriftung(AktionVon(*form, ifeld::bfGitAus)->text()), QStringLiteral("Aus"));
        QCOMPARE(Beschriftung(AktionVon(*form, ifeld::bfAufhoeren)->text()),
                 QStringLiteral("Aufhören"));
        // AktionVon finds items by caption. Comparing the whole list also fixes their order and
        // that the submenu holds nothing else.
        QCOMPARE(Untermenu(ifeld::bfAnhalten)->actions(),
                 (QList<QAction*>{AktionVon(*form, ifeld::bfAnhalten),
                                  AktionVon(*form, ifeld::bfWeiter)}));
        // A screen reader reads the captions as they show, without markers.
        const auto vorgelesen = [](QWidget* menu) {
            QStringList namen;
            QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menu);
            // Without an accessible interface the loop does not run, and the empty list fails the
            // comparison instead of a null pointer being followed.
            for (int i = 0; m && i < m->childCount(); ++i)
                namen << m->child(i)->text(QAccessible::Name);
            return namen;
        };
        QCOMPARE(vorgelesen(form->menuBar()), leiste);
        QCOMPARE(vorgelesen(Untermenu(ifeld::bfAnhalten)),
                 (QStringList{"Anhalten zum Ändern ", "Weiter"}));
        QCOMPARE(vorgelesen(Untermenu(ifeld::bfGitEin)), (QStringList{"EIn", "Aus"}));
        QCOMPARE(vorgelesen(Untermenu(ifeld::bfAufhoeren)), QStringList{"Aufhören"});

        QCOMPARE(RollbalkenVon(*form)->orientation(), Qt::Horizontal);
        QCOMPARE(RollbalkenVon(*form)->minimum(), 100);
        QCOMPARE(RollbalkenVon(*form)->maximum(), 1000);
        QCOMPARE(RollbalkenVon(*form)->singleStep(), 1);
        QCOMPARE(RollbalkenVon(*form)->pageStep(), 100);
        // The bar is hidden while the animation runs; pausing shows it.
        QVERIFY(RollbalkenVon(*form)->isHidden());

        const QStringList zeilen = MemoVon(*form)->toPlainText().split('\n');
        QCOMPARE(zeilen.size(), 21);
        for (std::size_t i = 0; i < HilfeText.size(); ++i)
            QCOMPARE(zeilen[static_cast<int>(i)], QString::fromUtf8(HilfeText[i]));
        // The loop above only shows that the memo agrees with HilfeText. These two lines are
        // spelled out so that a change in the table itself is noticed, in the leading and trailing
        // blanks too.
        QCOMPARE(zeilen[12],
                 QStringLiteral("    (Quelle oder Ziel) an eine andere Stelle ziehen,"));
        QCOMPARE(zeilen[17], QStringLiteral("Das Gitter hat den Linienabstand lambda, "));
        QVERIFY(!MemoVon(*form)->isReadOnly());
        QCOMPARE(MemoVon(*form)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(MemoVon(*form)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(MemoVon(*form)->isHidden());

        QCOMPARE(TimerVon(*form)->interval(), 10);
        QCOMPARE(TimerVon(*form)->timerType(), Qt::PreciseTimer);
    }

    void startupInitialisesOnceAndAnimates() {
        Starten();
        QCOMPARE(form->Sitzung().Zustand().Lambda, 100);
        QCOMPARE(form->Sitzung().Zustand().GitterFarbe, clSilver);
        QVERIFY(TimerVon(*form)->isActive());
        // The first free slot is 1, so the table exists and is empty.
        QCOMPARE(form->Sitzung().Zustand().Bilder.FreierPlatz(), 1);
        // QTRY_VERIFY keeps the event loop running while it waits, so these ticks come from the
        // real timer.
        QTRY_VERIFY(form->Sitzung().Zustand().Alfa >= 3);
        // The first passes drew the grid at a quarter wavelength.
        QCOMPARE(Farbe(25, 10), clSilver);
        // Lambda is 100, so lines lie at 100 / 4 = 25 and at 25 + 100 = 125. Column 26, right
        // beside a line, must be white, and row 125 shows that the same spacing holds downwards.
        QCOMPARE(Farbe(125, 10), clSilver);
        QCOMPARE(Farbe(26, 10), clWhite);
        QCOMPARE(Farbe(10, 125), clSilver);

        // A later activation changes nothing.
        Setzen(*form, {300, 200}, ifeld::mbLeft);
        // The timer still runs, so Alfa may grow and is compared with >=. A second initialisation
        // would show as an empty slot 1 or as a phase set back.
        const std::int32_t vorher = form->Sitzung().Zustand().Alfa;
        QEvent aktiv(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form.get(), &aktiv);
        QCOMPARE(form->Sitzung().Zustand().Bilder[1].Art, zaQuelle);
        QVERIFY(form->Sitzung().Zustand().Alfa >= vorher);
    }

    // Where no activation may come the window gives itself one; after a
    // real one it must not, or it would make a screen reader's fresh news
    // stale.
    void aRealActivationLeavesTheWindowNoneOfItsOwn() {
        // GezeigtesFenster is not used, because it asks for no activation and returns only once
        // the window is initialised. Here the real activation has to come first.
        form = std::make_unique<TFrmIntFeld>();
        form->setGeometry(0, 0, 800, 600);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Checked without a further wait: the activation itself must have initialised the window.
        QVERIFY(form->Sitzung().Zustand().Initialisiert);
        AktionVon(*form, ifeld::bfAnhalten)->trigger(); // no ticks after it
        QVERIFY(form->Sitzung().Ansicht().AnsageFrisch);
        // Long enough for an activation of the window's own to arrive if one were still due; it
        // would clear the flag checked next.
        QTest::qWait(400);
        QVERIFY(form->Sitzung().Ansicht().AnsageFrisch);
    }

    void neuStartenResetsModelAndClears() {
        Starten();
        TimerVon(*form)->stop(); // no ticks between the steps below
        Setzen(*form, {300, 200}, ifeld::mbLeft);
        Setzen(*form, {200, 300}, ifeld::mbRight);
        Ticks(40);
        QCOMPARE(Farbe(300, 200), clRed);
        // Moves both Lambda and the bar to 400, so that the checks below can tell which of them
        // the restart resets.
        form->Ereignis(TScroll{saSchieber, 400});
        AktionVon(*form, ifeld::bfNeu)->trigger();
        QCOMPARE(form->Sitzung().Zustand().Alfa, 0);
        QCOMPARE(form->Sitzung().Zustand().Lambda, 100);
        QCOMPARE(form->Sitzung().Zustand().Bilder.FreierPlatz(), 1);
        // The animation runs (the test holds the Qt timer itself).
        QVERIFY(form->Sitzung().Zustand().TimerAlfaZaehler.Enabled);
        // The restart puts Lambda back to 100 but leaves the bar at 400, so the two disagree until
        // the next scroll notification.
        QCOMPARE(RollbalkenVon(*form)->value(), 400);
        // Cleared: white, outlined along the top and left in the colour the
        // last stroke left (green: the target was drawn last).
        QCOMPARE(Farbe(300, 200), clWhite);
        // Column 25 was a grid line during the ticks, so white here means that the grid was
        // cleared too.
        QCOMPARE(Farbe(25, 300), clWhite);
        QCOMPARE(Farbe(0, 300), clGreen);
        QCOMPARE(Farbe(300, 0), clGreen);
    }

    void enablingARunningTimerNeitherRestartsNorDelaysIt() {
        Starten();
        // QTimer gets a new id whenever it is started again, even while running. An unchanged id
        // therefore shows that neither command restarted it, which would have put off the next
        // tick.
        const int id = TimerVon(*form)->timerId();
        AktionVon(*form, ifeld::bfNeu)->trigger();
        AktionVon(*form, ifeld::bfWeiter)->trigger();
        QCOMPARE(TimerVon(*form)->timerId(), id);
    }

    void pauseFreezesAndContinueClearsWithTheNewSpacing() {
        Starten();
        QTRY_VERIFY(form->Sitzung().Zustand().Alfa >= 2);
        AktionVon(*form, ifeld::bfAnhalten)->trigger();
        QVERIFY(!TimerVon(*form)->isActive());
        QVERIFY(RollbalkenVon(*form)->isVisible());
        // Read after the pause, so no tick can come between this value and the comparison. The
        // wait of 60 ms would hold about six ticks of 10 ms.
        const std::int32_t alfa = form->Sitzung().Zustand().Alfa;
        QTest::qWait(60);
        QCOMPARE(form->Sitzung().Zustand().Alfa, alfa);

        RollbalkenVon(*form)->setSliderPosition(400); // a thumb drag to 400
        QCOMPARE(form->Sitzung().Zustand().Lambda, 400);
        AktionVon(*form, ifeld::bfWeiter)->trigger();
        QVERIFY(TimerVon(*form)->isActive());
        QVERIFY(RollbalkenVon(*form)->isHidden());
        // No events are processed between the command and this check, so no pass has drawn yet:
        // the command itself must have cleared column 25, a grid line at the old Lambda of 100.
        QVERIFY(SpalteWeiss(25));
        QTRY_VERIFY(form->Sitzung().Zustand().Alfa > alfa);
        // With Lambda 400 the columns are 400 / 4 = 100 and 100 + 400 = 500. Row 300 is no grid
        // row, so the silver comes from the columns.
        QCOMPARE(Farbe(100, 300), clSilver);
        QCOMPARE(Farbe(500, 300), clSilver);
        // Checked again once passes have run: they must not bring the old column back.
        QVERIFY(SpalteWeiss(25));
    }

    void gridSwitch() {
        Starten();
        TimerVon(*form)->stop();
        Ticks(1);
        QCOMPARE(Farbe(25, 300), clSilver);
        AktionVon(*form, ifeld::bfGitAus)->trigger();
        // Off means a white grid, not a skipped one: the next pass paints the old lines over in
        // white, which is why a tick has to come before the pixel check.
        QCOMPARE(form->Sitzung().Zustand().GitterFarbe, clWhite);
        Ticks(1);
        QCOMPARE(Farbe(25, 300), clWhite);
        AktionVon(*form, ifeld::bfGitEin)->trigger();
        QCOMPARE(form->Sitzung().Zustand().GitterFarbe, clSilver);
        Ticks(1);
        QCOMPARE(Farbe(25, 300), clSilver);
    }

    void memoShowsNothingIsDrawnUnderItAndAClickUncoversWhite() {
        Starten();
        TimerVon(*form)->stop();
        Ticks(1);
        const QRect memo = MemoVon(*form)->geometry();
        const int x = 125, y = memo.center().y(); // a grid column through the memo
        // The test rests on column 125 running through the memo, so a layout that moved the memo
        // away fails here and not in a misleading colour check.
        QVERIFY(memo.left() < x && x < memo.right());
        QCOMPARE(Farbe(x, y), clSilver);

        AktionVon(*form, ifeld::bfInfo)->trigger();
        QVERIFY(MemoVon(*form)->isVisible());
        // The events go straight to the window, so the memo lying over this point does not catch
        // them. The source is placed but must not be drawn there.
        Setzen(*form, {memo.center().x(), y}, ifeld::mbLeft);
        Ticks(2);
        QVERIFY(Farbe(memo.center().x(), y) != clRed);
        QCOMPARE(Farbe(x, memo.bottom() + 10), clSilver);

        // The Qt timer stays stopped, so that no pass can draw before the
        // check of the uncovered white; the animation itself goes on.
        QTest::mouseClick(MemoVon(*form)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(MemoVon(*form)->isHidden());
        QVERIFY(form->Sitzung().Zustand().TimerAlfaZaehler.Enabled);
        // This pixel was silver before the memo opened, so white means that the uncovered area was
        // cleared, not that the old picture came back.
        QCOMPARE(Farbe(x, y), clWhite);
        Ticks(1);
        QCOMPARE(Farbe(x, y), clSilver);
        // The source placed under the memo now appears, so the entry was kept while it could not
        // be drawn.
        QCOMPARE(Farbe(memo.center().x(), y), clRed);
    }

    void everyScrollNotificationSetsLambda() {
        Starten();
        AktionVon(*form, ifeld::bfAnhalten)->trigger();
        QScrollBar* bar = RollbalkenVon(*form);
        ScrollPfeilRechts(bar);
        // The steps add up: 100 + 1 = 101 by the arrow, then a page of 100 to 201, then the
        // maximum of 1000.
        QCOMPARE(form->Sitzung().Zustand().Lambda, 101);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(form->Sitzung().Zustand().Lambda, 201);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(form->Sitzung().Zustand().Lambda, 1000);

        // "Neu starten" from Paused: Lambda 100 while the bar stays at 1000.
        AktionVon(*form, ifeld::bfNeu)->trigger();
        QCOMPARE(form->Sitzung().Zustand().Lambda, 100);
        QCOMPARE(bar->value(), 1000);
        // A step at the bound moves nothing, yet sets Lambda from the bar.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The bar stays at 1000, so Qt reports no change of value. Lambda can follow only if the
        // window listens to the scroll action itself.
        QCOMPARE(form->Sitzung().Zustand().Lambda, 1000);

        AktionVon(*form, ifeld::bfNeu)->trigger();
        QCOMPARE(form->Sitzung().Zustand().Lambda, 100);
        // So does the notification that ends a scroll action: a press and
        // release that move nothing.
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() - 40, bar->height() / 2));
        // Restarting between press and release sets Lambda back to 100, so that what the release
        // does can be told apart from what the press did.
        AktionVon(*form, ifeld::bfNeu)->trigger();
        QCOMPARE(form->Sitzung().Zustand().Lambda, 100);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 40, bar->height() / 2));
        QTRY_COMPARE(form->Sitzung().Zustand().Lambda, bar->value());
    }

    void wavelengthChangeWhileRunningStartsClean() {
        Starten();
        AktionVon(*form, ifeld::bfAnhalten)->trigger();
        AktionVon(*form, ifeld::bfNeu)->trigger(); // running, bar still visible
        TimerVon(*form)->stop();
        Setzen(*form, {300, 300}, ifeld::mbLeft);
        Setzen(*form, {480, 420}, ifeld::mbRight);
        Ticks(5);
        QCOMPARE(Farbe(25, 300), clSilver);
        // The change has to meet a running timer, but no events are processed before stop(), so no
        // tick slips in and the next pass is the one called by hand.
        TimerVon(*form)->start();
        RollbalkenVon(*form)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        TimerVon(*form)->stop();
        QCOMPARE(form->Sitzung().Zustand().Lambda, 200);
        Ticks(1);
        // The pass after the change drew on a cleared field: the picture is
        // what one pass draws on a white canvas (but for the clearing
        // rectangle's outline in row and column 0).
        QVERIFY(SpalteWeiss(25));
        // At Lambda 200 the first column is 200 / 4 = 50, and the old one at 25 must be gone.
        QCOMPARE(Farbe(50, 300), clSilver);
        Sauber sauber(*form);
        // Taken after the tick, with the phase and entries the window has just drawn. Drawing with
        // a copy leaves the window's own state alone.
        TZustand kopie = form->Sitzung().Zustand();
        AllesZeichnen(kopie, sauber, true);
        int anders = 0;
        // Each differing pixel adds 1, so a failure tells how far the pictures are apart.
        for (int y = 1; y < sauber.c.Hoehe(); ++y)
            for (int x = 1; x < sauber.c.Breite(); ++x)
                anders += Farbe(x, y) != sauber.c.FarbeBei(x, y);
        QCOMPARE(anders, 0);
    }

    void quitClosesTheWindow() {
        Starten();
        AktionVon(*form, ifeld::bfAufhoeren)->trigger();
        // Closing only hides the window: form still owns it, so it can be asked here, and
        // cleanup() destroys it.
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(TFrmIntFeldTest)
#include "TFrmIntFeldTest.moc"
