// SPDX-License-Identifier: GPL-3.0-or-later
// The real window (or, with "leer", a bare window with an idle 10 ms timer),
// with a count of the animation timer's ticks for the live benchmark. The
// shipped program carries no such instrumentation; this links the very same
// window library.
//
// Usage: live_harness feld|leer
// Prints "FELD x y" (the field's origin on the screen) once the window is up.
// SIGUSR1 starts recording tick times, SIGUSR2 ends it: the harness prints
// "TICKS n PRO_SEKUNDE r P50 a P99 b ARBEIT_US c" (intervals in
// milliseconds; c the mean CPU time of the program's own handling of a tick,
// from the timer's event to the end of its slots: the pass and the
// presentation, without the event loop around them) and exits.

#include "LiveQt.h"
#include "window/TFeld.h"
#include "window/TFrmIntFeld.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstring>
#include <memory>

namespace {

// Notes the thread's CPU time when the timer's event arrives, before the
// timer's slots run.
class TTickBeginn : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Timer) beginn = live::FadenZeit();
        return false;
    }
    std::chrono::nanoseconds beginn{0};
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool leer = argc > 1 && std::strcmp(argv[1], "leer") == 0;
    live::SignaleSetzen();

    live::TickZaehler zaehler;
    TTickBeginn tickBeginn;
    std::unique_ptr<TFrmIntFeld> form;
    std::unique_ptr<QWidget> fenster;
    QTimer leerlauf;
    QWidget* feld = nullptr;
    if (leer) {
        fenster = std::make_unique<QWidget>();
        fenster->setWindowTitle(QStringLiteral("Leerlauf"));
        QPalette weiss = fenster->palette();
        weiss.setColor(QPalette::Window, Qt::white);
        fenster->setPalette(weiss);
        fenster->setGeometry(0, 0, 1920, 1080);
        fenster->show();
        leerlauf.setInterval(10);
        leerlauf.setTimerType(Qt::PreciseTimer);
        QObject::connect(&leerlauf, &QTimer::timeout, [&] { zaehler.Tick(); });
        leerlauf.start();
        feld = fenster.get();
    } else {
        form = std::make_unique<TFrmIntFeld>();
        form->showMaximized();
        // Connected after the program's own slot, so called after it.
        auto* takt = form->findChild<QTimer*>(QStringLiteral("TimerAlfaZaehler"));
        takt->installEventFilter(&tickBeginn);
        QObject::connect(takt, &QTimer::timeout, [&] {
            zaehler.Arbeit(live::FadenZeit() - tickBeginn.beginn);
            zaehler.Tick();
        });
        feld = form->findChild<TFeld*>(QStringLiteral("Feld"));
    }

    return live::Ausfuehren(app, *feld, zaehler);
}
