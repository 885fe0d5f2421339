// SPDX-License-Identifier: GPL-3.0-or-later
// A random user: a seeded stream of real input on the window (the three
// buttons on the field, far outside it and during drags; menu commands;
// scroll-bar actions and clicks; memo clicks; the full-table message
// answered), interleaved with timer ticks. After every event the table and
// the interaction state are checked against invariants and against the
// rules themselves, run beside the window on the events its field received. A failure prints the
// seed and the shortest event sequence found that still fails.
//
// IFELD_ZUFALL_SEED (default 1) and IFELD_ZUFALL_EREIGNISSE (default 200000)
// choose the run; IFELD_ZUFALL_SCHRUMPFEN_S bounds the shrinking (default 300).

#include "FensterHilfen.h"
#include "picture/TBildFlaeche.h"
#include "regeln/Eingabe.h"
#include "window/TFeld.h"
#include "window/TFrmIntFeld.h"

#include <QElapsedTimer>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace ifeld;

namespace {

enum class EArt : std::uint8_t {
    Bewegen,
    Druecken,
    Loslassen,
    Tick,
    Menue,
    Scrollen,
    ScrollKlick,
    MemoKlick
};

struct Ereignis {
    EArt art = EArt::Tick;
    Qt::MouseButton knopf = Qt::NoButton;
    // Field pixels; pixels of the scroll bar or the memo's viewport for clicks on them.
    std::int32_t x = 0, y = 0;
    // Menu index, slider action, or where a press on the scroll bar is dragged to.
    std::int32_t wert = 0;
    // Should the press open the full-table message: ticks while it is open, and
    // whether Esc rather than Enter closes it.
    std::int32_t boxTicks = 0;
    bool boxEsc = false;
    // Should the message open: a press of the other button on the field
    // arrives as it closes, while its exec() is still unwinding.
    bool boxNachdruck = false;
};

struct MenuBefehl {
    const char* name;
    TBefehl befehl;
};
const std::array<MenuBefehl, 6> Befehle{{
    {"Neu starten", bfNeu},
    {"Anhalten zum Ändern", bfAnhalten},
    {"Weiter", bfWeiter},
    {"Gitter EIn", bfGitEin},
    {"Gitter Aus", bfGitAus},
    {"Info", bfInfo},
}};

char KnopfZeichen(Qt::MouseButton b) {
    return b == Qt::LeftButton ? 'l' : b == Qt::RightButton ? 'r' : 'm';
}

// One line per event; the field events in the notation of MausTest.
QString Text(const Ereignis& e) {
    const auto k = KnopfZeichen(e.knopf);
    switch (e.art) {
    case EArt::Bewegen:
        return QStringLiteral("m %1 %2").arg(e.x).arg(e.y);
    case EArt::Druecken: {
        QString s = QStringLiteral("p%1 %2 %3").arg(k).arg(e.x).arg(e.y);
        if (e.boxTicks > 0 || e.boxEsc || e.boxNachdruck)
            s += QStringLiteral("   [should the message open: %1 ticks, then %2%3]")
                     .arg(e.boxTicks)
                     .arg(e.boxEsc ? "Esc" : "Enter")
                     .arg(e.boxNachdruck ? ", and another press as it closes" : "");
        return s;
    }
    case EArt::Loslassen:
        return QStringLiteral("r%1 %2 %3").arg(k).arg(e.x).arg(e.y);
    case EArt::Tick:
        return QStringLiteral("tick");
    case EArt::Menue:
        return QStringLiteral("menu \"%1\"").arg(Befehle[static_cast<std::size_t>(e.wert)].name);
    case EArt::Scrollen:
        return QStringLiteral("scroll bar action %1").arg(e.wert);
    case EArt::ScrollKlick:
        return QStringLiteral("scroll bar: press %1 at %2,%3, release at %4,%3")
            .arg(k)
            .arg(e.x)
            .arg(e.y)
            .arg(e.wert);
    case EArt::MemoKlick:
        return QStringLiteral("memo click %1 at %2,%3").arg(k).arg(e.x).arg(e.y);
    }
    return QStringLiteral("?");
}

// What the session says the window holds: a copy of the freshly
// initialised window's session, fed with the mouse events the field actually
// received and with the commands, scroll actions, memo clicks and ticks.
struct Orakel {
    TSitzung s;
    int boxen = 0; // full-table messages the session calls for

