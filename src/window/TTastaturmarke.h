// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard pointer's mark over the field: a dark square ring around the
// pointer, a widget over the field, never drawn on the canvas: the picture
// stays exact beneath it (the field shows what lies under it through Qt,
// TFeld::Ueberlagerung). Its colour has a
// contrast of more than 3:1 with the field's white, the grid's silver and
// the entries' red and green. It shows while the field has the keyboard's
// focus and tells that focus too.

#include <QRgb>
#include <QWidget>

class TTastaturmarke : public QWidget {
    Q_OBJECT
public:
    // parent: the field; the mark lies over it, groesse logical pixels
    // across, its stroke dicke, in farbe (0xRRGGBB).
    TTastaturmarke(QWidget* parent, int groesse, int dicke, QRgb farbe);

    // Centres the ring on the logical point p of the parent.
    void Setzen(QPoint p);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor farbe_;
};
