// SPDX-License-Identifier: GPL-3.0-or-later
// The naive program the full scene is measured against (bench/live.sh, scene
// "naiv"): a plain Qt window that draws the whole picture anew with QPainter
// on every 10 ms tick, as one would write it first. The left button places a
// source, the right one a target. Every source turns a red phasor, 25 pixels
// long, with one common phase (one degree a tick) from its cross to a small
// disc; every target shows a green chain from its cross, one link of 25
// pixels per source at the phase of that source's wave there (wavelength
// 100 pixels), ending in a disc; behind them a silver grid of 100 pixels.
//
// Usage: naives_feld
// Prints "FELD x y" (the window's origin on the screen) once it is up; then
// as live_harness: SIGUSR1 starts the record of ticks, SIGUSR2 ends it
// (bench/TickZaehler.h). A tick here is a paint of the whole window, its
// work the paint handler's drawing (Qt then puts the window to the server).

#include "LiveQt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Lambda = 100;
constexpr int Laenge = 25;
constexpr int Radius = 5;

class TNaivesFeld : public QWidget {
public:
    explicit TNaivesFeld(live::TickZaehler& zaehler) : zaehler_(zaehler) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        takt_.setInterval(10);
        takt_.setTimerType(Qt::PreciseTimer);
        connect(&takt_, &QTimer::timeout, this, [this] {
            ++alfa_;
            update();
        });
        takt_.start();
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::LeftButton) quellen_.push_back(p);
        if (e->button() == Qt::RightButton) ziele_.push_back(p);
    }

    void paintEvent(QPaintEvent*) override {
        zaehler_.Tick();
        const auto beginn = live::FadenZeit();
        Malen();
        zaehler_.Arbeit(live::FadenZeit() - beginn);
    }

private:
    void Malen() {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int x = Lambda / 4; x < width(); x += Lambda)
            p.drawLine(x, 0, x, height());
        for (int y = Lambda / 4; y < height(); y += Lambda)
            p.drawLine(0, y, width(), y);

        p.setPen(Qt::red);
        for (const QPoint& q : quellen_) {
            Kreuz(p, q);
            const QPoint spitze = q + Zeiger(alfa_);
            p.drawLine(q, spitze);
            Scheibe(p, spitze);
        }
        p.setPen(QColor(0x00, 0x80, 0x00));
        std::vector<QPoint> kette;
        for (const QPoint& z : ziele_) {
            Kreuz(p, z);
            kette.assign(1, z);
            for (const QPoint& q : quellen_) {
                const QPoint d = q - z;
                const double weg = std::sqrt(double(d.x()) * d.x() + double(d.y()) * d.y());
                const int verzoegerung = static_cast<int>(std::lround(weg * 360 / Lambda));
                kette.push_back(kette.back() + Zeiger(alfa_ - verzoegerung));
            }
            p.drawPolyline(kette.data(), static_cast<int>(kette.size()));
            Scheibe(p, kette.back());
        }
    }

    // A phasor of Laenge at winkel degrees, counter-clockwise on the screen.
    static QPoint Zeiger(int winkel) {
        const double w = winkel * std::numbers::pi / 180;
        return {static_cast<int>(std::lround(Laenge * std::cos(w))),
                -static_cast<int>(std::lround(Laenge * std::sin(w)))};
    }
    static void Kreuz(QPainter& p, QPoint m) {
        p.drawLine(m.x() - Radius, m.y(), m.x() + Radius, m.y());
        p.drawLine(m.x(), m.y() - Radius, m.x(), m.y() + Radius);
    }
    // White inside, in the pen's colour round.
    static void Scheibe(QPainter& p, QPoint m) {
        p.setBrush(Qt::white);
        p.drawEllipse(m, Radius, Radius);
        p.setBrush(Qt::NoBrush);
    }

    live::TickZaehler& zaehler_;
    QTimer takt_;
    int alfa_ = 0;
    std::vector<QPoint> quellen_;
    std::vector<QPoint> ziele_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    live::SignaleSetzen();
    live::TickZaehler zaehler;
    TNaivesFeld feld(zaehler);
    feld.setWindowTitle(QStringLiteral("Naives Feld"));
    feld.setGeometry(0, 0, 1920, 1080);
    feld.show();

    return live::Ausfuehren(app, feld, zaehler);
}
