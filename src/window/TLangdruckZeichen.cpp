// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TLangdruckZeichen.h"

#include <QPainter>

// Draws a ring whose painter scale is the animation's current value: the constructor sets the
// range and hides the widget, Zeigen restarts the growth, and each new value asks for a repaint.
TLangdruckZeichen::TLangdruckZeichen(QWidget* parent, const ifeld::TOberflaeche::TLangdruck& z,
                                     QRgb farbe)
    : QWidget(parent), dicke_(z.Dicke), farbe_(QColor::fromRgb(farbe)), fuellung_(farbe_) {
    setAttribute(Qt::WA_TransparentForMouseEvents); // touches too go to the field
    setFocusPolicy(Qt::NoFocus);
    resize(z.Groesse, z.Groesse);
    fuellung_.setAlphaF(static_cast<float>(z.Deckung / 100.0));
    wachsen_.setStartValue(z.Anfang / 100.0);
    wachsen_.setEndValue(1.0);
    wachsen_.setDuration(z.Ms);
    connect(&wachsen_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    hide();
}

void TLangdruckZeichen::Zeigen(QPoint p) {
    move(p - QPoint(width() / 2, height() / 2));
    raise();
    // start() does nothing while the animation runs, so without the stop a new touch would keep
    // the old growth.
    wachsen_.stop();
    wachsen_.start();
    show();
}

void TLangdruckZeichen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(QRectF(rect()).center());
    const qreal s = wachsen_.currentValue().toReal();
    p.scale(s, s);
    p.setPen(QPen(farbe_, dicke_));
    p.setBrush(fuellung_);
    // Half the stroke lies outside the path: width 40 and stroke 4 give radius 18, outer edge 20.
    const qreal r = (width() - dicke_) / 2.0;
    p.drawEllipse(QPointF(0, 0), r, r);
}
