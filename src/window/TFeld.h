// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field: the window's client area under the menu bar. It shows a canvas
// that the session owns, each canvas pixel an exact block of k × k device
// pixels (k from the session), and passes the mouse, the touch points and
// its keys on in device pixels. Its paint handler only copies the damaged
// part of the canvas image to the screen.

#include "raster/TCanvas.h"
#include "sitzung/TAntwort.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <memory>
#include <vector>

class QTouchEvent;
class TXcbAusgabe;

class TFeld : public QWidget {
    Q_OBJECT
public:
    // Shows canvas, which outlives the field's use of it: the field keeps
    // its pixels in an X server's shared memory where it can, and never
    // touches them once the window that owns both is going.
    TFeld(ifeld::TCanvas& canvas, QWidget* parent);
    ~TFeld() override;

    // The field's size in device pixels: the size its canvas must have.
    QSize Geraetegroesse() const;
    // Shows the canvas's pixels where they are now as the image bild, each
    // a block of bild.Seite × bild.Seite device pixels, after a new size or
    // scale.
    void BildNeu(const ifeld::TBild& bild);

    // Brings the canvas's damage since the last call to the screen: at once,
    // straight to the X server where it can, else scheduled as a repaint.
    void Praesentieren();
    // Adds a widget over the field (the keyboard pointer's mark, the long
    // press's sign): while one shows, what lies beneath it reaches the
    // screen through Qt, which draws the widget over it, never straight from
    // the canvas.
    void Ueberlagerung(QWidget* w) { ueberlagerungen_.push_back(w); }
    // The rectangle of a child widget in device pixels of the field.
    ifeld::TRect ImFeld(const QRect& logisch) const;
    // The device pixel of the window where the canvas's top left pixel lies.
    QPoint Ursprung() const;
    // The logical point of the field where its device pixel (x, y) lies.
    QPoint Logisch(int x, int y) const;

signals:
    // The field has a new size (Geraetegroesse); the canvas must follow.
    void Vermessen();
    // Positions in device pixels of the field; they may lie outside it while
    // a button holds the pointer.
    void Gedrueckt(Qt::MouseButton knopf, int x, int y);
    void Bewegt(int x, int y);
    void Losgelassen(Qt::MouseButton knopf, int x, int y);
    // The pointer left the field.
    void Verlassen();
    // A touch point (a finger, or a pen that Qt reports as touch) by its id,
    // in the same device pixels. A touch screen's touches on the field are
    // the field's alone: Qt makes no mouse events of them. A touchpad's are
    // left to Qt.
    void FingerGedrueckt(int id, int x, int y);
    void FingerBewegt(int id, int x, int y);
    void FingerLosgelassen(int id, int x, int y);
    // The system took the touch point back.
    void FingerAbgebrochen(int id);
    // A key on the field, by its name on the page (KeyboardEvent.key), with
    // Shift held or not.
    void Taste(const QString& name, bool umschalt);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The device pixel of the window nearest to the field's logical point.
    QPoint Geraet(QPoint logisch) const;
    // The device pixel of the field under a pointer at lokal (the event's
    // position) and szene (its position in the window).
    QPoint Geraetepunkt(QPointF lokal, QPointF szene) const;
    void Beruehrung(QTouchEvent* e);
    // The direct way to an X server's window, once the window is shown; null
    // where there is none (another platform).
    TXcbAusgabe* Direkt();

    // Where the canvas may keep its pixels: it gives them back when it
    // goes, which the window that owns both lets it do before the field goes.
    std::unique_ptr<TXcbAusgabe> direkt_;
    QObject* direktFenster_ = nullptr; // the window it was made for
    bool qtGemalt_ = false;            // Qt painted since the last direct puts
    ifeld::TCanvas& canvas_;
    QImage bild_;                      // a view of canvas_'s pixels, no copy
    ifeld::TBild format_;              // the image as the session last told it
    std::vector<ifeld::TRect> geraet_; // the damage in device pixels
    std::vector<QRect> rechtecke_;
    QImage bloecke_; // blocks written out for painting, at k > 1
    std::vector<QWidget*> ueberlagerungen_;
    // The touch points down on the field: a cancel names none.
    std::vector<int> finger_;
};
