// SPDX-License-Identifier: GPL-3.0-or-later
// The window worked with the keyboard alone, with Qt's key events: the
// field's focus, placing, carrying and deleting entries, the memo and the
// scroll bar; and what the field tells assistive technology.

#include "FensterHilfen.h"
#include "model/TBildTabelle.h"
#include "support/TabellenText.h"
#include "window/TFeld.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace ifeld;

namespace {

QString Tabelle(const TFrmIntFeld& form) {
    return QString::fromStdString(test::TabellenText(form.Sitzung().Zustand().Bilder));
}

} // namespace

class TastaturTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmIntFeld> form;

    void Taste(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // The keyboard pointer starts at the canvas's centre.
    QPoint Mitte() const {
        return {form->Sitzung().Canvas().Breite() / 2, form->Sitzung().Canvas().Hoehe() / 2};
    }
    QString Bei(QPoint p, char art) const {
        return QStringLiteral("%1%2,%3").arg(art).arg(p.x()).arg(p.y());
    }

private slots:
    void init() {
        form = GezeigtesFenster();
        QVERIFY(form);
        form->activateWindow();
    }
    void cleanup() { form.reset(); }

    void theFieldHasTheFocusAtStart() {
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FeldVon(*form)));
        QCOMPARE(FeldVon(*form)->accessibleName(), QStringLiteral("Interferenzfeld"));
    }

    void placeCarryAndDeleteWithKeysAlone() {
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FeldVon(*form)));
        const QPoint m = Mitte();
        Taste(Qt::Key_Return);
        QCOMPARE(Tabelle(*form), Bei(m, 'Q'));
        // Two steps right, one fine step down: a target there.
        Taste(Qt::Key_Right);
        Taste(Qt::Key_Right);
        Taste(Qt::Key_Down, Qt::ShiftModifier);
        Taste(Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(Tabelle(*form), Bei(m, 'Q') + " " + Bei(m + QPoint(20, 1), 'Z'));
        // Back to the source by Page Down, pick it up, carry it, drop it.
        Taste(Qt::Key_PageDown);
        Taste(Qt::Key_Space);
        QCOMPARE(form->Sitzung().Zustand().Modus, mdZiehen);
        Taste(Qt::Key_Up);
        Taste(Qt::Key_Up);
        Taste(Qt::Key_Space);
        QCOMPARE(Tabelle(*form), Bei(m - QPoint(0, 20), 'Q') + " " + Bei(m + QPoint(20, 1), 'Z'));
        // Delete where the pointer is: the source.
        Taste(Qt::Key_Delete);
        QCOMPARE(Tabelle(*form), Bei(m + QPoint(20, 1), 'Z'));
        // The context-menu key on the target deletes it.
        Taste(Qt::Key_PageDown);
        Taste(Qt::Key_Menu);
        QCOMPARE(Tabelle(*form), QString());
    }

    void theDescriptionFollowsTheFieldNotTheTicks() {
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FeldVon(*form)));
        Taste(Qt::Key_Return);
        QVERIFY2(FeldVon(*form)->accessibleDescription().startsWith(
                     QStringLiteral("Quelle gesetzt. 1 Quelle, 0 Ziele")),
                 qPrintable(FeldVon(*form)->accessibleDescription()));
        QVERIFY(FeldVon(*form)->accessibleDescription().contains(QStringLiteral("Quelle 1 bei")));
        const QString vorher = FeldVon(*form)->accessibleDescription();
        Tick(*form);
        QCOMPARE(FeldVon(*form)->accessibleDescription(), vorher);
    }

    void escapeClosesTheMemoAndTheFocusReturnsToTheField() {
        AktionVon(*form, bfInfo)->trigger();
        QTRY_VERIFY(MemoVon(*form)->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(MemoVon(*form)));
        // An editable text, as on the page: Return is a new line in it.
        const int zeilen = MemoVon(*form)->blockCount();
        Taste(Qt::Key_Return);
        QCOMPARE(MemoVon(*form)->blockCount(), zeilen + 1);
        QVERIFY(MemoVon(*form)->isVisible());
        Taste(Qt::Key_Escape);
        QTRY_VERIFY(!MemoVon(*form)->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FeldVon(*form)));
        QVERIFY(!form->Sitzung().Zustand().MemoInfo.Visible);
    }

    void theScrollBarTakesKeysAndAValueSetThroughAccessibility() {
        AktionVon(*form, bfAnhalten)->trigger();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(RollbalkenVon(*form)));
        Taste(Qt::Key_PageDown);
        QTRY_COMPARE(form->Sitzung().Zustand().Lambda, 200);
        Taste(Qt::Key_End);
        QTRY_COMPARE(form->Sitzung().Zustand().Lambda, 1000);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(RollbalkenVon(*form));
        QVERIFY(a && a->valueInterface());
        a->valueInterface()->setCurrentValue(500);
        QCOMPARE(form->Sitzung().Zustand().Lambda, 500);
        AktionVon(*form, bfWeiter)->trigger();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FeldVon(*form)));
    }
};

QTEST_MAIN(TastaturTest)
#include "TastaturTest.moc"