    explicit Orakel(const TFrmIntFeld& form) : s(form.Sitzung()) {}

    void Ereignis(const TEreignis& e) {
        if (s.Ereignis(e).Meldung) ++boxen;
    }
    static TMouseButton Knopf(Qt::MouseButton b) {
        return b == Qt::LeftButton ? mbLeft : b == Qt::RightButton ? mbRight : mbMiddle;
    }
    Qt::CursorShape Cursor() const {
        return s.Ansicht().Cursor == crCross ? Qt::CrossCursor : Qt::ArrowCursor;
    }
    void Bewegt(std::int32_t x, std::int32_t y) { Ereignis(TMausBewegung{x, y}); }
    void Gedrueckt(Qt::MouseButton b, std::int32_t x, std::int32_t y) {
        Ereignis(TMausRunter{Knopf(b), x, y});
    }
    void Losgelassen(Qt::MouseButton b, std::int32_t x, std::int32_t y) {
        Ereignis(TMausHoch{Knopf(b), x, y});
    }
    void Tick() { Ereignis(TTick{}); }
    void Menue(std::int32_t i) {
        Ereignis(TMenuBefehl{Befehle[static_cast<std::size_t>(i)].befehl});
    }
};

std::int64_t Umgebung(const char* name, std::int64_t vorgabe) {
    const char* s = std::getenv(name);
    return s && *s ? std::strtoll(s, nullptr, 10) : vorgabe;
}

// One run of events on one fresh window.
class Lauf : public QObject {
public:
    std::unique_ptr<TFrmIntFeld> form;
    std::unique_ptr<Orakel> m;
    Qt::MouseButtons gehalten;

    Lauf() {
        antwort_.setInterval(1);
        connect(&antwort_, &QTimer::timeout, this, [this] { Antworten(); });
    }
    ~Lauf() override { Beenden(); }

