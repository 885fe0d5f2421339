// SPDX-License-Identifier: GPL-3.0-or-later
// A random user: a seeded stream of real input on the window (the three
// buttons on the field, far outside it and during drags; the keys, T among
// them, to the field and to whatever has the focus; fingers on a touch
// screen: taps, drags, a second finger, cancelled touches, long presses;
// menu commands; scroll-bar actions and clicks; memo clicks; the full-table
// message answered), interleaved with timer ticks. After every event the table and
// the interaction state are checked against invariants and against the
// rules themselves, run beside the window on the events its field received.
// A failure prints the seed and the shortest event sequence found that
// still fails.
//
// The long press comes from the window's own clock, which is set far off
// like the tick's and made to run out only when the user holds a finger
// long: a run replays the same way every time.
//
// The tone (T) the window sounds must be the rules' at every event. Where
// the window finds no sound device (its test leads it to no sound server),
// it turns each tone that comes on off again through its session, once back
// in its event loop: the rules hear that too, when the window did it.
//
// ZUFALL_SAAT (default 1) and ZUFALL_EREIGNISSE (default 200000)
// choose the run, ZUFALL_SPRACHE the language of the window and so of the
// rules beside it, a copy of its session ("en"; default German);
// ZUFALL_SCHRUMPFEN_S bounds the shrinking (default 300).

#include "FensterHilfen.h"
#include "picture/TBildFlaeche.h"
#include "regeln/Eingabe.h"
#include "sitzung/Ereignisse.h"
#include "window/TFeld.h"
#include "window/TFrmIntFeld.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMediaDevices>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTimer>
#include <QTouchEvent>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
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
    Menu,
    Scrollen,
    ScrollKlick,
    MemoKlick,
    Taste,
    FingerRunter,
    FingerBewegen,
    FingerHoch,
    FingerAbbruch, // every finger down taken back
    FingerLang     // the finger the field follows held until its long press is due
};
constexpr std::size_t ArtenAnzahl = static_cast<std::size_t>(EArt::FingerLang) + 1;

struct Ereignis {
    EArt art = EArt::Tick;
    Qt::MouseButton knopf = Qt::NoButton;
    // Field pixels; pixels of the scroll bar or the memo's viewport for clicks on them.
    std::int32_t x = 0, y = 0;
    // Menu index, slider action, where a press on the scroll bar is dragged
    // to, or the Qt key.
    std::int32_t wert = 0;
    // A key with Shift; a key that first brings the focus to the field by
    // Tab.
    bool umschalt = false;
    bool zumFeld = false;
    // The finger, by its id: each new finger has one of its own.
    std::int32_t finger = 0;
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

// The field's keys by their names on the page, as the window hands them to
// the session.
struct FeldTaste {
    Qt::Key taste;
    const char* name;
};
constexpr std::array<FeldTaste, 12> FeldTasten{{
    {Qt::Key_Left, "ArrowLeft"},
    {Qt::Key_Right, "ArrowRight"},
    {Qt::Key_Up, "ArrowUp"},
    {Qt::Key_Down, "ArrowDown"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Enter, "Enter"},
    {Qt::Key_Space, " "},
    {Qt::Key_Menu, "ContextMenu"},
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_T, "t"},
}};
const char* FeldTastenName(int taste) {
    for (const FeldTaste& t : FeldTasten)
        if (t.taste == taste) return t.name;
    return nullptr;
}

char KnopfZeichen(Qt::MouseButton b) {
    return b == Qt::LeftButton ? 'l' : b == Qt::RightButton ? 'r' : 'm';
}

QString MeldungsText(const Ereignis& e) {
    if (e.boxTicks == 0 && !e.boxEsc && !e.boxNachdruck) return {};
    return QStringLiteral("   [should the message open: %1 ticks, then %2%3]")
        .arg(e.boxTicks)
        .arg(e.boxEsc ? "Esc" : "Enter")
        .arg(e.boxNachdruck ? ", and another press as it closes" : "");
}

