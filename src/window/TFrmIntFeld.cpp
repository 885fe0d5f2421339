// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TFrmIntFeld.h"

#include "sitzung/Ereignisse.h"
#include "window/TFeld.h"
#include "window/TLangdruckZeichen.h"
#include "window/TTastaturmarke.h"
#include "window/TTonAusgabe.h"
#include "window/x11/TFensterverwaltung.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

using namespace ifeld;

namespace {

QString Text(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QRect Rechteck(const TEntwurfsRechteck& r) {
    return {r.Left, r.Top, r.Width, r.Height};
}

// A menu caption as Qt takes it: '&' before the letter of its access key,
// and every '&' of the caption itself doubled, which Qt shows as one.
QString MitZugriffstaste(std::string_view t, std::optional<std::size_t> taste) {
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == taste || t[i] == '&') s += '&';
        s += t[i];
    }
    return Text(s);
}

TMouseButton Knopf(Qt::MouseButton b) {
    return b == Qt::LeftButton ? mbLeft : b == Qt::RightButton ? mbRight : mbMiddle;
}

TScrollAktion ScrollAktion(int aktion) {
    switch (aktion) {
    case QAbstractSlider::SliderSingleStepAdd:
        return saZeileVor;
    case QAbstractSlider::SliderSingleStepSub:
        return saZeileZurueck;
    case QAbstractSlider::SliderPageStepAdd:
        return saSeiteVor;
    case QAbstractSlider::SliderPageStepSub:
        return saSeiteZurueck;
    case QAbstractSlider::SliderToMinimum:
        return saAnfang;
    case QAbstractSlider::SliderToMaximum:
        return saEnde;
    case QAbstractSlider::SliderMove:
        return saSchieber;
    default:
        return saFertig;
    }
}

} // namespace

TFrmIntFeld::TFrmIntFeld(QWidget* parent, const TZustand& start, const TSprache& sprache)
    : QMainWindow(parent), sitzung_(std::make_unique<TSitzung>(start, sprache)),
      feld_(new TFeld(sitzung_->Canvas(), this)), timerAlfaZaehler_(new QTimer(this)),
      tonAusgabe_(new TTonAusgabe(this)) {
    const TOberflaeche& o = sitzung_->Oberflaeche();
    setWindowTitle(Text(o.Texte.Titel));
    feld_->setObjectName(QStringLiteral("Feld"));
    feld_->setAccessibleName(Text(o.Texte.Feld));
    marke_ = new TTastaturmarke(feld_, o.Marke.Groesse, o.Marke.Dicke, o.MarkenFarbe);
    feld_->Ueberlagerung(marke_);
    langdruck_ = new TLangdruckZeichen(feld_, o.Langdruck, o.MarkenFarbe);
    feld_->Ueberlagerung(langdruck_);
    langdruckUhr_ = new QTimer(this);
    langdruckUhr_->setSingleShot(true);
    langdruckUhr_->setInterval(o.Langdruck.Ms);
    langdruckUhr_->setTimerType(Qt::PreciseTimer); // never before it is due
    connect(langdruckUhr_, &QTimer::timeout, this, [this] { Ereignis(TFingerLang{langdruckId_}); });
    setCentralWidget(feld_);
    setGeometry(408, 312, 559, 480); // the bounds when not maximized

    scrBarLambda_ = new QScrollBar(Qt::Horizontal, feld_);
    scrBarLambda_->setObjectName(QStringLiteral("ScrBarLambda"));
    scrBarLambda_->setRange(o.Lambda.Min, o.Lambda.Max);
    scrBarLambda_->setSingleStep(o.Lambda.Zeile);
    scrBarLambda_->setPageStep(o.Lambda.Seite);
    scrBarLambda_->setValue(o.Lambda.Start);
    scrBarLambda_->setFocusPolicy(Qt::StrongFocus);
    scrBarLambda_->setAccessibleName(Text(o.Texte.ScrBarLambda));
    scrBarLambda_->hide();
    // The mouse over a control is the control's, also what it ignores (the
    // memo ignores the right button): nothing may reach the field beneath.
    scrBarLambda_->setAttribute(Qt::WA_NoMousePropagation);

    memoInfo_ = new QPlainTextEdit(feld_);
    memoInfo_->setObjectName(QStringLiteral("MemoInfo"));
    memoInfo_->setAccessibleName(Text(o.Texte.MemoInfo));
    QStringList hilfe;
    for (const std::string& zeile : o.Texte.Hilfe)
        hilfe << Text(zeile);
    memoInfo_->setPlainText(hilfe.join(QLatin1Char('\n')));
    memoInfo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoInfo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoInfo_->setTabChangesFocus(true); // Tab leaves it; it stays editable
    memoInfo_->hide();
    memoInfo_->viewport()->installEventFilter(this);
    memoInfo_->setAttribute(Qt::WA_NoMousePropagation);
    setTabOrder(feld_, scrBarLambda_);
    setTabOrder(scrBarLambda_, memoInfo_);

    MenuBauen();
    Anordnen();

    timerAlfaZaehler_->setObjectName(QStringLiteral("TimerAlfaZaehler"));
    timerAlfaZaehler_->setInterval(o.TickMs);
    timerAlfaZaehler_->setTimerType(Qt::PreciseTimer);
    connect(timerAlfaZaehler_, &QTimer::timeout, this, [this] { Ereignis(TTick{}); });
    RollbalkenVerbinden();
    FeldVerbinden();
    memoInfo_->installEventFilter(this);
}

