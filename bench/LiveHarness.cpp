// SPDX-License-Identifier: GPL-3.0-or-later
// The real window (or, with "leer", a bare window with an idle 10 ms timer),
// with a count of the animation timer's ticks for the live benchmark. The
// shipped program carries no such instrumentation; this links the very same
// window library.
//
// Usage: live_harness feld|leer
// Prints "FELD x y" (the field's origin on the screen) once the window is up.
// SIGUSR1 starts recording tick times, SIGUSR2 ends it: the harness prints
// "TICKS n PRO_SEKUNDE r P50 a P99 b" (intervals in milliseconds) and exits.

#include "window/TFeld.h"
#include "window/TFrmIntFeld.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

volatile std::sig_atomic_t messen = 0;
volatile std::sig_atomic_t beenden = 0;

void Starten(int) {
    messen = 1;
}
void Beenden(int) {
    beenden = 1;
}

using Uhr = std::chrono::steady_clock;

class TickZaehler {
public:
    TickZaehler() { zeiten_.reserve(1 << 20); }
    void Tick() {
        if (messen && !beenden && zeiten_.size() < zeiten_.capacity())
            zeiten_.push_back(Uhr::now());
    }
    void Bericht() const {
        std::vector<double> abstaende;
        for (std::size_t i = 1; i < zeiten_.size(); ++i)
            abstaende.push_back(
                std::chrono::duration<double, std::milli>(zeiten_[i] - zeiten_[i - 1]).count());
        std::sort(abstaende.begin(), abstaende.end());
        const auto quantil = [&](double q) {
            return abstaende.empty()
                       ? 0.0
                       : abstaende[static_cast<std::size_t>(q * (abstaende.size() - 1))];
        };
        const double sekunden =
            zeiten_.size() < 2
                ? 0.0
                : std::chrono::duration<double>(zeiten_.back() - zeiten_.front()).count();
        std::printf("TICKS %zu PRO_SEKUNDE %.2f P50 %.3f P99 %.3f\n", zeiten_.size(),
                    sekunden > 0 ? (zeiten_.size() - 1) / sekunden : 0.0, quantil(0.5),
                    quantil(0.99));
        std::fflush(stdout);
    }

private:
    std::vector<Uhr::time_point> zeiten_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool leer = argc > 1 && std::strcmp(argv[1], "leer") == 0;
    std::signal(SIGUSR1, Starten);
    std::signal(SIGUSR2, Beenden);

    TickZaehler zaehler;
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
        QObject::connect(form->findChild<QTimer*>(QStringLiteral("TimerAlfaZaehler")),
                         &QTimer::timeout, [&] { zaehler.Tick(); });
        feld = form->findChild<TFeld*>(QStringLiteral("Feld"));
    }

    QTimer::singleShot(1000, [feld] {
        const QPoint p = feld->mapToGlobal(QPoint(0, 0));
        std::printf("FELD %d %d\n", p.x(), p.y());
        std::fflush(stdout);
    });
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (!beenden) return;
        zaehler.Bericht();
        app.quit();
    });
    wache.start(50);
    return app.exec();
}
