// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sign of a finger held on the field: a ring in the keyboard mark's
// colour over a light fill of it, growing from a fifth of its size to the
// full as the long press comes due (LangDruckMs). A widget over the field,
// never drawn on the canvas: the picture stays exact beneath it (the field
// shows what lies under it through Qt, TFeld::Ueberlagerung).

#include "regeln/Bedienung.h"

#include <QVariantAnimation>
#include <QWidget>

class TLangdruckZeichen : public QWidget {
    Q_OBJECT
public:
    // parent: the field; the sign lies over it.
    explicit TLangdruckZeichen(QWidget* parent);

    // Shows the sign centred on the logical point p of the parent, its
    // growth from the start.
    void Zeigen(QPoint p);

    static constexpr int Groesse = ifeld::LangdruckGroesse; // logical pixels across, grown
    static constexpr int Dicke = ifeld::LangdruckDicke;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QVariantAnimation wachsen_; // the scale of the ring
};