TFrmIntFeld::~TFrmIntFeld() = default;

void TFrmIntFeld::MenuBauen() {
    // The menu bar as the session describes it, each caption with its
    // access key; each item runs its command.
    QMenuBar* leiste = menuBar();
    leiste->setAccessibleName(Text(sitzung_->Oberflaeche().Texte.MenuLeiste));
    const auto aktion = [this](QAction* a, TBefehl b) {
        connect(a, &QAction::triggered, this, [this, b] { Ereignis(TMenuBefehl{b}); });
        aktionen_[static_cast<std::size_t>(b)] = a;
    };
    for (const TMenuEintragText& e : sitzung_->Oberflaeche().Menu) {
        const QString text = MitZugriffstaste(e.Text, e.Taste);
        if (e.Befehl) {
            aktion(leiste->addAction(text), *e.Befehl);
            continue;
        }
        QMenu* unter = leiste->addMenu(text);
        for (const TMenuPunktText& p : e.Unter)
            aktion(unter->addAction(MitZugriffstaste(p.Text, p.Taste)), p.Befehl);
    }
    // F10 opens the menu bar as Alt does: the menu bar's own keyboard mode,
    // which a lone Alt press and release on the window starts.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &druck);
        QCoreApplication::sendEvent(this, &los);
    });
    // Escape is the session's wherever the focus is in the window (it closes
    // the memo); an open menu takes it first.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        Ereignis(TTastenDruck{std::string(EscapeName), false});
    });
}

void TFrmIntFeld::RollbalkenVerbinden() {
    // Every scroll action by its kind: the session moves the bar.
    connect(scrBarLambda_, &QScrollBar::actionTriggered, this, [this](int aktion) {
        Ereignis(TScroll{ScrollAktion(aktion), scrBarLambda_->sliderPosition()});
    });
    connect(scrBarLambda_, &QScrollBar::sliderReleased, this, [this] {
        Ereignis(TScroll{saSchieber, scrBarLambda_->sliderPosition()});
    });
    // A value set otherwise (through the accessibility interface) is the
    // thumb's move there; the bar's own actions have been told already.
    connect(scrBarLambda_, &QScrollBar::valueChanged, this, [this](int wert) {
        if (wert != sitzung_->Ansicht().ScrBarPosition) Ereignis(TScroll{saSchieber, wert});
    });
    scrBarLambda_->installEventFilter(this);
}

