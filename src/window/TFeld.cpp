// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TFeld.h"

#include "window/x11/TXcbAusgabe.h"

#include "raster/Bloecke.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// The field is a canvas to assistive technology, with the name and the
// description the window gives it.
QAccessibleInterface* Zugang(const QString& klasse, QObject* o) {
    if (klasse == QLatin1String("TFeld") && o && o->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Canvas);
    return nullptr;
}

} // namespace

TFeld::TFeld(ifeld::TCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    QAccessible::installFactory(Zugang);
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel comes from the canvas
    setMouseTracking(true);                // movements without a button held
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus); // the keyboard works the field too
    setAttribute(Qt::WA_AcceptTouchEvents);
}

TFeld::~TFeld() = default;

TXcbAusgabe* TFeld::Direkt() {
    QWindow* fenster = window()->windowHandle();
    if (!isVisible() || !fenster) return nullptr;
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
        BildNeu(format_);
    }
    return direkt_.get();
}

bool TFeld::eventFilter(QObject* o, QEvent* e) {
    // Pixels put directly are not in Qt's backing store, which an expose
    // would show: Qt repaints the field from the canvas first.
    if (o == direktFenster_ && e->type() == QEvent::Expose) update();
    return QWidget::eventFilter(o, e);
}

QPoint TFeld::Geraet(QPoint logisch) const {
    // Qt places a widget's edges at their logical positions in the window
    // times the ratio, rounded to the nearest device pixel.
    const qreal dpr = devicePixelRatioF();
    const QPoint f = mapTo(window(), logisch);
    return {qRound(f.x() * dpr), qRound(f.y() * dpr)};
}

QPoint TFeld::Ursprung() const {
    return Geraet(QPoint(0, 0));
}

QPoint TFeld::Logisch(int x, int y) const {
    const qreal dpr = devicePixelRatioF();
    const QPoint u = Ursprung();
    return mapFrom(window(), QPoint(qRound((x + u.x()) / dpr), qRound((y + u.y()) / dpr)));
}

QSize TFeld::Geraetegroesse() const {
    const QPoint groesse = Geraet(QPoint(width(), height())) - Ursprung();
    return {groesse.x(), groesse.y()};
}

void TFeld::BildNeu(const ifeld::TBild& bild) {
    format_ = bild;
    // One image pixel per canvas pixel, drawn into blocks of device pixels
    // (paintEvent).
    bild_ =
        QImage(reinterpret_cast<const uchar*>(canvas_.Daten()), canvas_.Breite(), canvas_.Hoehe(),
               static_cast<qsizetype>(canvas_.Breite()) * 4, QImage::Format_RGB32);
}

ifeld::TRect TFeld::ImFeld(const QRect& r) const {
    const QPoint u = Ursprung();
    const QPoint oben = Geraet(r.topLeft()) - u;
    const QPoint unten = Geraet(r.topLeft() + QPoint(r.width(), r.height())) - u;
    return {oben.x(), oben.y(), unten.x(), unten.y()};
}

void TFeld::Praesentieren() {
    const QSize groesse(format_.Breite, format_.Hoehe);
    geraet_.clear();
    for (const ifeld::TRect& r : canvas_.SchadenNehmen())
        if (const auto g =
                ifeld::Geraeterechteck(r, format_.Seite, groesse.width(), groesse.height());
            !g.Leer())
            geraet_.push_back(g);
    const std::vector<ifeld::TRect>& schaden = geraet_;
    if (schaden.empty()) return;
    const QPoint u = Ursprung();
    std::vector<ifeld::TRect> frei;
    for (QWidget* w : ueberlagerungen_) {
        if (!w->isVisible()) continue;
        const QRect g = w->geometry();
        const ifeld::TRect f = ImFeld(g);
        frei.push_back(f);
        for (const ifeld::TRect& r : schaden)
            if (r.Left < f.Right && f.Left < r.Right && r.Top < f.Bottom && f.Top < r.Bottom) {
                update(g);
                break;
            }
    }
    if (TXcbAusgabe* direkt = Direkt()) {
        // What Qt painted (a control hidden, an expose) holds the canvas as
        // it was then: on the screen before these newer pixels.
        if (std::exchange(qtGemalt_, false)) direkt->QtAbwarten();
        if (direkt->Zeigen(canvas_, format_.Seite, groesse, schaden, u, frei)) return;
    }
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
    // The logical pixels that cover the damaged device pixels, and one more
    // around them: Qt's rounding of the repaint region to device pixels need
    // not match ours, and paintEvent copies whatever device pixels it is given.
    const QPoint f = mapTo(window(), QPoint(0, 0));
    QRegion region;
    for (const ifeld::TRect& r : schaden) {
        const auto logisch = [&](std::int32_t geraet, int ursprung, int fensterLogisch) {
            return (geraet + ursprung) / dpr - fensterLogisch;
        };
        const int l = static_cast<int>(std::floor(logisch(r.Left, u.x(), f.x()))) - 1;
        const int t = static_cast<int>(std::floor(logisch(r.Top, u.y(), f.y()))) - 1;
        const int re = static_cast<int>(std::ceil(logisch(r.Right, u.x(), f.x()))) + 1;
        const int b = static_cast<int>(std::ceil(logisch(r.Bottom, u.y(), f.y()))) + 1;
        region += QRect(l, t, re - l, b - t);
    }
    update(region);
}

