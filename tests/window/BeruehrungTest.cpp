// SPDX-License-Identifier: GPL-3.0-or-later
// Fingers on the window: Qt's own touch events on the offscreen platform
// (xdotool and Xvfb cannot make touch), through the field's touch handling
// to the finger rules (regeln/Eingabe.h) and back: a tap, a drag, a long
// press with its growing sign, a second finger, a cancelled touch; and no
// mouse event made of them. Run at scale 1 and at scale 2: the positions and
// the drag threshold are logical pixels here, field pixels on the canvas,
// which at scale 2 are blocks of 2 × 2 device pixels: one logical pixel.

#include "FensterHilfen.h"
#include "model/TBildTabelle.h"
#include "regeln/Eingabe.h"
#include "support/TabellenText.h"
#include "window/TFeld.h"
#include "window/TFrmIntFeld.h"
#include "window/TLangdruckZeichen.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>

using namespace ifeld;

class BeruehrungTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmIntFeld> form;
    // A device of its own for each test: a cancel sent to the window leaves
    // its points down in Qt's books.
    std::unique_ptr<QPointingDevice> geraet;
    int mausereignisse = 0; // mouse events that reached the field

    // A logical point of the field in device pixels, and in canvas pixels:
    // the field pixel under that device pixel.
    QPoint Geraet(QPoint logisch) const {
        const qreal dpr = FeldVon(*form)->devicePixelRatioF();
        return {qRound(logisch.x() * dpr), qRound(logisch.y() * dpr)};
    }
    QPoint Canvas(QPoint logisch) const { return Geraet(logisch) / form->Sitzung().Bild().Seite; }
    static QPoint Punkt(QStringView xy) {
        const qsizetype komma = xy.indexOf(u',');
        return {xy.left(komma).toInt(), xy.mid(komma + 1).toInt()};
    }
    // "Q150,100 Z250,150" in logical pixels, as TabellenText writes the
    // table in canvas pixels.
    QString InCanvas(const QString& eintraege) const {
        QStringList s;
        for (const QString& e : eintraege.split(' ', Qt::SkipEmptyParts)) {
            const QPoint p = Canvas(Punkt(QStringView(e).mid(1)));
            s << QStringLiteral("%1%2,%3").arg(e[0]).arg(p.x()).arg(p.y());
        }
        return s.join(' ');
    }
    QString Tabelle() const {
        return QString::fromStdString(test::TabellenText(form->Sitzung().Zustand().Bilder));
    }
    // Places entries written as for InCanvas straight into the table.
    void Setzen(const QString& eintraege) {
        for (const QString& e : eintraege.split(' ', Qt::SkipEmptyParts)) {
            const QPoint p = Geraet(Punkt(QStringView(e).mid(1)));
            ::Setzen(*form, {p.x(), p.y()}, e[0] == 'Q' ? mbLeft : mbRight);
        }
    }
    // Longer than a long press takes; it has come and its sign is gone.
    void Halten() {
        QTest::qWait(LangDruckMs + 100);
        QTRY_VERIFY(LangdruckVon(*form)->isHidden());
    }
    void Abbrechen() {
        // What Qt sends the window when the system takes the touch back.
        QTouchEvent abbruch(QEvent::TouchCancel, geraet.get());
        QCoreApplication::sendEvent(form->windowHandle(), &abbruch);
    }

    // Plays finger steps on the field, separated by ' ': "r1:150,100"
    // (finger 1 down there), "b1:x,y" (moved), "h1:x,y" (up), "a" (the
    // touch cancelled), "w" (held past the long press), "z+" / "z-" (the
    // long press's sign shows / does not). Every event carries the other
    // fingers down, unmoved, as a touch screen reports them.
    void Abspielen(const QString& folge) {
        auto finger = QTest::touchEvent(FeldVon(*form), geraet.get(), false);
        std::map<int, QPoint> unten;
        for (const QString& schritt : folge.split(' ', Qt::SkipEmptyParts)) {
            if (schritt == "w") {
                Halten();
            } else if (schritt == "a") {
                Abbrechen();
                unten.clear();
            } else if (schritt[0] == 'z') {
                QVERIFY2(LangdruckVon(*form)->isVisible() == (schritt == "z+"),
                         qPrintable(schritt));
            } else {
                const int id = schritt.mid(1, schritt.indexOf(':') - 1).toInt();
                const QPoint p = Punkt(QStringView(schritt).mid(schritt.indexOf(':') + 1));
                for (const auto& [anderer, q] : unten)
                    if (anderer != id) finger.stationary(anderer);
                if (schritt[0] == 'r') {
                    finger.press(id, p);
                    unten[id] = p;
                } else if (schritt[0] == 'b') {
                    finger.move(id, p);
                    unten[id] = p;
                } else {
                    finger.release(id, p);
                    unten.erase(id);
                }
                finger.commit();
            }
            if (QTest::currentTestFailed()) return;
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            ++mausereignisse;
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }

private slots:
    void init() {
        form = GezeigtesFenster();
        QVERIFY(form);
        geraet.reset(QTest::createTouchDevice());
        mausereignisse = 0;
        FeldVon(*form)->installEventFilter(this);
    }
    void cleanup() {
        form.reset();
        geraet.reset();
    }

    void fingersActAsTheMouseWould_data() {
        QTest::addColumn<QString>("vorher"); // the table before
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("tabelle"); // the table after
        // A finger within FingerReichweite of an entry takes it as if it had
        // touched its place: a move of less than ZiehSchwelle logical pixels
        // leaves a tap that drops it where it is; one of it drags the entry
        // along, keeping the offset between finger and entry.
        const QString kurz = QStringLiteral("r1:151,100 b1:%1,100 h1:%1,100");
        QTest::newRow("aTapPlacesASource") << ""
                                           << "r1:150,100 z+ h1:150,100 z-"
                                           << "Q150,100";
        QTest::newRow("aMoveShortOfTheThresholdIsATapThatLeavesTheEntry")
            << "Q150,100" << kurz.arg(151 + ZiehSchwelle - 1) << "Q150,100";
        QTest::newRow("aMoveOfTheThresholdDrags")
            << "Q150,100" << kurz.arg(151 + ZiehSchwelle)
            << QStringLiteral("Q%1,100").arg(150 + ZiehSchwelle);
        QTest::newRow("aDragMovesAnEntry") << "Q150,100"
                                           << "r1:151,100 z+ b1:170,100 z- b1:200,130 h1:210,140"
                                           << "Q209,140";
        QTest::newRow("aDragWithinReachMovesTheEntryKeepingTheOffset")
            << "Q150,100"
            << "r1:164,100 b1:184,100 h1:194,110"
            << "Q180,110";
        QTest::newRow("aTapBeyondReachPlacesASource") << "Q150,100"
                                                      << "r1:171,100 h1:171,100"
                                                      << "Q150,100 Q171,100";
        QTest::newRow("aLongPressPlacesATarget") << ""
                                                 << "r1:150,100 z+ w z- h1:150,100"
                                                 << "Z150,100";
        QTest::newRow("aLongPressOnAnEntryDeletesIt") << "Q150,100 Z250,150"
                                                      << "r1:151,101 w h1:151,101"
                                                      << "Z250,150";
        QTest::newRow("aLongPressWithinReachDeletesTheEntry") << "Q150,100 Z250,150"
                                                              << "r1:250,164 w h1:250,164"
                                                              << "Q150,100";
        QTest::newRow("aSecondFingerMeanwhileIsIgnored")
            << "Q150,100"
            << "r1:151,100 r2:250,150 b2:290,150 h2:290,150 b1:200,100 h1:200,100"
            << "Q199,100";
        QTest::newRow("aSecondFingerLeavesTheFirstOnesLongPress")
            << ""
            << "r1:150,100 r2:250,150 h2:250,150 z+ w h1:150,100"
            << "Z150,100";
        QTest::newRow("aSecondFingerHeldLongMeanwhileIsIgnored")
            << "Q150,100"
            << "r1:151,100 b1:200,100 r2:250,150 z- w h2:250,150 h1:200,100"
            << "Q199,100";
        QTest::newRow("aFingerAfterTheFirstIsFollowed")
            << ""
            << "r1:150,100 h1:150,100 r2:250,100 z+ w h2:250,100"
            << "Q150,100 Z250,100";
        QTest::newRow("aCancelledDragEndsWhereItWas") << "Q150,100"
                                                      << "r1:151,100 b1:170,100 b1:180,110 a"
                                                      << "Q179,110";
        QTest::newRow("aCancelledTouchClicksNothing") << ""
                                                      << "r1:150,100 z+ a z- w"
                                                      << "";
    }

    void fingersActAsTheMouseWould() {
        QFETCH(QString, vorher);
        QFETCH(QString, folge);
        QFETCH(QString, tabelle);
        Setzen(vorher);
        Abspielen(folge);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Tabelle(), InCanvas(tabelle));
        QVERIFY(LangdruckVon(*form)->isHidden());
        QVERIFY(!FingerIstKontakt(form->Sitzung().Zustand(), 1));
        QVERIFY(!FingerIstKontakt(form->Sitzung().Zustand(), 2));
        QCOMPARE(mausereignisse, 0);
    }

    // The sign grows centred where the finger is held, over the field and
    // not on the canvas, and goes with the long press, not before it is due.
    void theSignGrowsWhereTheFingerIsHeld() {
        TimerVon(*form)->stop();
        const QPoint p(200, 150);
        const QPoint c = Canvas(p);
        const auto leinwand = [&] {
            QList<TColor> farben;
            const int r = qRound(form->Sitzung().Oberflaeche().Langdruck.Groesse *
                                 FeldVon(*form)->devicePixelRatioF());
            for (int y = c.y() - r; y <= c.y() + r; ++y)
                for (int x = c.x() - r; x <= c.x() + r; ++x)
                    farben << form->Sitzung().Canvas().FarbeBei(x, y);
            return farben;
        };
        // How far across the sign paints along its middle row.
        const auto breite = [&] {
            QImage bild(LangdruckVon(*form)->size(), QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            LangdruckVon(*form)->render(&bild, {}, {}, {});
            int n = 0;
            for (int x = 0; x < bild.width(); ++x)
                n += qAlpha(bild.pixel(x, bild.height() / 2)) != 0;
            return n;
        };
        const QList<TColor> vorher = leinwand();
        auto finger = QTest::touchEvent(FeldVon(*form), geraet.get());
        QElapsedTimer uhr;
        uhr.start();
        finger.press(1, p).commit();
        QVERIFY(LangdruckVon(*form)->isVisible());
        QCOMPARE(QRectF(LangdruckVon(*form)->geometry()).center(), QPointF(p));
        const int anfangs = breite();
        QTest::qWait(LangDruckMs * 3 / 4);
        // Unless the wait overran on a loaded machine: still due.
        if (uhr.elapsed() < LangDruckMs) {
            QVERIFY(LangdruckVon(*form)->isVisible());
            QCOMPARE(Tabelle(), QString());
            QVERIFY2(breite() > anfangs, qPrintable(QString::number(anfangs)));
            QCOMPARE(leinwand(), vorher);
        }
        QTRY_VERIFY(LangdruckVon(*form)->isHidden());
        QVERIFY(uhr.elapsed() >= LangDruckMs);
        QCOMPARE(Tabelle(), InCanvas("Z200,150"));
        finger.release(1, p).commit();
        QCOMPARE(Tabelle(), InCanvas("Z200,150"));
        QCOMPARE(mausereignisse, 0);
    }

    void touchesOnAControlStayWithIt_data() {
        QTest::addColumn<bool>("memo");
        QTest::addColumn<bool>("lang");
        for (const bool memo : {true, false})
            for (const bool lang : {false, true})
                QTest::addRow("%s, %s", memo ? "memo" : "scroll bar", lang ? "long press" : "tap")
                    << memo << lang;
    }

    // Anywhere else a tap would place a source, a long press a target.
    void touchesOnAControlStayWithIt() {
        QFETCH(bool, memo);
        QFETCH(bool, lang);
        TimerVon(*form)->stop();
        AktionVon(*form, ifeld::bfAnhalten)->trigger();
        AktionVon(*form, ifeld::bfInfo)->trigger();
        QWidget* control =
            memo ? MemoVon(*form)->viewport() : static_cast<QWidget*>(RollbalkenVon(*form));
        QTRY_VERIFY(control->isVisible());
        const QPoint p = control->mapTo(FeldVon(*form), control->rect().center());
        QCOMPARE(FeldVon(*form)->childAt(p), control);
        auto finger = QTest::touchEvent(FeldVon(*form), geraet.get());
        finger.press(1, p).commit();
        QVERIFY(LangdruckVon(*form)->isHidden());
        if (lang) QTest::qWait(LangDruckMs + 100);
        finger.release(1, p).commit();
        QCOMPARE(form->Sitzung().Zustand().Bilder.FreierPlatz(), 1);
        QVERIFY(!FingerIstKontakt(form->Sitzung().Zustand(), 1));
    }

    // A long press on a full table opens the message from the timer; the
    // finger lifted while it is open must not leave the field waiting for a
    // release that never comes.
    void aFingerLiftedDuringTheMessageLeavesTheFieldFree() {
        Setzen("Z300,200");
        for (std::int32_t k = 2; k <= MaxZeiger; ++k) {
            const QPoint q = Geraet({k * 7, 20});
            ::Setzen(*form, {q.x(), q.y()}, mbRight);
        }
        const QPoint p(200, 150);
        auto finger = QTest::touchEvent(FeldVon(*form), geraet.get());
        bool zeichenWeg = false, geschlossen = false;
        QTimer warten;
        warten.setInterval(20);
        connect(&warten, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            warten.stop();
            zeichenWeg = LangdruckVon(*form)->isHidden();
            finger.release(1, p).commit();
            QTest::keyClick(box, Qt::Key_Enter);
            geschlossen = true;
        });
        warten.start();
        finger.press(1, p).commit();
        QTRY_VERIFY(geschlossen);
        QVERIFY(zeichenWeg);
        QCOMPARE(form->Sitzung().Zustand().Bilder.FreierPlatz(), -1);
        QVERIFY(!FingerIstKontakt(form->Sitzung().Zustand(), 1));
        // The next finger is followed: its long press deletes the target.
        const QPoint q(300, 200);
        finger.press(2, q).commit();
        QVERIFY(LangdruckVon(*form)->isVisible());
        QTRY_VERIFY(LangdruckVon(*form)->isHidden());
        finger.release(2, q).commit();
        QVERIFY(form->Sitzung().Zustand().Bilder.FreierPlatz() != -1);
        QVERIFY(!Tabelle().split(' ').contains(InCanvas("Z300,200")));
        QCOMPARE(mausereignisse, 0);
    }
};

QTEST_MAIN(BeruehrungTest)
#include "BeruehrungTest.moc"