void TFrmIntFeld::FeldVerbinden() {
    connect(feld_, &TFeld::Vermessen, this, &TFrmIntFeld::GroesseMelden);
    connect(feld_, &TFeld::Taste, this, [this](const QString& name, bool umschalt) {
        Ereignis(TTastenDruck{name.toStdString(), umschalt});
    });
    connect(feld_, &TFeld::Gedrueckt, this, [this](Qt::MouseButton b, int x, int y) {
        Ereignis(TMausRunter{Knopf(b), x, y});
    });
    connect(feld_, &TFeld::Bewegt, this, [this](int x, int y) { Ereignis(TMausBewegung{x, y}); });
    connect(feld_, &TFeld::Verlassen, this, [this] { Ereignis(TMausWeg{}); });
    connect(feld_, &TFeld::Losgelassen, this, [this](Qt::MouseButton b, int x, int y) {
        Ereignis(TMausHoch{Knopf(b), x, y});
    });
    connect(feld_, &TFeld::FingerGedrueckt, this, [this](int id, int x, int y) {
        Ereignis(TFingerRunter{id, x, y});
    });
    connect(feld_, &TFeld::FingerBewegt, this, [this](int id, int x, int y) {
        Ereignis(TFingerBewegung{id, x, y});
    });
    connect(feld_, &TFeld::FingerLosgelassen, this, [this](int id, int x, int y) {
        Ereignis(TFingerHoch{id, x, y});
    });
    connect(feld_, &TFeld::FingerAbgebrochen, this,
            [this](int id) { Ereignis(TFingerAbbruch{id}); });
    feld_->installEventFilter(this);
}

QString TFrmIntFeld::AnwendungsTitel() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (name.isEmpty()) return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void TFrmIntFeld::Anordnen() {
    // Font and child bounds follow the screen's density as designed: the
    // font by the ratio of densities, the children by the resulting text
    // height over the design's.
    const TOberflaeche& o = sitzung_->Oberflaeche();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double dichte = s ? s->logicalDotsPerInch() : static_cast<double>(o.Schrift.Dichte);
    QFont schrift(Text(o.Schrift.Name));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(
        std::max(1, static_cast<int>(std::lround(o.Schrift.Hoehe * dichte / o.Schrift.Dichte))));
    setFont(schrift);
    const double f = QFontMetrics(schrift).height() / static_cast<double>(o.Schrift.Texthoehe);
    const auto skaliert = [f](const QRect& r) {
        const auto l = [f](int v) { return static_cast<int>(std::lround(v * f)); };
        return QRect(l(r.left()), l(r.top()), l(r.width()), l(r.height()));
    };
    scrBarLambda_->setGeometry(skaliert(Rechteck(o.ScrBarLambdaEntwurf)));
    memoInfo_->setGeometry(skaliert(Rechteck(o.MemoInfoEntwurf)));
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    SteuerelementeMelden();
}

void TFrmIntFeld::SteuerelementeMelden() {
    Ereignis(TSteuerelemente{feld_->ImFeld(scrBarLambda_->geometry()),
                             feld_->ImFeld(memoInfo_->geometry())});
}

void TFrmIntFeld::GroesseMelden() {
    const QSize feld = feld_->Geraetegroesse();
    const QSize aussen = Aussen();
    const double dpr = devicePixelRatioF();
    Ereignis(TGroesse{feld.width(), feld.height(),
                      static_cast<std::int32_t>(std::lround(aussen.width() * dpr)),
                      static_cast<std::int32_t>(std::lround(aussen.height() * dpr)), dpr});
}

void TFrmIntFeld::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The field told its new size (TFeld::Vermessen); a new screen scale
    // moves the controls on the canvas.
    SteuerelementeMelden();
}

void TFrmIntFeld::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    // The frame's margins come with a window manager's frame, which moves
    // the window without resizing it.
    GroesseMelden();
}