void TFeld::paintEvent(QPaintEvent* e) {
    qtGemalt_ = true;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal dpr = devicePixelRatioF();
    // The painter maps the field's logical coordinates x to dpr * x + d on
    // its device; d may lie between device pixels. Drawn in canvas pixels
    // instead, x goes to x + round(d): the canvas's pixels land one to one on
    // whole device pixels, never resampled.
    const QTransform geraet = p.deviceTransform();
    const QPoint d(qRound(geraet.dx()), qRound(geraet.dy()));
    if (dpr != 1.0)
        p.setWorldTransform(QTransform(1 / dpr, 0, 0, 1 / dpr, (d.x() - geraet.dx()) / dpr,
                                       (d.y() - geraet.dy()) / dpr));
    const QSize groesse(format_.Breite, format_.Hoehe);
    const QRect feld =
        QRect(0, 0, canvas_.Breite() * format_.Seite, canvas_.Hoehe() * format_.Seite) &
        QRect(QPoint(), groesse);
    for (const QRect& r : e->region()) {
        // The device pixels r touches, one more around them; the painter's
        // clip keeps what lies outside the repainted area.
        const auto unten = [&](int v, qreal dv, int dg) {
            return static_cast<int>(std::floor(v * dpr + dv)) - dg - 1;
        };
        const auto oben = [&](int v, qreal dv, int dg) {
            return static_cast<int>(std::ceil(v * dpr + dv)) - dg + 1;
        };
        const QRect quelle =
            QRect(QPoint(unten(r.left(), geraet.dx(), d.x()), unten(r.top(), geraet.dy(), d.y())),
                  QPoint(oben(r.left() + r.width(), geraet.dx(), d.x()) - 1,
                         oben(r.top() + r.height(), geraet.dy(), d.y()) - 1)) &
            feld;
        if (quelle.isEmpty()) continue;
        if (format_.Seite == 1) {
            p.drawImage(quelle.topLeft(), bild_, quelle);
            continue;
        }
        // The blocks written out: a painter's scaling need not sample
        // exactly at every factor.
        if (bloecke_.width() < quelle.width() || bloecke_.height() < quelle.height())
            bloecke_ = QImage(std::max(bloecke_.width(), quelle.width()),
                              std::max(bloecke_.height(), quelle.height()), QImage::Format_RGB32);
        ifeld::BloeckeSchreiben(canvas_, format_.Seite,
                                {quelle.left(), quelle.top(), quelle.left() + quelle.width(),
                                 quelle.top() + quelle.height()},
                                reinterpret_cast<std::uint32_t*>(bloecke_.bits()),
                                static_cast<std::size_t>(bloecke_.bytesPerLine()) / 4,
                                std::identity{});
        p.drawImage(quelle.topLeft(), bloecke_, QRect(QPoint(), quelle.size()));
    }
}

void TFeld::resizeEvent(QResizeEvent*) {
    emit Vermessen();
}

