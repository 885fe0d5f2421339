#include "window/TFeld.h"

#include "window/x11/TXcbAusgabe.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

TFeld::TFeld(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel comes from the canvas
    setMouseTracking(true);                // movements without a button held
    setAutoFillBackground(false);
}

TFeld::~TFeld() = default;

TXcbAusgabe* TFeld::Direkt() {
    QWindow* fenster = window()->windowHandle();
    if (!isVisible() || !fenster || devicePixelRatioF() != 1.0) return nullptr;
    if (direktFenster_ != fenster) {
        if (direktFenster_) direktFenster_->removeEventFilter(this);
        direktFenster_ = fenster;
        canvas_.Speicher(nullptr); // out of the old server's memory
        direkt_ = TXcbAusgabe::Erzeugen(fenster);
        if (direkt_) {
            fenster->installEventFilter(this);
            // Shared with the server, the pixels need no copy per frame.
            canvas_.Speicher(direkt_.get());
        }
        BildNeu();
    }
    return direkt_.get();
}

ifeld::TCanvas& TFeld::Canvas() {
    if (direkt_) direkt_->Warten();
    return canvas_;
}

bool TFeld::eventFilter(QObject* o, QEvent* e) {
    // Pixels put directly are not in Qt's backing store, which an expose
    // would show: Qt repaints the field from the canvas first.
    if (o == direktFenster_ && e->type() == QEvent::Expose) update();
    return QWidget::eventFilter(o, e);
}

void TFeld::BildAnpassen() {
    const qreal dpr = devicePixelRatioF();
    canvas_.Groesse(static_cast<std::int32_t>(std::lround(width() * dpr)),
                    static_cast<std::int32_t>(std::lround(height() * dpr)));
    BildNeu();
}

void TFeld::BildNeu() {
    const qreal dpr = devicePixelRatioF();
    bild_ =
        QImage(reinterpret_cast<const uchar*>(canvas_.Daten()), canvas_.Breite(), canvas_.Hoehe(),
               static_cast<qsizetype>(canvas_.Breite()) * 4, QImage::Format_RGB32);
    bild_.setDevicePixelRatio(dpr);
}

ifeld::TRect TFeld::InCanvas(const QRect& r) const {
    const qreal dpr = devicePixelRatioF();
    const auto k = [dpr](int v) { return static_cast<std::int32_t>(std::lround(v * dpr)); };
    return {k(r.left()), k(r.top()), k(r.left() + r.width()), k(r.top() + r.height())};
}

void TFeld::Praesentieren() {
    const auto& schaden = canvas_.SchadenNehmen();
    if (schaden.empty()) return;
    if (TXcbAusgabe* direkt = Direkt();
        direkt && direkt->Zeigen(canvas_, schaden, mapTo(window(), QPoint(0, 0))))
        return;
    const qreal dpr = devicePixelRatioF();
    rechtecke_.clear();
    if (dpr == 1.0) {
        // Already y-x banded: the region takes them as they are, without the
        // cost of uniting rectangle by rectangle.
        for (const ifeld::TRect& r : schaden)
            rechtecke_.emplace_back(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        QRegion region;
        region.setRects(rechtecke_.data(), static_cast<int>(rechtecke_.size()));
        update(region);
        return;
    }
    QRegion region;
    for (const ifeld::TRect& r : schaden) {
        // Round outwards to whole logical pixels.
        const int l = static_cast<int>(std::floor(r.Left / dpr));
        const int t = static_cast<int>(std::floor(r.Top / dpr));
        const int rr = static_cast<int>(std::ceil(r.Right / dpr));
        const int b = static_cast<int>(std::ceil(r.Bottom / dpr));
        region += QRect(l, t, rr - l, b - t);
    }
    update(region);
}

void TFeld::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal dpr = devicePixelRatioF();
    for (const QRect& r : e->region()) {
        const QRect quelle(
            QPoint(static_cast<int>(r.left() * dpr), static_cast<int>(r.top() * dpr)),
            QSize(static_cast<int>(std::ceil(r.width() * dpr)),
                  static_cast<int>(std::ceil(r.height() * dpr))));
        p.drawImage(r.topLeft(), bild_, quelle);
    }
}

void TFeld::resizeEvent(QResizeEvent*) {
    BildAnpassen();
}

QPoint TFeld::Geraetepunkt(const QMouseEvent* e) const {
    const qreal dpr = devicePixelRatioF();
    const QPointF p = e->position() * dpr;
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

void TFeld::mousePressEvent(QMouseEvent* e) {
    const QPoint p = Geraetepunkt(e);
    emit Gedrueckt(e->button(), p.x(), p.y());
}

// The second press of a double click is an ordinary press.
void TFeld::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
}

void TFeld::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = Geraetepunkt(e);
    emit Bewegt(p.x(), p.y());
}

void TFeld::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = Geraetepunkt(e);
    emit Losgelassen(e->button(), p.x(), p.y());
}