    // A new window, shown and initialised, its timer left running but never
    // due: ticks come from the events alone.
    bool Starten() {
        Beenden();
        QCursor::setPos(-20000, -20000); // over no window: the first move is a real one
        QCoreApplication::processEvents();
        form = std::make_unique<TFrmIntFeld>();
        form->setGeometry(0, 0, 800, 600);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()) ||
            !QTest::qWaitFor([this] { return form->Zustand().Initialisiert; }, 3000))
            return false;
        TimerVon(*form)->setInterval(24 * 3600 * 1000);
        FeldVon(*form)->installEventFilter(this);
        m = std::make_unique<Orakel>(*form);
        return FeldVon(*form)->devicePixelRatioF() == 1.0;
    }

    // Performs the event, skipping what no user could do in this state, and
    // returns the first broken rule, or an empty string.
    QString Ausfuehren(const Ereignis& e) {
        aktuell_ = &e;
        QWidget* feld = FeldVon(*form);
        const QPoint p(e.x, e.y);
        switch (e.art) {
        case EArt::Bewegen:
            if (griff_) {
                QTest::mouseMove(griff_, griff_->mapFrom(feld, p));
                if (griff_ == RollbalkenVon(*form))
                    if (QString f = LambdaFolgen(false); !f.isEmpty()) return f;
            } else {
                // Without a button held the window system finds the widget
                // under the pointer.
                const bool bedeckt = feld->childAt(p) != nullptr;
                if (QString f = Zustellen(!bedeckt, "a move over the memo or the scroll bar",
                                          [&] { QTest::mouseMove(feld, p); });
                    !f.isEmpty())
                    return f;
            }
            break;
        case EArt::Druecken: {
            if (gehalten & e.knopf) return {};
            // The first button pressed decides which widget gets the mouse
            // until all are released.
            if (!griff_) griff_ = feld->childAt(p) ? feld->childAt(p) : feld;
            if (QString f = Zustellen(
                    griff_ == feld, "a press on the memo or the scroll bar",
                    [&] { QTest::mousePress(griff_, e.knopf, {}, griff_->mapFrom(feld, p)); });
                !f.isEmpty())
                return f;
            gehalten |= e.knopf;
            if (griff_ == MemoVon(*form)->viewport())
                m->Ereignis(TMemoRunter{Orakel::Knopf(e.knopf)});
            if (griff_ == RollbalkenVon(*form))
                if (QString f = LambdaFolgen(false); !f.isEmpty()) return f;
            break;
        }
        case EArt::Loslassen: {
            if (!(gehalten & e.knopf)) return {};
            QWidget* w = griff_;
            gehalten &= ~e.knopf;
            if (!gehalten) griff_ = nullptr;
            if (QString f = Zustellen(w == feld, "a release on the memo or the scroll bar",
                                      [&] {
                                          QTest::mouseRelease(w, e.knopf, {}, w->mapFrom(feld, p));
                                          // What the controls queue on a release.
                                          if (w != feld) QCoreApplication::processEvents();
                                      });
                !f.isEmpty())
                return f;
            if (w == MemoVon(*form)->viewport()) MemoLosgelassen(e.knopf, w->mapFrom(feld, p));
            if (w == RollbalkenVon(*form))
                if (QString f = LambdaFolgen(true); !f.isEmpty()) return f;
            break;
        }
        case EArt::Tick:
            Tick(*form);
            m->Tick();
            break;
        case EArt::Menue:
            AktionVon(*form, Befehle[static_cast<std::size_t>(e.wert)].befehl)->trigger();
            m->Menue(e.wert);
            break;
        case EArt::Scrollen:
            if (RollbalkenVon(*form)->isHidden()) return {};
            RollbalkenVon(*form)->triggerAction(static_cast<QAbstractSlider::SliderAction>(e.wert));
            if (QString f = LambdaFolgen(false); !f.isEmpty()) return f;
            break;
        case EArt::ScrollKlick: {
            QScrollBar* bar = RollbalkenVon(*form);
            if (bar->isHidden() || gehalten) return {};
            if (QString f = Zustellen(false, "a click on the scroll bar",
                                      [&] {
                                          QTest::mousePress(bar, e.knopf, {}, p);
                                          if (e.wert != e.x)
                                              QTest::mouseMove(bar, QPoint(e.wert, e.y));
                                          QTest::mouseRelease(bar, e.knopf, {},
                                                              QPoint(e.wert, e.y));
                                          // The notification that ends the action.
                                          QCoreApplication::processEvents();
                                      });
                !f.isEmpty())
                return f;
            if (QString f = LambdaFolgen(true); !f.isEmpty()) return f;
            break;
        }
        case EArt::MemoKlick: {
            QWidget* vp = MemoVon(*form)->viewport();
            if (MemoVon(*form)->isHidden() || gehalten) return {};
            if (QString f = Zustellen(false, "a click on the memo",
                                      [&] {
                                          QTest::mouseClick(vp, e.knopf, {}, p);
                                          // The click's handler runs queued.
                                          QCoreApplication::processEvents();
                                      });
                !f.isEmpty())
                return f;
            m->Ereignis(TMemoRunter{Orakel::Knopf(e.knopf)});
            MemoLosgelassen(e.knopf, p);
            break;
        }
        }
        return Pruefen();
    }