// One line per event; the field events in the notation of MausTest.
QString Text(const Ereignis& e) {
    const auto k = KnopfZeichen(e.knopf);
    switch (e.art) {
    case EArt::Bewegen:
        return QStringLiteral("m %1 %2").arg(e.x).arg(e.y);
    case EArt::Druecken:
        return QStringLiteral("p%1 %2 %3").arg(k).arg(e.x).arg(e.y) + MeldungsText(e);
    case EArt::Loslassen:
        return QStringLiteral("r%1 %2 %3").arg(k).arg(e.x).arg(e.y);
    case EArt::Tick:
        return QStringLiteral("tick");
    case EArt::Menu:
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
    case EArt::Taste:
        return QStringLiteral("key %1%2")
                   .arg(
                       QKeySequence(QKeyCombination(e.umschalt ? Qt::ShiftModifier : Qt::NoModifier,
                                                    static_cast<Qt::Key>(e.wert)))
                           .toString(QKeySequence::PortableText))
                   .arg(e.zumFeld ? " (Tab to the field first, should it lack the focus)" : "") +
               MeldungsText(e);
    case EArt::FingerRunter:
        return QStringLiteral("finger %1 down at %2,%3").arg(e.finger).arg(e.x).arg(e.y);
    case EArt::FingerBewegen:
        return QStringLiteral("finger %1 to %2,%3").arg(e.finger).arg(e.x).arg(e.y) +
               MeldungsText(e);
    case EArt::FingerHoch:
        return QStringLiteral("finger %1 up at %2,%3").arg(e.finger).arg(e.x).arg(e.y) +
               MeldungsText(e);
    case EArt::FingerAbbruch:
        return QStringLiteral("touch cancelled");
    case EArt::FingerLang:
        return QStringLiteral("finger held long") + MeldungsText(e);
    }
    return QStringLiteral("?");
}

// What the session says the window holds: a copy of the freshly
// initialised window's session, fed with the mouse events (the pointer's
// leaving too), keys and touch points the field actually received, the long
// presses the window's clock called, Escape, and the commands, scroll
// actions, memo clicks and ticks.
struct Orakel {
    TSitzung s;
    int boxen = 0; // full-table messages the session calls for
    int langId = 0;

    explicit Orakel(const TFrmIntFeld& form) : s(form.Sitzung()) {}

    void Ereignis(const TEreignis& e) {
        const TAntwort a = s.Ereignis(e);
        if (a.Meldung) ++boxen;
        // The long press is due for the finger the session names.
        if (a.LangdruckStart) langId = *a.LangdruckStart;
    }
    static TMouseButton Knopf(Qt::MouseButton b) {
        return b == Qt::LeftButton ? mbLeft : b == Qt::RightButton ? mbRight : mbMiddle;
    }
    void Bewegt(std::int32_t x, std::int32_t y) { Ereignis(TMausBewegung{x, y}); }
    void Gedrueckt(Qt::MouseButton b, std::int32_t x, std::int32_t y) {
        Ereignis(TMausRunter{Knopf(b), x, y});
    }
    void Losgelassen(Qt::MouseButton b, std::int32_t x, std::int32_t y) {
        Ereignis(TMausHoch{Knopf(b), x, y});
    }
    void Tick() { Ereignis(TTick{}); }
    void Menu(std::int32_t i) {
        Ereignis(TMenuBefehl{Befehle[static_cast<std::size_t>(i)].befehl});
    }
};

// Where the window's clocks are set: never due while a run lasts.
constexpr int Fern = 24 * 3600 * 1000;

QString OrtText(const TOrt& o) {
    return o.Bekannt ? QStringLiteral("%1,%2").arg(o.X).arg(o.Y) : QStringLiteral("none");
}
QString KontaktText(const TKontakt& k) {
    return QStringLiteral("kind %1 id %2 from %3 last at %4 threshold %5")
        .arg(int(k.Art))
        .arg(k.Id)
        .arg(OrtText(k.Start))
        .arg(OrtText(k.Letzter))
        .arg(k.Schwelle);
}

std::int64_t Umgebung(const char* name, std::int64_t vorgabe) {
    const char* s = std::getenv(name);
    return s && *s ? std::strtoll(s, nullptr, 10) : vorgabe;
}

// The language's code as ZUFALL_SPRACHE names it.
std::string SprachCode() {
    const char* s = std::getenv("ZUFALL_SPRACHE");
    return s && *s ? s : "de";
}

// One run of events on one fresh window.
class Lauf : public QObject {
public:
    std::unique_ptr<TFrmIntFeld> form;
    std::unique_ptr<Orakel> m;
    Qt::MouseButtons gehalten;
    // The fingers down on the touch screen, by id, where they are on the
    // field (logical pixels); ids grow, so this is their order of touching.
    std::map<std::int32_t, QPoint> finger;
    int feldTasten = 0;  // keys the field received
    int langdruecke = 0; // long presses the window's clock called
    int tonFehlt = 0;    // tones the window found no sound device for

