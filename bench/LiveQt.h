// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Qt programs under bench/live.sh share: they name the field's
// place on the screen once the window is up, and print their record and
// quit once SIGUSR2 came.

#include "TickZaehler.h"

#include <QApplication>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace live {

// Runs the application: prints "FELD x y", feld's origin on the screen, a
// second after the start, and the Bericht once the record ended.
inline int Ausfuehren(QApplication& app, const QWidget& feld, const TickZaehler& zaehler) {
    QTimer::singleShot(1000, &feld, [&feld] {
        const QPoint p = feld.mapToGlobal(QPoint(0, 0));
        std::printf("FELD %d %d\n", p.x(), p.y());
        std::fflush(stdout);
    });
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, &app, [&] {
        if (!Beendet()) return;
        zaehler.Bericht();
        app.quit();
    });
    wache.start(50);
    return app.exec();
}

} // namespace live