private:
    QTimer antwort_;
    const Ereignis* aktuell_ = nullptr;
    bool nachgedrueckt_ = false; // the event's second press was made
    int gesehen_ = 0;
    int feldEreignisse_ = 0;   // mouse events the field received
    int ereignisse_ = 0;       // events performed, for the picture's check
    QWidget* griff_ = nullptr; // the widget that has the mouse while buttons are held

    // A click on the memo is a left press and a left release on it.
    void MemoLosgelassen(Qt::MouseButton b, QPoint p) {
        m->Ereignis(TMemoHoch{Orakel::Knopf(b), MemoVon(*form)->viewport()->rect().contains(p)});
    }

    // Input on the scroll bar: every action sets Lambda to the bar's position
    // and so does the notification that ends it. One action may notify
    // several positions, each clearing a running field; the rules here hear
    // the last, and take the window's picture after it.
    QString LambdaFolgen(bool ende) {
        const std::int32_t lambda = form->Zustand().Lambda;
        const int pos = RollbalkenVon(*form)->sliderPosition();
        if (lambda != pos && (ende || lambda != m->s.Zustand().Lambda))
            return QStringLiteral("scroll bar: Lambda is %1, the bar stands at %2%3")
                .arg(lambda)
                .arg(pos)
                .arg(ende ? " after the action ended" : "");
        const int boxen = m->boxen;
        *m = Orakel(*form);
        m->boxen = boxen;
        return {};
    }

    // Delivers input with the full-table message answered should it open;
    // input meant for another widget must not reach the field's handlers.
    template <class F> QString Zustellen(bool fuersFeld, const char* was, F&& zustellen) {
        const int boxen = m->boxen, vorher = feldEreignisse_;
        gesehen_ = 0;
        nachgedrueckt_ = false;
        antwort_.start();
        zustellen();
        antwort_.stop();
        if (!fuersFeld && feldEreignisse_ != vorher)
            return QStringLiteral("routing: %1 reached the field's handlers").arg(was);
        if (m->boxen - boxen != gesehen_)
            return QStringLiteral("message: the rules call for %1 full-table message(s), %2 opened")
                .arg(m->boxen - boxen)
                .arg(gesehen_);
        return {};
    }

    void Beenden() {
        if (!form) return;
        // QTest keeps the buttons it pressed across windows.
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (gehalten & b) QTest::mouseRelease(griff_, b);
        gehalten = {};
        griff_ = nullptr;
        FeldVon(*form)->removeEventFilter(this);
        form.reset();
    }

    // Answers the full-table message from inside its event loop, with ticks
    // running meanwhile as they would.
    void Antworten() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        antwort_.stop();
        ++gesehen_;
        for (std::int32_t i = 0; i < aktuell_->boxTicks; ++i) {
            Tick(*form);
            m->Tick();
        }
        QTest::keyClick(box, aktuell_->boxEsc ? Qt::Key_Escape : Qt::Key_Enter);
        if (aktuell_->boxNachdruck && !nachgedrueckt_) {
            // Still inside the closing box's exec(): the press's message must
            // wait for it and then show, answered like the first.
            nachgedrueckt_ = true;
            const Qt::MouseButton b =
                aktuell_->knopf == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
            const QPoint p(aktuell_->x, aktuell_->y);
            antwort_.start();
            QTest::mousePress(FeldVon(*form), b, {}, p);
            QTest::mouseRelease(FeldVon(*form), b, {}, p);
        }
    }

    bool eventFilter(QObject* o, QEvent* ev) override {
        const auto t = ev->type();
        if (form && o == FeldVon(*form) &&
            (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
             t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)) {
            ++feldEreignisse_;
            const auto* me = static_cast<QMouseEvent*>(ev);
            const auto x = static_cast<std::int32_t>(std::floor(me->position().x()));
            const auto y = static_cast<std::int32_t>(std::floor(me->position().y()));
            if (t == QEvent::MouseMove)
                m->Bewegt(x, y);
            else if (t == QEvent::MouseButtonRelease)
                m->Losgelassen(me->button(), x, y);
            else
                m->Gedrueckt(me->button(), x, y);
        }
        return QObject::eventFilter(o, ev);
    }

    QString Pruefen() {
        const TZustand& w = form->Zustand();
        const TZustand& r = m->s.Zustand();
        // Invariants, whatever the events were.
        if (!w.Bilder.Angelegt()) return QStringLiteral("invariant: the table holds no entries");
        std::int32_t gesetzt = 0;
        for (std::int32_t k = 1; k <= MaxZeiger; ++k) {
            const TZeigerBild* b = w.Bilder.Eintrag(k);
            if (!b) return QStringLiteral("invariant: slot %1 is empty").arg(k);
            if (b->Art != zaQuelle && b->Art != zaZiel && b->Art != zaFrei)
                return QStringLiteral("invariant: slot %1 has kind %2").arg(k).arg(int(b->Art));
            if (IstGesetzt(*b) && gesetzt != k - 1)
                return QStringLiteral("invariant: placed entry in slot %1 after a free slot")
                    .arg(k);
            if (IstGesetzt(*b)) gesetzt = k;
            if (b->Radius != 5)
                return QStringLiteral("invariant: slot %1 has radius %2").arg(k).arg(b->Radius);
        }
        if (w.Lambda < 100 || w.Lambda > 1000)
            return QStringLiteral("invariant: Lambda %1").arg(w.Lambda);
        if (w.Tag < 0 || w.Tag > MaxZeiger) return QStringLiteral("invariant: Tag %1").arg(w.Tag);
        if (w.AktIndex < -1 || w.AktIndex > MaxZeiger)
            return QStringLiteral("invariant: AktIndex %1").arg(w.AktIndex);
        if (static_cast<int>(w.Modus) > static_cast<int>(mdLosgelassen))
            return QStringLiteral("invariant: Modus %1").arg(static_cast<int>(w.Modus));
        if (w.Modus == mdZiehen && !(gehalten & Qt::LeftButton))
            return QStringLiteral("invariant: dragging without the left button held");

        // The rules.
        for (std::int32_t k = 1; k <= MaxZeiger; ++k) {
            const TZeigerBild& s = r.Bilder[k];
            const TZeigerBild& b = w.Bilder[k];
            if (b.Art != s.Art || !(b.Ort == s.Ort) || b.AltWinkel != s.AltWinkel)
                return QStringLiteral("rules: slot %1 holds %2 at %3,%4 (angle %5), the rules "
                                      "say %6 at %7,%8 (angle %9)")
                    .arg(k)
                    .arg(int(b.Art))
                    .arg(b.Ort.X)
                    .arg(b.Ort.Y)
                    .arg(b.AltWinkel)
                    .arg(int(s.Art))
                    .arg(s.Ort.X)
                    .arg(s.Ort.Y)
                    .arg(s.AltWinkel);
        }
        const auto ungleich = [](const char* was, auto ist, auto soll) {
            return QStringLiteral("rules: %1 is %2, the rules say %3").arg(was).arg(ist).arg(soll);
        };
        if (w.Tag != r.Tag) return ungleich("Tag", w.Tag, r.Tag);
        if (w.Modus != r.Modus) return ungleich("Modus", ModusName(w.Modus), ModusName(r.Modus));
        if (w.AktIndex != r.AktIndex) return ungleich("AktIndex", w.AktIndex, r.AktIndex);
        if (w.MausX != r.MausX || w.MausY != r.MausY)
            return ungleich("MausX,MausY", QStringLiteral("%1,%2").arg(w.MausX).arg(w.MausY),
                            QStringLiteral("%1,%2").arg(r.MausX).arg(r.MausY));
        if (w.Lambda != r.Lambda) return ungleich("Lambda", w.Lambda, r.Lambda);
        if (w.Alfa != r.Alfa) return ungleich("Alfa", w.Alfa, r.Alfa);
        if (w.GitterFarbe != r.GitterFarbe)
            return ungleich("GitterFarbe", w.GitterFarbe, r.GitterFarbe);
        if (TimerVon(*form)->isActive() != r.TimerAlfaZaehler.Enabled)
            return ungleich("the timer's running", TimerVon(*form)->isActive(),
                            r.TimerAlfaZaehler.Enabled);
        if (RollbalkenVon(*form)->isHidden() == r.ScrBarLambda.Visible)
            return ungleich("the scroll bar's visibility", !RollbalkenVon(*form)->isHidden(),
                            r.ScrBarLambda.Visible);
        if (MemoVon(*form)->isHidden() == r.MemoInfo.Visible)
            return ungleich("the memo's visibility", !MemoVon(*form)->isHidden(),
                            r.MemoInfo.Visible);
        if (FeldVon(*form)->cursor().shape() != m->Cursor())
            return ungleich("the cursor", FeldVon(*form)->cursor().shape(), m->Cursor());
        // The picture, now and then: the same rules draw the same pixels.
        if (++ereignisse_ % 64 == 0) {
            const TCanvas& a = form->Sitzung().Canvas();
            const TCanvas& b = m->s.Canvas();
            const std::size_t n =
                static_cast<std::size_t>(a.Breite()) * static_cast<std::size_t>(a.Hoehe());
            if (a.Breite() != b.Breite() || a.Hoehe() != b.Hoehe() ||
                !std::equal(a.Daten(), a.Daten() + n, b.Daten()))
                return QStringLiteral("picture: the window's canvas differs from the rules'");
        }
        return {};
    }
};