QSize TFrmIntFeld::Aussen() const {
    // Qt keeps the frame's margins as it last measured them against the
    // window manager's frame. Measured while that frame still had its old
    // size (seen through Xwayland, when the window was maximized at start),
    // they stay negative, and the outer size stays the one from before: the
    // grid, drawn across it, then covered only the old part of the field. A
    // frame never takes from what it holds: each margin counts as at least 0.
    const QRect f = frameGeometry(), g = geometry();
    const int waagerecht = std::max(g.left() - f.left(), 0) + std::max(f.right() - g.right(), 0);
    const int senkrecht = std::max(g.top() - f.top(), 0) + std::max(f.bottom() - g.bottom(), 0);
    return {g.width() + waagerecht, g.height() + senkrecht};
}

bool TFrmIntFeld::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Aktivieren();
    const bool ergebnis = QMainWindow::event(e);
    // On another screen the ratio may be another: the field takes its size
    // anew, as on a resize.
    if (e->type() == QEvent::ScreenChangeInternal) {
        GroesseMelden();
        SteuerelementeMelden();
    }
    return ergebnis;
}

void TFrmIntFeld::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    TonZeigen();
    if (gezeigt_) return;
    gezeigt_ = true;
    FuellenOhneFensterverwaltung();
    // Shown, the window is active for the program: without a window manager
    // (or on the offscreen platform) no activation may ever come.
    Aktivieren();
}

void TFrmIntFeld::hideEvent(QHideEvent* e) {
    QMainWindow::hideEvent(e);
    TonZeigen();
}

void TFrmIntFeld::closeEvent(QCloseEvent* e) {
    // A sounding tone fades out before the window goes; the second close
    // goes, faded or not.
    if (tonAusgabe_->Amplitude() > 0 && !ausklingend_) {
        ausklingend_ = true;
        tonAusgabe_->Ausblenden();
        e->ignore();
        QTimer::singleShot(static_cast<int>(3000 * TTon::RampeSekunden), this, &QWidget::close);
        return;
    }
    QMainWindow::closeEvent(e);
}

void TFrmIntFeld::Aktivieren() {
    GroesseMelden();
    Ereignis(TAktivierung{});
}

void TFrmIntFeld::FuellenOhneFensterverwaltung() {
    // Where a window manager or compositor runs, the maximized state and its
    // size are its own: the window only asked for them (showMaximized).
    if (!(windowState() & Qt::WindowMaximized) || TFensterverwaltung::Vorhanden()) return;
    const QScreen* s = screen();
    if (!s) return;
    const QRect verfuegbar = s->availableGeometry();
    if (frameGeometry().size() == verfuegbar.size()) return;
    setGeometry(verfuegbar);
}

bool TFrmIntFeld::eventFilter(QObject* o, QEvent* e) {
    if (o == memoInfo_->viewport())
        MemoMaus(e);
    else if (o == feld_ || o == scrBarLambda_ || o == memoInfo_)
        Fokus(e);
    if (o == scrBarLambda_) RollbalkenEnde(e);
    return QMainWindow::eventFilter(o, e);
}

void TFrmIntFeld::MemoMaus(QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        Ereignis(TMemoRunter{Knopf(static_cast<QMouseEvent*>(e)->button())});
    } else if (e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const TMemoHoch hoch{Knopf(m->button()),
                             memoInfo_->viewport()->rect().contains(m->position().toPoint())};
        // After the memo's own handling of the release: the click may hide it.
        QTimer::singleShot(0, this, [this, hoch] { Ereignis(hoch); });
    }
}

void TFrmIntFeld::Fokus(QEvent* e) {
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return;
    // Where the focus is now: a popup menu takes none from the widget that
    // has it.
    const QWidget* w = QApplication::focusWidget();
    const TFokusZiel ziel = w == feld_                                            ? fzFeld
                            : w == scrBarLambda_                                  ? fzScrBarLambda
                            : w && (w == memoInfo_ || memoInfo_->isAncestorOf(w)) ? fzMemoInfo
                                                                                  : fzAnderswo;
    // By the keyboard: Tab, as a browser's :focus-visible.
    const auto grund = static_cast<QFocusEvent*>(e)->reason();
    Ereignis(TFokus{ziel, e->type() == QEvent::FocusIn &&
                              (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason)});
}

