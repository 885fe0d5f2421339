// SPDX-License-Identifier: GPL-3.0-or-later
// Placing, dragging and deleting with real mouse events on the window.

#include "FensterHilfen.h"
#include "model/TBildTabelle.h"
#include "support/MausFolgen.h"
#include "support/TabellenText.h"
#include "window/TFeld.h"
#include "window/TFrmIntFeld.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace ifeld;

namespace {

// The table's placed entries as text: "Q300,200 Z500,300".
QString Tabelle(const TFrmIntFeld& form) {
    return QString::fromStdString(test::TabellenText(form.Sitzung().Zustand().Bilder));
}

// Letters other than l and r give the middle button, so a step such as "pm 10 10" presses it.
Qt::MouseButton Knopf(QChar c) {
    return c == 'l' ? Qt::LeftButton : c == 'r' ? Qt::RightButton : Qt::MiddleButton;
}

} // namespace

// Each test plays on a window of its own: init() builds it and cleanup() destroys it. Events go to
// the TFeld child, so positions are in the field's coordinates, while results are read back from
// the window's session.
class MausTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmIntFeld> form;

    // Plays a sequence of MausFolgen.h on the field.
    void Abspielen(const QString& folge) {
        // A step is an action and two numbers, and simplified() drops the blank after a semicolon:
        // "m 300 200; pl 300 200" gives "m", "300", "200" and then "pl", "300", "200". The words
        // are indexed unchecked, so a step must have three of them.
        for (const QString& schritt : folge.split(';', Qt::SkipEmptyParts)) {
            const QStringList t = schritt.simplified().split(' ');
            const QPoint p(t[1].toInt(), t[2].toInt());
            if (t[0] == "m")
                QTest::mouseMove(FeldVon(*form), p);
            else if (t[0][0] == 'p')
                QTest::mousePress(FeldVon(*form), Knopf(t[0][1]), {}, p);
            else
                QTest::mouseRelease(FeldVon(*form), Knopf(t[0][1]), {}, p);
        }
    }