// The stream of events: a biased random user that places, hits, drags and
// deletes entries, wanders off the field, and now and then uses the menu,
// the scroll bar and the memo.
class Erzeuger {
public:
    explicit Erzeuger(std::uint64_t seed) : rng_(seed) {}

    Ereignis Naechstes(const Lauf& l) {
        const TFrmIntFeld& f = *l.form;
        Ereignis e;
        const bool frei = !l.gehalten;
        const int r = Zahl(0, 99);
        if (r < 3) {
            e.art = EArt::Menue;
            const int w = Zahl(0, 99);
            e.wert = w < 4 ? 0 : w < 30 ? 1 : w < 55 ? 2 : w < 65 ? 3 : w < 75 ? 4 : 5;
        } else if (r < 8 && !RollbalkenVon(f)->isHidden()) {
            if (frei && Zahl(0, 2) == 0) {
                e.art = EArt::ScrollKlick;
                e.knopf = Zahl(0, 3) == 0 ? Qt::MiddleButton : Qt::LeftButton;
                const QRect rect = RollbalkenVon(f)->rect();
                e.x = Zahl(0, rect.width() - 1);
                e.y = Zahl(0, rect.height() - 1);
                e.wert = Zahl(0, 1) ? e.x : Zahl(-50, rect.width() + 50);
            } else {
                e.art = EArt::Scrollen;
                e.wert = Zahl(QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderMove);
            }
        } else if (r < 11 && frei && !MemoVon(f)->isHidden()) {
            e.art = EArt::MemoKlick;
            e.knopf = Zahl(0, 3) == 0 ? Qt::RightButton : Qt::LeftButton;
            const QRect rect = MemoVon(f)->viewport()->rect();
            e.x = Zahl(-5, rect.width() + 5);
            e.y = Zahl(-5, rect.height() + 5);
        } else if (r < 30) {
            e.art = EArt::Tick;
        } else if (r < (frei ? 54 : 44)) {
            const int k = Zahl(0, 99);
            Qt::MouseButton b = k < 55   ? Qt::LeftButton
                                : k < 90 ? Qt::RightButton
                                         : Qt::MiddleButton;
            if (l.gehalten & b) { // a held button is released instead
                e.art = EArt::Loslassen;
            } else {
                e.art = EArt::Druecken;
                e.boxTicks = Zahl(0, 3);
                e.boxEsc = Zahl(0, 1) == 1;
                e.boxNachdruck = Zahl(0, 3) == 0;
            }
            e.knopf = b;
            Ort(l, e, e.art == EArt::Druecken && f.Zustand().Bilder.FreierPlatz() < 1);
        } else if (!frei && r < 60) {
            e.art = EArt::Loslassen;
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                if (l.gehalten & b) e.knopf = b;
            Ort(l, e, false);
        } else {
            e.art = EArt::Bewegen;
            Ort(l, e, false);
        }
        return e;
    }

private:
    std::mt19937_64 rng_;
    QPoint zuletzt_{300, 200};