    // Whether the window's clock runs for a finger's long press.
    bool LangdruckLaeuft() const { return langUhr_ && langUhr_->isActive(); }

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
        form = std::make_unique<TFrmIntFeld>(nullptr, TZustand{}, TSprache(SprachCode()));
        form->setGeometry(0, 0, 800, 600);
        form->show();
        form->activateWindow();
        // Active, with the keyboard's focus on the field, as at the start.
        if (!QTest::qWaitForWindowExposed(form.get()) ||
            !QTest::qWaitFor([this] { return form->Sitzung().Zustand().Initialisiert; }, 3000) ||
            !QTest::qWaitForWindowActive(form.get()) ||
            !QTest::qWaitFor([this] { return QApplication::focusWidget() == FeldVon(*form); },
                             3000))
            return false;
        TimerVon(*form)->setInterval(Fern);
        // The long press's clock: the window's other timer, due LangDruckMs
        // after it starts.
        langUhr_ = nullptr;
        for (QTimer* t : form->findChildren<QTimer*>())
            if (t != TimerVon(*form) && t->isSingleShot() && t->interval() == LangDruckMs) {
                if (langUhr_) return false;
                langUhr_ = t;
            }
        if (!langUhr_) return false;
        langUhr_->setInterval(Fern);
        geraet_.reset(QTest::createTouchDevice());
        ohneTon_ = QMediaDevices::defaultAudioOutput().isNull();
        m = std::make_unique<Orakel>(*form);
        FeldVon(*form)->installEventFilter(this);
        RollbalkenVon(*form)->installEventFilter(this);
        MemoVon(*form)->installEventFilter(this);
        langUhr_->installEventFilter(this);
        form->installEventFilter(this);
        return true;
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
                // Above scale 1 the platform puts the pointer half a
                // logical pixel past p, which Qt rounds up to find the
                // widget under it: a move at a control's edge may reach
                // either.
                const bool bedeckt =
                    feld->childAt(p) != nullptr &&
                    (feld->devicePixelRatioF() == 1.0 || feld->childAt(p + QPoint(1, 1)));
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
        case EArt::Menu: {
            // Found by its caption in the window's language.
            QAction* aktion = AktionVon(*form, Befehle[static_cast<std::size_t>(e.wert)].befehl);
            if (!aktion)
                return QStringLiteral("menu: no item of the menu bar runs \"%1\"")
                    .arg(Befehle[static_cast<std::size_t>(e.wert)].name);
            aktion->trigger();
            m->Menu(e.wert);
            break;
        }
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
        case EArt::Taste:
            // As a keyboard user would: Tab until the field has the focus,
            // where the scroll bar and the memo may hold it.
            if (e.zumFeld)
                for (int i = 0; i < 3 && QApplication::focusWidget() != feld; ++i)
                    if (QString f = TasteSenden(Qt::Key_Tab, false); !f.isEmpty()) return f;
            if (QString f = TasteSenden(e.wert, e.umschalt); !f.isEmpty()) return f;
            break;
        case EArt::FingerRunter:
            // A finger lands on the field itself: on a control it would be
            // the control's.
            if (finger.contains(e.finger) || !feld->rect().contains(p) || feld->childAt(p))
                return {};
            finger[e.finger] = p;
            if (QString f = Beruehren(e.finger, QEventPoint::State::Pressed); !f.isEmpty())
                return f;
            break;
        case EArt::FingerBewegen:
        case EArt::FingerHoch: {
            if (!finger.contains(e.finger)) return {};
            const bool hoch = e.art == EArt::FingerHoch;
            finger[e.finger] = p;
            const QString f = Beruehren(e.finger, hoch ? QEventPoint::State::Released
                                                       : QEventPoint::State::Updated);
            if (hoch) finger.erase(e.finger);
            if (!f.isEmpty()) return f;
            break;
        }
        case EArt::FingerAbbruch: {
            if (finger.empty()) return {};
            // The system takes back every finger down, each of which the
            // field was told of.
            for (const auto& [id, q] : finger)
                m->Ereignis(TFingerAbbruch{id});
            finger.clear();
            // What Qt hands the window then.
            QTouchEvent abbruch(QEvent::TouchCancel, geraet_.get());
            if (QString f =
                    Zustellen(false, "a cancelled touch, as the mouse,",
                              [&] { QCoreApplication::sendEvent(form->windowHandle(), &abbruch); });
                !f.isEmpty())
                return f;
            break;
        }
        case EArt::FingerLang: {
            if (!langUhr_->isActive()) return {};
            const int vorher = langdruecke;
            // The clock, restarted, runs out now.
            QString f = Zustellen(false, "a long press, as the mouse,", [&] {
                langUhr_->setInterval(0);
                (void)QTest::qWaitFor([&] { return langdruecke != vorher; }, 5000);
            });
            langUhr_->setInterval(Fern);
            if (!f.isEmpty()) return f;
            if (langdruecke == vorher)
                return QStringLiteral("long press: the window's clock ran and never ran out");
            break;
        }
        }
        if (QString f = TonFolgen(); !f.isEmpty()) return f;
        return Pruefen();
    }

