// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TTastaturmarke.h"

#include <QPainter>
#include <QRegion>

TTastaturmarke::TTastaturmarke(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(Groesse, Groesse);
    const QRegion ring = QRegion(0, 0, Groesse, Groesse) -
                         QRegion(Dicke, Dicke, Groesse - 2 * Dicke, Groesse - 2 * Dicke);
    setMask(ring);
    hide();
}

void TTastaturmarke::Setzen(QPoint p) {
    move(p - QPoint(Groesse / 2, Groesse / 2));
    raise();
}

void TTastaturmarke::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor::fromRgb(Farbe));
}