    int Zahl(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

    // Where the pointer goes: on the field, on or beside an entry (free
    // entries rest at the origin), near the last place, around the edges,
    // far away, or out where 32-bit squares wrap. With a full table presses
    // mostly go to entries, or every other press would open the message.
    void Ort(const Lauf& l, Ereignis& e, bool voll) {
        const QWidget* feld = FeldVon(*l.form);
        const int w = feld->width(), h = feld->height();
        int r = Zahl(0, 99);
        if (voll && Zahl(0, 9) != 0) r = 40;
        QPoint p;
        if (r < 30) {
            p = {Zahl(0, w - 1), Zahl(0, h - 1)};
        } else if (r < 60) {
            std::int32_t n = 0;
            const TBildTabelle& bilder = l.form->Zustand().Bilder;
            while (n < MaxZeiger && IstGesetzt(bilder[n + 1]))
                ++n;
            const TPoint o = bilder[Zahl(1, std::min(MaxZeiger, n + 1))].Ort;
            p = {static_cast<int>(Wrap32(static_cast<std::int64_t>(o.X) + Zahl(-6, 6))),
                 static_cast<int>(Wrap32(static_cast<std::int64_t>(o.Y) + Zahl(-6, 6)))};
        } else if (r < 78) {
            p = zuletzt_ + QPoint(Zahl(-30, 30), Zahl(-30, 30));
        } else if (r < 90) {
            p = {Zahl(-40, w + 40), Zahl(-40, h + 40)};
        } else if (r < 97) {
            p = {Zahl(-100000, 100000), Zahl(-100000, 100000)};
        } else {
            // Multiples of 65536 square to 0 in 32 bits; the rest are huge.
            const int grenze = 2'000'000'000;
            p = Zahl(0, 1) ? QPoint(65536 * Zahl(-3, 3), 65536 * Zahl(-3, 3)) +
                                 QPoint(Zahl(-3, 3), Zahl(-3, 3))
                           : QPoint(Zahl(-grenze, grenze), Zahl(-grenze, grenze));
        }
        // Keep clear of overflow in the window system's mapping to the screen.
        p = {std::clamp(p.x(), -2'000'000'000, 2'000'000'000),
             std::clamp(p.y(), -2'000'000'000, 2'000'000'000)};
        zuletzt_ = p;
        e.x = p.x();
        e.y = p.y();
    }
};

// For the sanitizers' report of a crash: the run and its last events.
std::uint64_t gSeed = 0;
const std::vector<Ereignis>* gEreignisse = nullptr;

[[maybe_unused]] void BeiAbsturz() { // the sanitizers' death callback
    if (!gEreignisse) return;
    std::fprintf(stderr, "random user: seed %llu, crashed at event %zu; the last events:\n",
                 static_cast<unsigned long long>(gSeed), gEreignisse->size());
    const std::size_t ab = gEreignisse->size() > 40 ? gEreignisse->size() - 40 : 0;
    for (std::size_t i = ab; i < gEreignisse->size(); ++i)
        std::fprintf(stderr, "  %zu: %s\n", i + 1, qPrintable(Text((*gEreignisse)[i])));
}

} // namespace