void TFrmIntFeld::RollbalkenEnde(QEvent* e) {
    // Every scroll action ends with a notification of the position it left.
    if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyRelease)
        QTimer::singleShot(0, this, [this] { Ereignis(TScroll{saFertig, 0}); });
}

void TFrmIntFeld::Ereignis(const TEreignis& e) {
    const TAntwort a = sitzung_->Ereignis(e);
    Ausfuehren(a);
    if (a.Ansicht) AnsichtZeigen();
    // Last: the message waits in its own event loop.
    if (a.Meldung) Meldung();
    if (a.Schliessen) close();
}

void TFrmIntFeld::Ausfuehren(const TAntwort& a) {
    if (a.Bild) {
        feld_->BildNeu(*a.Bild);
        feld_->update();
    }
    if (a.Timer) {
        if (*a.Timer)
            timerAlfaZaehler_->start();
        else
            timerAlfaZaehler_->stop();
    }
    // The long press's clock, and its sign where the view places it.
    if (a.LangdruckEnde) {
        langdruckUhr_->stop();
        langdruck_->hide();
    }
    if (a.LangdruckStart) {
        langdruckId_ = *a.LangdruckStart;
        langdruckUhr_->start();
        if (const auto ort = sitzung_->Ansicht().Langdruck)
            langdruck_->Zeigen(feld_->Logisch(ort->X, ort->Y));
    }
    // The field has the focus back before a control that held it goes (else
    // Qt would pass it on as if by Tab); a control shown takes it.
    if (a.Fokus == fzFeld) feld_->setFocus();
    if (a.ScrBarLambda) scrBarLambda_->setVisible(*a.ScrBarLambda);
    if (a.MemoInfo) memoInfo_->setVisible(*a.MemoInfo);
    if (a.Fokus == fzScrBarLambda) scrBarLambda_->setFocus();
    if (a.Fokus == fzMemoInfo) memoInfo_->setFocus();
    if (a.Praesentieren) feld_->Praesentieren();
}

void TFrmIntFeld::AnsichtZeigen() {
    const TAnsicht& v = sitzung_->Ansicht();
    for (std::size_t b = 0; b < aktionen_.size(); ++b)
        if (QAction* aktion = aktionen_[b]; aktion && v.Haken[b]) {
            aktion->setCheckable(true);
            aktion->setChecked(*v.Haken[b]);
        }
    if (scrBarLambda_->value() != v.ScrBarPosition) {
        const QSignalBlocker still(scrBarLambda_);
        scrBarLambda_->setValue(v.ScrBarPosition);
    }
    feld_->setCursor(v.Cursor == crCross ? Qt::CrossCursor : Qt::ArrowCursor);
    marke_->Setzen(feld_->Logisch(v.Tastenort.X, v.Tastenort.Y));
    marke_->setVisible(v.Tastatur);
    feld_->setAccessibleDescription(QString::fromStdString(v.Vorlesen()));
    TonZeigen();
}

void TFrmIntFeld::TonZeigen() {
    const std::optional<TKlang> ton = sitzung_->Ansicht().Ton;
    if (!ton || !isVisible() || isMinimized()) {
        tonAusgabe_->Ausblenden();
    } else if (!tonAusgabe_->Klang(*ton)) {
        // Told after this event: the session then turns the tone off.
        QTimer::singleShot(0, this, [this] { Ereignis(TTonFehlt{}); });
    }
}

void TFrmIntFeld::Meldung() {
    if (!meldung_) {
        meldung_ = std::make_unique<QMessageBox>();
        QMessageBox& box = *meldung_;
        box.setWindowTitle(AnwendungsTitel());
        box.setText(Text(sitzung_->Oberflaeche().Texte.Meldung));
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton* ok = box.addButton(QMessageBox::Ok);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    // The session asks for the next waiting one once this one closed.
    meldung_->exec();
    Ereignis(TMeldungZu{});
}