QPoint TFeld::Geraetepunkt(QPointF lokal, QPointF szene) const {
    // Qt hands a widget its position rounded to whole logical pixels; the
    // position in the window (scenePosition) keeps what the platform reported,
    // such as a Wayland compositor's half pixels at scale 2. Synthetic events
    // carry the widget's position there too, which the check below tells.
    const QPointF versatz(mapTo(window(), QPoint(0, 0)));
    const QPointF genau = szene - versatz;
    if (std::abs(genau.x() - lokal.x()) < 1 && std::abs(genau.y() - lokal.y()) < 1) lokal = genau;
    // The pointer's position in the window, in device pixels; a whole device
    // position comes back from Qt's division by the ratio within rounding.
    const qreal dpr = devicePixelRatioF();
    const QPointF p = (lokal + versatz) * dpr;
    static constexpr qreal toleranz = 1.0 / 256;
    // Far off, as a grab may report, it is held where an int holds it and
    // the origin's distance too; the session holds it nearer still.
    static constexpr qreal fern = 1 << 30;
    const auto pixel = [](qreal v) {
        return static_cast<int>(std::clamp(std::floor(v + toleranz), -fern, fern));
    };
    const QPoint u = Ursprung();
    return {pixel(p.x()) - u.x(), pixel(p.y()) - u.y()};
}

bool TFeld::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* t = static_cast<QTouchEvent*>(e);
        // A touchpad's points lie on the pad, not on the field; its mouse
        // comes as the mouse.
        if (t->device() && t->device()->type() == QInputDevice::DeviceType::TouchPad) break;
        Beruehrung(t);
        // Accepted, each of them: Qt makes mouse events of a touch nobody
        // took.
        e->accept();
        return true;
    }
    default:
        break;
    }
    return QWidget::event(e);
}

void TFeld::Beruehrung(QTouchEvent* e) {
    if (e->type() == QEvent::TouchCancel) {
        const std::vector<int> weg = std::exchange(finger_, {});
        for (const int id : weg)
            emit FingerAbgebrochen(id);
        return;
    }
    for (const QEventPoint& punkt : e->points()) {
        const int id = punkt.id();
        const QPoint p = Geraetepunkt(punkt.position(), punkt.scenePosition());
        switch (punkt.state()) {
        case QEventPoint::Pressed:
            std::erase(finger_, id); // once, should its release have been lost
            finger_.push_back(id);
            emit FingerGedrueckt(id, p.x(), p.y());
            break;
        case QEventPoint::Updated:
            emit FingerBewegt(id, p.x(), p.y());
            break;
        case QEventPoint::Released:
            std::erase(finger_, id);
            emit FingerLosgelassen(id, p.x(), p.y());
            break;
        default: // stationary
            break;
        }
    }
}

void TFeld::mousePressEvent(QMouseEvent* e) {
    const QPoint p = Geraetepunkt(e->position(), e->scenePosition());
    emit Gedrueckt(e->button(), p.x(), p.y());
}

// The second press of a double click is an ordinary press.
void TFeld::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
}

void TFeld::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = Geraetepunkt(e->position(), e->scenePosition());
    emit Bewegt(p.x(), p.y());
}

void TFeld::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = Geraetepunkt(e->position(), e->scenePosition());
    emit Losgelassen(e->button(), p.x(), p.y());
}

void TFeld::leaveEvent(QEvent* e) {
    emit Verlassen();
    QWidget::leaveEvent(e);
}

void TFeld::keyPressEvent(QKeyEvent* e) {
    // Qt's keys of the field by their names on the page: the key table
    // (regeln/Eingabe.h) is written in those.
    struct TName {
        int taste;
        const char* name;
    };
    static constexpr TName namen[] = {
        {Qt::Key_Left, "ArrowLeft"},   {Qt::Key_Right, "ArrowRight"},  {Qt::Key_Up, "ArrowUp"},
        {Qt::Key_Down, "ArrowDown"},   {Qt::Key_PageDown, "PageDown"}, {Qt::Key_PageUp, "PageUp"},
        {Qt::Key_Return, "Enter"},     {Qt::Key_Enter, "Enter"},       {Qt::Key_Space, " "},
        {Qt::Key_Menu, "ContextMenu"}, {Qt::Key_Delete, "Delete"},     {Qt::Key_T, "t"},
    };
    // T with Ctrl, Alt or Meta is another's shortcut.
    if (e->key() == Qt::Key_T &&
        (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    for (const TName& n : namen)
        if (n.taste == e->key()) {
            emit Taste(QString::fromLatin1(n.name), (e->modifiers() & Qt::ShiftModifier) != 0);
            return;
        }
    QWidget::keyPressEvent(e);
}