class ZufallsNutzerTest : public QObject {
    Q_OBJECT

    // The first broken rule when the events run on a fresh window; its kind
    // (the text before the colon) decides whether a shorter sequence fails
    // "the same way".
    static QString Abspielen(const std::vector<Ereignis>& folge) {
        Lauf l;
        if (!l.Starten()) return QStringLiteral("start: the window did not initialise");
        for (const Ereignis& e : folge)
            if (QString f = l.Ausfuehren(e); !f.isEmpty()) return f;
        return {};
    }
    static QString Art(const QString& fehler) { return fehler.section(':', 0, 0); }

    // Delta debugging: removes chunks as long as the rest still fails the
    // same way, until single events cannot be removed or the time is up.
    static std::vector<Ereignis> Schrumpfen(std::vector<Ereignis> folge, const QString& art,
                                            qint64 ms) {
        QElapsedTimer uhr;
        uhr.start();
        std::size_t n = 2;
        while (folge.size() >= 2 && uhr.elapsed() < ms) {
            const std::size_t stueck = (folge.size() + n - 1) / n;
            bool kleiner = false;
            for (std::size_t ab = 0; ab < folge.size() && uhr.elapsed() < ms; ab += stueck) {
                std::vector<Ereignis> rest(folge.begin(),
                                           folge.begin() + static_cast<std::ptrdiff_t>(ab));
                rest.insert(rest.end(),
                            folge.begin() +
                                static_cast<std::ptrdiff_t>(std::min(ab + stueck, folge.size())),
                            folge.end());
                if (const QString f = Abspielen(rest); !f.isEmpty() && Art(f) == art) {
                    folge = std::move(rest);
                    n = std::max<std::size_t>(n - 1, 2);
                    kleiner = true;
                    break;
                }
            }
            if (!kleiner) {
                if (stueck == 1) break;
                n = std::min(n * 2, folge.size());
            }
        }
        return folge;
    }

private slots:
    void initTestCase() {
        // The offscreen platform warns at every new window (the shrinking
        // makes many), QTest at every event a control leaves unhandled.
        static QtMessageHandler vorher = nullptr;
        vorher = qInstallMessageHandler(
            [](QtMsgType t, const QMessageLogContext& c, const QString& text) {
                if (!text.contains(QLatin1String("propagateSizeHints")) &&
                    !text.contains(QLatin1String("not accepted by receiving widget")))
                    vorher(t, c, text);
            });
    }