private slots:
    // When this check fails, Qt Test skips the test function, so the tests can use form without
    // asking for null.
    void init() {
        form = GezeigtesFenster();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    // One row for each entry of MausFolgen, under that entry's name, so a failure names its
    // sequence.
    void sequences_data() {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("fadenkreuz");
        for (const test::TMausFolge& f : test::MausFolgen)
            QTest::newRow(f.name) << QString(f.folge) << QString(f.tabelle) << QString(f.modus)
                                  << f.tag << f.fadenkreuz;
    }

    void sequences() {
        QFETCH(QString, folge);
        QFETCH(QString, tabelle);
        QFETCH(QString, modus);
        QFETCH(int, tag);
        QFETCH(bool, fadenkreuz);
        Abspielen(folge);
        QCOMPARE(Tabelle(*form), tabelle);
        QCOMPARE(QString(ModusName(form->Sitzung().Zustand().Modus)), modus);
        QCOMPARE(form->Sitzung().Zustand().Tag, tag);
        QCOMPARE(FeldVon(*form)->cursor().shape(), fadenkreuz ? Qt::CrossCursor : Qt::ArrowCursor);
        // Slots count from 1 to MaxZeiger. The radius must be 5 in empty slots too, whatever the
        // sequence did.
        for (std::int32_t k = 1; k <= MaxZeiger; ++k)
            QCOMPARE(form->Sitzung().Zustand().Bilder[k].Radius, 5);
    }

    // A move to where the pointer already is produces no event, so the
    // sequences move to a neighbouring pixel to mark an entry.
    void theNextTickDrawsWhatAPressPlaced() {
        // With the Qt timer stopped, a pass runs only on Tick(), so the canvas can be checked
        // between placing and drawing.
        TimerVon(*form)->stop();
        Abspielen("m 300 200; pl 300 200");
        QCOMPARE(form->Sitzung().Canvas().FarbeBei(300, 200), clWhite);
        Tick(*form);
        QCOMPARE(form->Sitzung().Canvas().FarbeBei(300, 200), clRed);
        // A drag erases it at once; the tick draws it at its new place.
        Abspielen("rl 300 200; m 301 201; pl 301 201; m 350 260");
        QCOMPARE(form->Sitzung().Canvas().FarbeBei(300, 200), clWhite);
        QCOMPARE(form->Sitzung().Canvas().FarbeBei(350, 260), clWhite);
        Tick(*form);
        QCOMPARE(form->Sitzung().Canvas().FarbeBei(350, 260), clRed);
    }

    void theHundredAndFirstPlacementShowsTheMessageAndChangesNothing() {
        for (int i = 0; i < MaxZeiger; ++i) {
            // Twenty to a row, 35 pixels apart, rows 60 apart: i = 0 lies at 20,40, i = 19 at
            // 685,40 and i = 20 at 20,100. Where i divides by 3 the entry is a target, otherwise a
            // source.
            const QPoint p(20 + (i % 20) * 35, 40 + (i / 20) * 60);
            Abspielen(QStringLiteral("m %1 %2; p%3 %1 %2; r%3 %1 %2")
                          .arg(p.x())
                          .arg(p.y())
                          .arg(i % 3 ? 'l' : 'r'));
        }
        // FreierPlatz() gives -1 when no slot is free, so the next placement is the one too many.
        QCOMPARE(form->Sitzung().Zustand().Bilder.FreierPlatz(), -1);
        const QString vorher = Tabelle(*form);

        QString text, titel;
        QStringList knoepfe;
        bool ohneSymbol = false;
        std::int32_t alfaOffen = 0, alfaSpaeter = 0;
        bool geschlossen = false;
        // The press further down does not return until the message is closed, so what reads and
        // closes it must be scheduled beforehand.
        QTimer::singleShot(100, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            titel = box->windowTitle();
            ohneSymbol = box->icon() == QMessageBox::NoIcon;
            for (QAbstractButton* b : box->buttons())
                knoepfe << b->text().remove('&');
            alfaOffen = form->Sitzung().Zustand().Alfa;
            // box is captured by value because it is a local of the outer lambda, which has
            // returned by the time this one runs. The references lead to locals of the test
            // function, which is still waiting in its press.
            QTimer::singleShot(100, this, [&, box] {
                alfaSpaeter = form->Sitzung().Zustand().Alfa;
                QTest::keyClick(box, Qt::Key_Enter);
                geschlossen = true;
            });
        });
        Abspielen("m 790 590; pl 790 590");
        QVERIFY(geschlossen);
        QCOMPARE(text, QStringLiteral("nicht mehr als 100 Zeiger!"));
        QCOMPARE(titel, QStringLiteral("Maustest"));
        QCOMPARE(knoepfe, QStringList{"OK"});
        QVERIFY(ohneSymbol);
        QVERIFY2(alfaSpaeter > alfaOffen, "the animation went on while the message was open");
        QCOMPARE(form->Sitzung().Zustand().AktIndex, -1);
        QCOMPARE(QString(ModusName(form->Sitzung().Zustand().Modus)), QStringLiteral("mdQuelle"));
        // The release of the refused press comes after the message has closed, and it must not
        // place anything either.
        Abspielen("rl 790 590");
        QCOMPARE(Tabelle(*form), vorher);
    }

    void escapeAlsoClosesTheMessage() {
        // Setzen hands the events straight to the window, so entries can lie at y = 700, below its
        // 600 rows, and leave the field free for the press at 400,300.
        for (std::int32_t k = 1; k <= MaxZeiger; ++k)
            Setzen(*form, {k * 7, 700}, mbRight);
        bool geschlossen = false;
        QTimer::singleShot(100, this, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, Qt::Key_Escape);
                geschlossen = true;
            }
        });
        Abspielen("m 400 300; pr 400 300; rr 400 300");
        QVERIFY(geschlossen);
        QCOMPARE(form->Sitzung().Zustand().Bilder.FreierPlatz(), -1);
    }

    void mouseEventsBeforeTheFirstInitialisationAreIgnored() {
        TFrmIntFeld neu; // never shown, never activated
        // Ereignis is called directly because a window that was not shown gets no mouse events
        // from Qt.
        neu.Ereignis(TMausBewegung{2, 2});
        neu.Ereignis(TMausRunter{mbLeft, 2, 2});
        neu.Ereignis(TMausHoch{mbLeft, 2, 2});
        QCOMPARE(neu.Sitzung().Zustand().Tag, 0);
        QCOMPARE(neu.Sitzung().Zustand().Modus, mdQuelle);
        QCOMPARE(neu.Sitzung().Zustand().AktIndex, 0);
        // The table has not even been created, and AktIndex above is still 0, not the -1 that a
        // refused placement leaves.
        QVERIFY(!neu.Sitzung().Zustand().Bilder.Angelegt());
    }
};

QTEST_MAIN(MausTest)
#include "MausTest.moc"
