// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard pointer's mark over the field: a dark square ring around the
// pointer, a widget over the field, never drawn on the canvas: the picture
// stays exact beneath it (the field shows what lies under it through Qt,
// TFeld::Ueberlagerung). Its colour has a
// contrast of more than 3:1 with the field's white, the grid's silver and
// the entries' red and green. It shows while the field has the keyboard's
// focus and tells that focus too.

#include "regeln/Bedienung.h"

#include <QRgb>
#include <QWidget>

class TTastaturmarke : public QWidget {
    Q_OBJECT
public:
    // parent: the field's window; the mark lies over the field.
    explicit TTastaturmarke(QWidget* parent);

    // Centres the ring on the logical point p of the parent.
    void Setzen(QPoint p);

    static constexpr int Groesse = ifeld::TastenmarkeGroesse; // logical pixels across
    static constexpr int Dicke = ifeld::TastenmarkeDicke;
    static constexpr QRgb Farbe = 0xff000000u | ifeld::MarkenFarbe;

protected:
    void paintEvent(QPaintEvent* e) override;
};