    void survivesARandomUser() {
        const auto seed = static_cast<std::uint64_t>(Umgebung("IFELD_ZUFALL_SEED", 1));
        const auto anzahl = Umgebung("IFELD_ZUFALL_EREIGNISSE", 200000);
        const auto schrumpfenMs = Umgebung("IFELD_ZUFALL_SCHRUMPFEN_S", 300) * 1000;

        std::vector<Ereignis> folge;
        folge.reserve(static_cast<std::size_t>(anzahl));
        gSeed = seed;
        gEreignisse = &folge;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(BeiAbsturz);
#endif
        Erzeuger erzeuger(seed);
        Lauf l;
        QVERIFY(l.Starten());
        QElapsedTimer uhr;
        uhr.start();
        QString fehler;
        std::array<int, 8> arten{};
        int boxen = 0;
        for (std::int64_t i = 0; i < anzahl && fehler.isEmpty(); ++i) {
            folge.push_back(erzeuger.Naechstes(l));
            ++arten[static_cast<std::size_t>(folge.back().art)];
            const int vorher = l.m->boxen;
            fehler = l.Ausfuehren(folge.back());
            boxen += l.m->boxen - vorher;
        }
        std::int32_t gesetzt = 0;
        while (gesetzt < MaxZeiger && IstGesetzt(l.form->Zustand().Bilder[gesetzt + 1]))
            ++gesetzt;
        qInfo("random user: seed %llu, %zu events in %.1f s (moves %d, presses %d, releases %d, "
              "ticks %d, "
              "menu %d, scroll actions %d, scroll-bar clicks %d, memo clicks %d; %d full-table "
              "messages; "
              "%d entries placed at the end)",
              static_cast<unsigned long long>(seed), folge.size(), uhr.elapsed() / 1000.0, arten[0],
              arten[1], arten[2], arten[3], arten[4], arten[5], arten[6], arten[7], boxen, gesetzt);
        if (fehler.isEmpty()) {
            gEreignisse = nullptr;
            return;
        }
        l.form.reset();
        const std::size_t bei = folge.size();
        const std::vector<Ereignis> kurz = Schrumpfen(folge, Art(fehler), schrumpfenMs);
        gEreignisse = nullptr;
        QString bericht =
            QStringLiteral("seed %1, event %2 of the run broke a rule:\n  %3\n"
                           "shortest sequence found (%4 events) that fails the same way:\n  %5\n")
                .arg(seed)
                .arg(bei)
                .arg(fehler)
                .arg(kurz.size())
                .arg(Abspielen(kurz));
        for (std::size_t i = 0; i < kurz.size(); ++i)
            bericht += QStringLiteral("  %1: %2\n").arg(i + 1).arg(Text(kurz[i]));
        QFAIL(qPrintable(bericht));
    }
};

QTEST_MAIN(ZufallsNutzerTest)
#include "ZufallsNutzerTest.moc"