private:
    QTimer antwort_;
    QTimer* langUhr_ = nullptr;               // the window's clock of the long press
    std::unique_ptr<QPointingDevice> geraet_; // the touch screen
    bool getragen_ = false;                   // a key or a finger carries an entry
    const Ereignis* aktuell_ = nullptr;
    bool nachgedrueckt_ = false; // the event's second press was made
    int gesehen_ = 0;
    int feldEreignisse_ = 0;   // mouse events the field received
    int ereignisse_ = 0;       // events performed, for the picture's check
    QWidget* griff_ = nullptr; // the widget that has the mouse while buttons are held
    bool ohneTon_ = false;     // the window finds no sound device

    // A key pressed and released where the keyboard's focus is, or on the
    // window should nothing there have it.
    QString TasteSenden(int taste, bool umschalt) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        // On the scroll bar and the memo this key opens their own menus,
        // which the user here never works.
        if (taste == Qt::Key_Menu && ziel != FeldVon(*form)) return {};
        // Escape is the window's wherever the focus is in it; with Shift
        // it is another key.
        if (taste == Qt::Key_Escape && !umschalt)
            m->Ereignis(TTastenDruck{std::string(EscapeName), false});
        if (QString f =
                Zustellen(false, "a key, as the mouse,",
                          [&] {
                              QTest::keyClick(ziel, static_cast<Qt::Key>(taste),
                                              umschalt ? Qt::ShiftModifier : Qt::NoModifier);
                          });
            !f.isEmpty())
            return f;
        if (ziel != RollbalkenVon(*form)) return {};
        // The notification that ends the bar's action.
        QCoreApplication::processEvents();
        return LambdaFolgen(true);
    }

    // One report of the touch screen: finger id changed to zustand at its
    // place in finger, the others down reported unmoved, as a touch screen
    // reports them; delivered as the platform delivers it (the way QTest's
    // touch sequence takes, less the millisecond it sleeps each time).
    QString Beruehren(std::int32_t id, QEventPoint::State zustand) {
        const QWidget* feld = FeldVon(*form);
        QList<QEventPoint> punkte;
        for (const auto& [f, p] : finger)
            punkte.append(QEventPoint(f, f == id ? zustand : QEventPoint::State::Stationary,
                                      feld->mapTo(form.get(), p), feld->mapToGlobal(p)));
        return Zustellen(false, "a touch, as the mouse,", [&] {
            qt_handleTouchEventv2(form->windowHandle(), geraet_.get(), punkte);
        });
    }

    // The window's tone against the rules'.
    QString TonVergleichen() const {
        const auto text = [](const std::optional<TKlang>& k) {
            return k ? QStringLiteral("%1 at %2 Hz").arg(k->Amplitude).arg(k->Frequenz)
                     : QStringLiteral("off");
        };
        const std::optional<TKlang> w = form->Sitzung().Ansicht().Ton, r = m->s.Ansicht().Ton;
        if (w != r)
            return QStringLiteral("view: the tone is %1, the rules say %2").arg(text(w), text(r));
        return {};
    }

    // A tone that came on, as the rules say, sounds where the window has a
    // sound device; without one the window turns it off through its session
    // (TTonFehlt) once back in its event loop, and the rules hear that then.
    QString TonFolgen() {
        if (QString f = TonVergleichen(); !f.isEmpty()) return f;
        if (!ohneTon_ || !m->s.Ansicht().Ton || !form->isVisible() || form->isMinimized())
            return {};
        if (!QTest::qWaitFor([this] { return !form->Sitzung().Ansicht().Ton; }, 5000))
            return QStringLiteral("tone: there is no sound device, and the window's tone stays on");
        m->Ereignis(TTonFehlt{});
        ++tonFehlt;
        return {};
    }

    // A click on the memo is a left press and a left release on it.
    void MemoLosgelassen(Qt::MouseButton b, QPoint p) {
        m->Ereignis(TMemoHoch{Orakel::Knopf(b), MemoVon(*form)->viewport()->rect().contains(p)});
    }

    // Input on the scroll bar: every action sets Lambda to the bar's position
    // and so does the notification that ends it. One action may notify
    // several positions, each clearing a running field; the rules here hear
    // the last, and take the window's picture after it.
    QString LambdaFolgen(bool ende) {
        const std::int32_t lambda = form->Sitzung().Zustand().Lambda;
        const int pos = RollbalkenVon(*form)->sliderPosition();
        if (lambda != pos && (ende || lambda != m->s.Zustand().Lambda))
            return QStringLiteral("scroll bar: Lambda is %1, the bar stands at %2%3")
                .arg(lambda)
                .arg(pos)
                .arg(ende ? " after the action ended" : "");
        const int boxen = m->boxen, langId = m->langId;
        *m = Orakel(*form);
        m->boxen = boxen;
        m->langId = langId;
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
        // The window is active again once the message is gone, as a window
        // manager makes it (the offscreen platform leaves it inactive): the
        // keys go to it.
        if (gesehen_ > 0) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form.get()))
                return QStringLiteral("message: the window did not become active again");
        }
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
        finger.clear();
        getragen_ = false;
        FeldVon(*form)->removeEventFilter(this);
        RollbalkenVon(*form)->removeEventFilter(this);
        MemoVon(*form)->removeEventFilter(this);
        if (langUhr_) langUhr_->removeEventFilter(this);
        form->removeEventFilter(this);
        form.reset();
        langUhr_ = nullptr;
        geraet_.reset();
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
        // The box closes once this returns: the window tells its session,
        // which then shows the message that waited, if one did.
        m->Ereignis(TMeldungZu{});
    }

    bool eventFilter(QObject* o, QEvent* ev) override {
        const auto t = ev->type();
        if (!form) return QObject::eventFilter(o, ev);
        if (o == langUhr_ && t == QEvent::Timer) {
            // Before the window hears it: a long press on a full table opens
            // the message from here.
            ++langdruecke;
            m->Ereignis(TFingerLang{m->langId});
        } else if (o == form.get() && t == QEvent::WindowActivate) {
            m->Ereignis(TAktivierung{});
        } else if (t == QEvent::FocusIn || t == QEvent::FocusOut) {
            Fokus(ev);
        } else if (o == FeldVon(*form)) {
            FeldEreignis(ev);
        }
        return QObject::eventFilter(o, ev);
    }

    // The focus coming to or leaving the field, the scroll bar or the memo:
    // where it is now, and whether Tab brought it.
    void Fokus(QEvent* ev) {
        const QWidget* w = QApplication::focusWidget();
        const QWidget* memo = MemoVon(*form);
        const TFokusZiel ziel = w == FeldVon(*form)                         ? fzFeld
                                : w == RollbalkenVon(*form)                 ? fzScrBarLambda
                                : w && (w == memo || memo->isAncestorOf(w)) ? fzMemoInfo
                                                                            : fzAnderswo;
        const auto grund = static_cast<QFocusEvent*>(ev)->reason();
        m->Ereignis(
            TFokus{ziel, ev->type() == QEvent::FocusIn &&
                             (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason)});
    }

    // What the field receives, to the rules as the field hands it on: in
    // its pixels, which are the canvas's at scale 1.
    void FeldEreignis(QEvent* ev) {
        const auto t = ev->type();
        // The device pixel under a position on the field; Qt's offscreen
        // platform places the field's origin on one at every scale. The
        // mouse's position on the field is rounded to logical pixels, its
        // position in the window keeps the platform's fraction where it came
        // through the platform (QTest's presses carry the field's position
        // there too); the test's touch points have whole logical positions
        // on the field.
        const qreal dpr = FeldVon(*form)->devicePixelRatioF();
        const QPointF ursprung(FeldVon(*form)->mapTo(form.get(), QPoint(0, 0)));
        const auto pixel = [dpr](QPointF aufFeld) {
            // Far off as the window holds it: within the 16-bit range the
            // session keeps anyway.
            const auto d = [](qreal v) {
                return static_cast<std::int32_t>(std::clamp(std::floor(v), -65536.0, 65536.0));
            };
            return QPoint(d(aufFeld.x() * dpr), d(aufFeld.y() * dpr));
        };
        switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            ++feldEreignisse_;
            const auto* me = static_cast<QMouseEvent*>(ev);
            const QPointF genau = me->scenePosition() - ursprung, d = genau - me->position();
            const QPoint p =
                pixel(std::abs(d.x()) < 1 && std::abs(d.y()) < 1 ? genau : me->position());
            if (t == QEvent::MouseMove)
                m->Bewegt(p.x(), p.y());
            else if (t == QEvent::MouseButtonRelease)
                m->Losgelassen(me->button(), p.x(), p.y());
            else
                m->Gedrueckt(me->button(), p.x(), p.y());
            break;
        }
        case QEvent::Leave:
            m->Ereignis(TMausWeg{});
            break;
        case QEvent::KeyPress: {
            const auto* ke = static_cast<QKeyEvent*>(ev);
            if (const char* name = FeldTastenName(ke->key())) {
                ++feldTasten;
                m->Ereignis(TTastenDruck{name, (ke->modifiers() & Qt::ShiftModifier) != 0});
            }
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            for (const QEventPoint& punkt : static_cast<QTouchEvent*>(ev)->points()) {
                const std::int32_t id = punkt.id();
                const QPoint p = pixel(punkt.position());
                switch (punkt.state()) {
                case QEventPoint::State::Pressed:
                    m->Ereignis(TFingerRunter{id, p.x(), p.y()});
                    break;
                case QEventPoint::State::Updated:
                    m->Ereignis(TFingerBewegung{id, p.x(), p.y()});
                    break;
                case QEventPoint::State::Released:
                    m->Ereignis(TFingerHoch{id, p.x(), p.y()});
                    break;
                default:
                    break;
                }
            }
            break;
        default:
            break;
        }
    }

    QString Pruefen() {
        const TZustand& w = form->Sitzung().Zustand();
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
        // The finger the field follows is one down on the screen; the
        // keyboard's place lies on the canvas.
        if (w.Kontakt.Art != kaKeiner && !finger.contains(w.Kontakt.Id))
            return QStringLiteral("invariant: the field follows finger %1, which is not down")
                .arg(w.Kontakt.Id);
        const TCanvas& leinwand = form->Sitzung().Canvas();
        if (w.Tastenort.Bekannt &&
            (w.Tastenort.X < 0 || w.Tastenort.X >= std::max(leinwand.Breite(), 1) ||
             w.Tastenort.Y < 0 || w.Tastenort.Y >= std::max(leinwand.Hoehe(), 1)))
            return QStringLiteral("invariant: the keyboard's place %1 lies off the canvas")
                .arg(OrtText(w.Tastenort));
        // An entry picked up by a key or dragged by a finger stays carried
        // until they drop it, a press or a release of the mouse.
        const EArt art = aktuell_->art;
        if (w.Modus != mdZiehen)
            getragen_ = false;
        else if (art == EArt::Taste || (art >= EArt::FingerRunter && art <= EArt::FingerHoch))
            getragen_ = true;
        if (w.Modus == mdZiehen && !(gehalten & Qt::LeftButton) && !getragen_)
            return QStringLiteral(
                "invariant: dragging without the left button held, a key or a finger");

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
        if (!(w.Tastenort == r.Tastenort))
            return ungleich("the keyboard's place", OrtText(w.Tastenort), OrtText(r.Tastenort));
        if (!(w.LetzteBewegung == r.LetzteBewegung))
            return ungleich("the last movement", OrtText(w.LetzteBewegung),
                            OrtText(r.LetzteBewegung));
        if (!(w.Kontakt == r.Kontakt))
            return ungleich("the finger", KontaktText(w.Kontakt), KontaktText(r.Kontakt));
        if (!(w == r)) return QStringLiteral("rules: the state differs beyond the parts above");

        // The view.
        const auto anders = [](const char* was, auto ist, auto soll) {
            return QStringLiteral("view: %1 is %2, the rules say %3").arg(was).arg(ist).arg(soll);
        };
        const TAnsicht v = m->s.Ansicht();
        const QWidget* feld = FeldVon(*form);
        const Qt::CursorShape cursor = v.Cursor == crCross ? Qt::CrossCursor : Qt::ArrowCursor;
        if (feld->cursor().shape() != cursor)
            return ungleich("the cursor", feld->cursor().shape(), cursor);
        // Centred on the device pixel p, within half a logical pixel: the
        // marks are as wide as they are.
        const qreal dpr = feld->devicePixelRatioF();
        const auto zentriert = [dpr](const QWidget* w, const TGeraetepunkt& p) {
            const QPointF d = QRectF(w->geometry()).center() - QPointF(p.X, p.Y) / dpr;
            return std::abs(d.x()) <= 0.5 && std::abs(d.y()) <= 0.5;
        };
        if (langUhr_->isActive() != v.Langdruck.has_value())
            return anders("the long press's clock running", langUhr_->isActive(),
                          v.Langdruck.has_value());
        const QWidget* zeichen = LangdruckVon(*form);
        if (zeichen->isHidden() == v.Langdruck.has_value())
            return anders("the long press's sign showing", !zeichen->isHidden(),
                          v.Langdruck.has_value());
        if (v.Langdruck && !zentriert(zeichen, *v.Langdruck))
            return anders("the long press's sign's place",
                          QStringLiteral("%1,%2")
                              .arg(zeichen->geometry().center().x())
                              .arg(zeichen->geometry().center().y()),
                          QStringLiteral("%1,%2").arg(v.Langdruck->X).arg(v.Langdruck->Y));
        // The keyboard's mark shows while the keyboard works the field and
        // the field has the focus.
        const QWidget* marke = MarkeVon(*form);
        const bool markeSoll = v.Tastatur && feld->hasFocus();
        if (marke->isHidden() == markeSoll)
            return anders("the keyboard's mark showing", !marke->isHidden(), markeSoll);
        if (markeSoll && !zentriert(marke, v.Tastenort))
            return anders("the keyboard's mark's place",
                          QStringLiteral("%1,%2")
                              .arg(marke->geometry().center().x())
                              .arg(marke->geometry().center().y()),
                          QStringLiteral("%1,%2").arg(v.Tastenort.X).arg(v.Tastenort.Y));
        if (const QString soll = QString::fromStdString(v.Vorlesen());
            feld->accessibleDescription() != soll)
            return anders("the field's description", feld->accessibleDescription(), soll);
        if (QString f = TonVergleichen(); !f.isEmpty()) return f;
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
// the scroll bar and the memo, the keys, and fingers, which once down keep
// on for a while.
class Erzeuger {
public:
    explicit Erzeuger(std::uint64_t seed) : rng_(seed) {}

    Ereignis Naechstes(const Lauf& l) {
        const TFrmIntFeld& f = *l.form;
        Ereignis e;
        const bool frei = !l.gehalten;
        const int r = Zahl(0, 99);
        if (r < 3) {
            e.art = EArt::Menu;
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
        } else if (const int hand = Zahl(0, 99); hand < (l.finger.empty() ? 3 : 55)) {
            // The other hands in place of the mouse, not of the ticks and
            // the controls: the table fills and empties as it did, and a
            // run costs what it did.
            return Finger(l);
        } else if (hand < (l.finger.empty() ? 11 : 63)) {
            return Taste(l);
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
            Ort(l, e, e.art == EArt::Druecken && f.Sitzung().Zustand().Bilder.FreierPlatz() < 1);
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
    std::int32_t fingerId_ = 0; // the last finger's

    int Zahl(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

    // For a key or a finger that may place an entry on a full table.
    void Meldung(Ereignis& e) {
        e.boxTicks = Zahl(0, 2);
        e.boxEsc = Zahl(0, 1) == 1;
    }

    // The field's keys, the arrows most; Escape, Tab on to the controls,
    // and T. With a full table mostly to an entry and its deletion, as
    // every other placement would open the message.
    Ereignis Taste(const Lauf& l) {
        Ereignis e;
        e.art = EArt::Taste;
        static constexpr std::array<Qt::Key, 4> pfeile{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                                       Qt::Key_Down};
        int k = Zahl(0, 103);
        if (l.form->Sitzung().Zustand().Bilder.FreierPlatz() < 1 && Zahl(0, 9) != 0)
            k = Zahl(0, 1) ? 45 : Zahl(67, 84);
        e.wert = k < 35    ? pfeile[static_cast<std::size_t>(Zahl(0, 3))]
                 : k < 50  ? (Zahl(0, 1) ? Qt::Key_PageDown : Qt::Key_PageUp)
                 : k < 59  ? Qt::Key_Return
                 : k < 61  ? Qt::Key_Enter
                 : k < 67  ? Qt::Key_Space
                 : k < 73  ? Qt::Key_Menu
                 : k < 85  ? Qt::Key_Delete
                 : k < 92  ? Qt::Key_Escape
                 : k < 100 ? Qt::Key_Tab
                           : Qt::Key_T;
        e.umschalt = e.wert != Qt::Key_Escape && Zahl(0, 3) == 0;
        e.zumFeld = e.wert != Qt::Key_Tab && e.wert != Qt::Key_Escape && Zahl(0, 5) != 0;
        Meldung(e);
        return e;
    }

    // A finger touches the field, on an entry or anywhere (with a full
    // table mostly on an entry, as the mouse does); one down moves
    // by less than the drag's threshold or well beyond it, far off the
    // field, goes up, is held long, or a second one comes; the system takes
    // them back now and then.
    Ereignis Finger(const Lauf& l) {
        Ereignis e;
        const QWidget* feld = FeldVon(*l.form);
        const int w = feld->width(), h = feld->height();
        if (l.finger.empty() || (l.finger.size() < 2 && Zahl(0, 11) == 0)) {
            e.art = EArt::FingerRunter;
            e.finger = ++fingerId_;
            QPoint p(Zahl(0, w - 1), Zahl(0, h - 1));
            const bool voll = l.form->Sitzung().Zustand().Bilder.FreierPlatz() < 1;
            if (Zahl(0, 2) != 0 || (voll && Zahl(0, 9) != 0)) {
                std::int32_t n = 0;
                const TBildTabelle& bilder = l.form->Sitzung().Zustand().Bilder;
                while (n < MaxZeiger && IstGesetzt(bilder[n + 1]))
                    ++n;
                if (n > 0) {
                    const TPoint o = bilder[Zahl(1, n)].Ort;
                    const int d = voll || Zahl(0, 3) != 0 ? 4 : 24;
                    p = QPoint(o.X + Zahl(-d, d), o.Y + Zahl(-d, d));
                }
            }
            e.x = p.x();
            e.y = p.y();
            return e;
        }
        auto it = l.finger.begin();
        std::advance(it, Zahl(0, static_cast<int>(l.finger.size()) - 1));
        e.finger = it->first;
        QPoint p = it->second;
        const int k = Zahl(0, 99);
        if (k < 5) {
            e.art = EArt::FingerAbbruch;
        } else if (k < 25 && l.LangdruckLaeuft()) {
            e.art = EArt::FingerLang;
        } else if (k < 45) {
            e.art = EArt::FingerHoch;
            if (Zahl(0, 3) == 0) p += QPoint(Zahl(-3, 3), Zahl(-3, 3));
        } else {
            e.art = EArt::FingerBewegen;
            const int s = Zahl(0, 99);
            const int d = s < 45 ? ZiehSchwelle / 2 : s < 90 ? 4 * ZiehSchwelle : 0;
            p = d > 0 ? p + QPoint(Zahl(-d, d), Zahl(-d, d))
                      : QPoint(Zahl(-2000, w + 2000), Zahl(-2000, h + 2000));
        }
        if (e.art != EArt::FingerAbbruch) Meldung(e);
        e.x = p.x();
        e.y = p.y();
        return e;
    }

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
            const TBildTabelle& bilder = l.form->Sitzung().Zustand().Bilder;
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
    std::fprintf(stderr,
                 "random user: seed %llu, language %s, crashed at event %zu; the last events:\n",
                 static_cast<unsigned long long>(gSeed), SprachCode().c_str(), gEreignisse->size());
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
        const auto seed = static_cast<std::uint64_t>(Umgebung("ZUFALL_SAAT", 1));
        const auto anzahl = Umgebung("ZUFALL_EREIGNISSE", 200000);
        const auto schrumpfenMs = Umgebung("ZUFALL_SCHRUMPFEN_S", 300) * 1000;
        const std::string sprache = SprachCode();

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
        // The rules speak it (an unknown code would be German), and so does
        // the window, whose field's description they check at every event.
        QCOMPARE(l.m->s.Oberflaeche().Sprache, sprache);
        QElapsedTimer uhr;
        uhr.start();
        QString fehler;
        std::array<int, ArtenAnzahl> arten{};
        int boxen = 0;
        for (std::int64_t i = 0; i < anzahl && fehler.isEmpty(); ++i) {
            folge.push_back(erzeuger.Naechstes(l));
            ++arten[static_cast<std::size_t>(folge.back().art)];
            const int vorher = l.m->boxen;
            fehler = l.Ausfuehren(folge.back());
            boxen += l.m->boxen - vorher;
        }
        std::int32_t gesetzt = 0;
        while (gesetzt < MaxZeiger && IstGesetzt(l.form->Sitzung().Zustand().Bilder[gesetzt + 1]))
            ++gesetzt;
        const auto art = [&arten](EArt a) { return arten[static_cast<std::size_t>(a)]; };
        qInfo("random user: seed %llu, language %s, %zu events in %.1f s (moves %d, presses %d, "
              "releases %d, ticks %d, menu %d, scroll actions %d, scroll-bar clicks %d, "
              "memo clicks %d, keys %d (%d reached the field), fingers down %d, moved %d, "
              "up %d, cancelled %d times, held long %d times (%d long presses); %d full-table "
              "messages; %d tones with no sound device; %d entries placed at the end)",
              static_cast<unsigned long long>(seed), sprache.c_str(), folge.size(),
              uhr.elapsed() / 1000.0, art(EArt::Bewegen), art(EArt::Druecken), art(EArt::Loslassen),
              art(EArt::Tick), art(EArt::Menu), art(EArt::Scrollen), art(EArt::ScrollKlick),
              art(EArt::MemoKlick), art(EArt::Taste), l.feldTasten, art(EArt::FingerRunter),
              art(EArt::FingerBewegen), art(EArt::FingerHoch), art(EArt::FingerAbbruch),
              art(EArt::FingerLang), l.langdruecke, boxen, l.tonFehlt, gesetzt);
        if (fehler.isEmpty()) {
            gEreignisse = nullptr;
            return;
        }
        l.form.reset();
        const std::size_t bei = folge.size();
        const std::vector<Ereignis> kurz = Schrumpfen(folge, Art(fehler), schrumpfenMs);
        gEreignisse = nullptr;
        QString bericht =
            QStringLiteral("seed %1 (ZUFALL_SAAT), language %6 (ZUFALL_SPRACHE), event %2 of the "
                           "run broke a rule:\n  %3\n"
                           "shortest sequence found (%4 events) that fails the same way:\n  %5\n")
                .arg(seed)
                .arg(bei)
                .arg(fehler)
                .arg(kurz.size())
                .arg(Abspielen(kurz))
                .arg(QString::fromStdString(sprache));
        for (std::size_t i = 0; i < kurz.size(); ++i)
            bericht += QStringLiteral("  %1: %2\n").arg(i + 1).arg(Text(kurz[i]));
        QFAIL(qPrintable(bericht));
    }
};

QTEST_MAIN(ZufallsNutzerTest)
#include "ZufallsNutzerTest.moc"
