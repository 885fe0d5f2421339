// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sign of a finger held on the field: a ring in the keyboard mark's
// colour over a light fill of it, growing from a fifth of its size to the
// full as the long press comes due. A widget over the field,
// never drawn on the canvas: the picture stays exact beneath it (the field
// shows what lies under it through Qt, TFeld::Ueberlagerung).

#include "sitzung/TOberflaeche.h"

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

class TLangdruckZeichen : public QWidget {
    Q_OBJECT
public:
    // parent: the field; the sign lies over it, as z describes it, in
    // farbe (0xRRGGBB).
    TLangdruckZeichen(QWidget* parent, const ifeld::TOberflaeche::TLangdruck& z, QRgb farbe);

    // Shows the sign centred on the logical point p of the parent, its
    // growth from the start.
    void Zeigen(QPoint p);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QVariantAnimation wachsen_; // the scale of the ring
    int dicke_;
    QColor farbe_, fuellung_;
};
