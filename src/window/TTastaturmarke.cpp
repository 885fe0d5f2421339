// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TTastaturmarke.h"

#include <QPainter>
#include <QRegion>

// Makes a square ring by its mask rather than by drawing: the middle is cut out of the widget, so
// paintEvent can simply fill the whole rectangle.
TTastaturmarke::TTastaturmarke(QWidget* parent, int groesse, int dicke, QRgb farbe)
    : QWidget(parent), farbe_(QColor::fromRgb(farbe)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(groesse, groesse);
    // With groesse 20 and dicke 3 the hole is 14 across.
    const QRegion ring = QRegion(0, 0, groesse, groesse) -
                         QRegion(dicke, dicke, groesse - 2 * dicke, groesse - 2 * dicke);
    setMask(ring);
    hide();
}

void TTastaturmarke::Setzen(QPoint p) {
    move(p - QPoint(width() / 2, height() / 2));
    raise();
}

void TTastaturmarke::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), farbe_);
}
