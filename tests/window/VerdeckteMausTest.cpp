// SPDX-License-Identifier: GPL-3.0-or-later
// The memo and the scroll bar lie on the field: the mouse over them belongs to
// them, whatever they make of it, and never reaches the field's handlers.

#include "FensterHilfen.h"
#include "model/TBildTabelle.h"
#include "window/TFeld.h"
#include "window/TFrmIntFeld.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace ifeld;

class VerdeckteMausTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmIntFeld> form;

private slots:
    void init() {
        form = GezeigtesFenster();
        QVERIFY(form);
        TimerVon(*form)->stop();
        AktionVon(*form, ifeld::bfAnhalten)->trigger();
        AktionVon(*form, ifeld::bfInfo)->trigger();
        QCursor::setPos(-20000, -20000);
        QCoreApplication::processEvents();
    }
    void cleanup() { form.reset(); }

    void pressesOnAControlStayWithIt_data() {
        QTest::addColumn<bool>("memo");
        QTest::addColumn<Qt::MouseButton>("knopf");
        for (const bool memo : {true, false})
            for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                QTest::addRow("%s, %s button", memo ? "memo" : "scroll bar",
                              b == Qt::LeftButton    ? "left"
                              : b == Qt::RightButton ? "right"
                                                     : "middle")
                    << memo << b;
    }

    // A press anywhere else would place an entry, or with an entry marked
    // drag or delete it.
    void pressesOnAControlStayWithIt() {
        QFETCH(bool, memo);
        QFETCH(Qt::MouseButton, knopf);
        QWidget* control =
            memo ? MemoVon(*form)->viewport() : static_cast<QWidget*>(RollbalkenVon(*form));
        const QPoint aufFeld = control->mapTo(FeldVon(*form), control->rect().center());
        QCOMPARE(FeldVon(*form)->childAt(aufFeld), control);

        QTest::mousePress(control, knopf, {}, control->rect().center());
        QTest::mouseMove(control, control->rect().center() + QPoint(3, 1));
        QTest::mouseRelease(control, knopf, {}, control->rect().center() + QPoint(3, 1));
        QCoreApplication::processEvents();
        QCOMPARE(form->Sitzung().Zustand().Bilder.FreierPlatz(), 1);
        QCOMPARE(form->Sitzung().Zustand().Modus, mdQuelle);
        QCOMPARE(form->Sitzung().Zustand().AktIndex, 0);
    }

    void aMoveOverTheMemoMarksNothingBeneathIt() {
        const QPoint p = MemoVon(*form)->geometry().center();
        Setzen(*form, {p.x(), p.y()}, ifeld::mbLeft);
        QTest::mouseMove(FeldVon(*form), p); // the pointer arrives over the memo
        QCOMPARE(form->Sitzung().Zustand().Tag, 0);
        QCOMPARE(FeldVon(*form)->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(VerdeckteMausTest)
#include "VerdeckteMausTest.moc"
