// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TLangdruckZeichen.h"

#include "regeln/Eingabe.h"
#include "window/TTastaturmarke.h"

#include <QPainter>

TLangdruckZeichen::TLangdruckZeichen(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents); // touches too go to the field
    setFocusPolicy(Qt::NoFocus);
    resize(Groesse, Groesse);
    wachsen_.setStartValue(ifeld::LangdruckAnfang / 100.0);
    wachsen_.setEndValue(1.0);
    wachsen_.setDuration(ifeld::LangDruckMs);
    connect(&wachsen_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    hide();
}

void TLangdruckZeichen::Zeigen(QPoint p) {
    move(p - QPoint(Groesse / 2, Groesse / 2));
    raise();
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
    const QColor farbe = QColor::fromRgb(TTastaturmarke::Farbe);
    QColor fuellung = farbe;
    fuellung.setAlphaF(static_cast<float>(ifeld::LangdruckDeckung / 100.0));
    p.setPen(QPen(farbe, Dicke));
    p.setBrush(fuellung);
    const qreal r = (Groesse - Dicke) / 2.0;
    p.drawEllipse(QPointF(0, 0), r, r);
}
