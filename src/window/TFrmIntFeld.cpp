// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TFrmIntFeld.h"

#include "regeln/Bedienung.h"
#include "regeln/Eingabe.h"
#include "regeln/Texte.h"
#include "window/TFeld.h"
#include "window/TLangdruckZeichen.h"
#include "window/TTastaturmarke.h"
#include "window/x11/TFensterverwaltung.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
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

} // namespace

TFrmIntFeld::TFrmIntFeld(QWidget* parent)
    : QMainWindow(parent), TimerAlfaZaehler(new QTimer(this)), Feld(new TFeld(this)),
      zustand_(std::make_unique<TZustand>()) {
    setWindowTitle(Text(Titel));
    Feld->setAccessibleName(Text(FeldName));
    Marke = new TTastaturmarke(Feld);
    Feld->Ueberlagerung(Marke);
    Langdruck = new TLangdruckZeichen(Feld);
    Feld->Ueberlagerung(Langdruck);
    langdruckUhr_ = new QTimer(this);
    langdruckUhr_->setSingleShot(true);
    langdruckUhr_->setInterval(LangDruckMs);
    langdruckUhr_->setTimerType(Qt::PreciseTimer); // never before it is due
    connect(langdruckUhr_, &QTimer::timeout, this, &TFrmIntFeld::FingerLang);
    setCentralWidget(Feld);
    setGeometry(408, 312, 559, 480); // the bounds when not maximized

    ScrBarLambda = new QScrollBar(Qt::Horizontal, Feld);
    ScrBarLambda->setRange(LambdaMin, LambdaMax);
    ScrBarLambda->setSingleStep(LambdaZeile);
    ScrBarLambda->setPageStep(LambdaSeite);
    ScrBarLambda->setValue(LambdaStart);
    ScrBarLambda->setFocusPolicy(Qt::StrongFocus);
    ScrBarLambda->setAccessibleName(Text(ScrBarLambdaName));
    ScrBarLambda->hide();
    ScrBarLambda->installEventFilter(this);
    // The mouse over a control is the control's, also what it ignores (the
    // memo ignores the right button): nothing may reach the field beneath.
    ScrBarLambda->setAttribute(Qt::WA_NoMousePropagation);

    MemoInfo = new QPlainTextEdit(Feld);
    QStringList hilfe;
    for (std::string_view zeile : HilfeText)
        hilfe << Text(zeile);
    MemoInfo->setPlainText(hilfe.join(QLatin1Char('\n')));
    MemoInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoInfo->setTabChangesFocus(true); // Tab leaves it; it stays editable
    MemoInfo->hide();
    MemoInfo->viewport()->installEventFilter(this);
    MemoInfo->installEventFilter(this);
    MemoInfo->setAttribute(Qt::WA_NoMousePropagation);
    setTabOrder(Feld, ScrBarLambda);
    setTabOrder(ScrBarLambda, MemoInfo);

    // The menu bar as the tree describes it, each caption with its access
    // key; each item runs its command.
    Menu = menuBar();
    const auto aktion = [this](QAction* a, TBefehl b) {
        connect(a, &QAction::triggered, this, [this, b] { Befehl(b); });
        aktionen_[static_cast<std::size_t>(b)] = a;
    };
    const auto leistenTasten = Zugriffstasten(MenueLeiste);
    for (std::size_t i = 0; i < MenueLeiste.size(); ++i) {
        const TMenuEintrag& e = MenueLeiste[i];
        const QString text = MitZugriffstaste(e.Text, leistenTasten[i]);
        if (e.Befehl) {
            aktion(Menu->addAction(text), *e.Befehl);
            continue;
        }
        QMenu* unter = Menu->addMenu(text);
        const auto tasten = Zugriffstasten(e.Unter);
        for (std::size_t j = 0; j < e.Unter.size(); ++j)
            aktion(unter->addAction(MitZugriffstaste(e.Unter[j].Text, tasten[j])),
                   e.Unter[j].Befehl);
    }
    // F10 opens the menu bar as Alt does: the menu bar's own keyboard mode,
    // which a lone Alt press and release on the window starts.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &druck);
        QCoreApplication::sendEvent(this, &los);
    });
    // A submenu is the parent of the items it made.
    const auto menue = [this](TBefehl b) { return qobject_cast<QMenu*>(Aktion(b)->parent()); };
    MenuNeu = Aktion(bfNeu);
    MenuPause = menue(bfAnhalten);
    MenGitter = menue(bfGitEin);
    MenuEnde = menue(bfAufhoeren);
    MenuAnhalten = Aktion(bfAnhalten);
    MenuWeiter = Aktion(bfWeiter);
    MenGitEin = Aktion(bfGitEin);
    MenGitAus = Aktion(bfGitAus);
    MenuInfo = Aktion(bfInfo);
    MenAufhoeren = Aktion(bfAufhoeren);
    Anordnen();

    TimerAlfaZaehler->setInterval(TickMs);
    TimerAlfaZaehler->setTimerType(Qt::PreciseTimer);

    connect(TimerAlfaZaehler, &QTimer::timeout, this, &TFrmIntFeld::TimerAlfaZaehlerTimer);
    // Every scroll action notifies the position it moves the bar to.
    connect(ScrBarLambda, &QScrollBar::actionTriggered, this,
            [this] { ScrBarLambdaScroll(ScrBarLambda->sliderPosition()); });
    connect(ScrBarLambda, &QScrollBar::sliderReleased, this,
            [this] { ScrBarLambdaScroll(ScrBarLambda->sliderPosition()); });
    // A value set otherwise (through the accessibility interface) is a
    // notification too; the bar's own actions have notified theirs already.
    connect(ScrBarLambda, &QScrollBar::valueChanged, this, [this](int wert) {
        if (wert != zustand_->Lambda) ScrBarLambdaScroll(wert);
    });
    connect(Feld, &TFeld::Taste, this, &TFrmIntFeld::FeldTaste);
    // Last: the filter looks at the other components.
    Feld->installEventFilter(this);
    connect(Feld, &TFeld::Gedrueckt, this, &TFrmIntFeld::FormMouseDown);
    connect(Feld, &TFeld::Bewegt, this, &TFrmIntFeld::FormMouseMove);
    connect(Feld, &TFeld::Losgelassen, this, &TFrmIntFeld::FormMouseUp);
    connect(Feld, &TFeld::FingerGedrueckt, this, &TFrmIntFeld::FeldFingerRunter);
    connect(Feld, &TFeld::FingerBewegt, this, &TFrmIntFeld::FeldFingerBewegung);
    connect(Feld, &TFeld::FingerLosgelassen, this, &TFrmIntFeld::FeldFingerHoch);
    connect(Feld, &TFeld::FingerAbgebrochen, this, &TFrmIntFeld::FeldFingerAbbruch);
}

TFrmIntFeld::~TFrmIntFeld() = default;

QString TFrmIntFeld::AnwendungsTitel() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (name.isEmpty()) return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void TFrmIntFeld::Anordnen() {
    // Font and child bounds follow the screen's density as designed: the
    // font by the ratio of densities, the children by the resulting text
    // height over the design's 16.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double dichte = s ? s->logicalDotsPerInch() : double{EntwurfsDichte};
    QFont schrift(Text(EntwurfsSchrift));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(
        std::max(1, static_cast<int>(std::lround(EntwurfsSchriftHoehe * dichte / EntwurfsDichte))));
    setFont(schrift);
    const double f = QFontMetrics(schrift).height() / double{EntwurfsTexthoehe};
    const auto skaliert = [f](const TEntwurfsRechteck& r) {
        const auto l = [f](std::int32_t v) { return static_cast<int>(std::lround(v * f)); };
        return QRect(l(r.Left), l(r.Top), l(r.Width), l(r.Height));
    };
    ScrBarLambda->setGeometry(skaliert(ScrBarLambdaEntwurf));
    MemoInfo->setGeometry(skaliert(MemoInfoEntwurf));
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    SteuerelementeMelden();
}

void TFrmIntFeld::SteuerelementeMelden() {
    SteuerelementeAnordnen(*zustand_, *this, Feld->InCanvas(ScrBarLambda->geometry()),
                           Feld->InCanvas(MemoInfo->geometry()));
}

void TFrmIntFeld::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // A new screen scale moves the controls on the canvas.
    SteuerelementeMelden();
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

std::int32_t TFrmIntFeld::Width() const {
    return static_cast<std::int32_t>(std::lround(Aussen().width() * devicePixelRatioF()));
}

std::int32_t TFrmIntFeld::Height() const {
    return static_cast<std::int32_t>(std::lround(Aussen().height() * devicePixelRatioF()));
}

TCanvas& TFrmIntFeld::Canvas() {
    return Feld->Canvas();
}

bool TFrmIntFeld::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) ErstesAktivieren();
    return QMainWindow::event(e);
}

void TFrmIntFeld::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (gezeigt_) return;
    gezeigt_ = true;
    // Without a window manager (or on the offscreen platform) no activation
    // may ever come, and a maximized state changes nothing.
    QTimer::singleShot(250, this, &TFrmIntFeld::ErstesAktivieren);
    FuellenOhneFensterverwaltung();
}

void TFrmIntFeld::ErstesAktivieren() {
    const bool erstes = !zustand_->Initialisiert;
    const TUeberblick vorher = Ueberblick(*zustand_);
    Ausfuehren(Aktivierung(*zustand_), vorher);
    if (erstes) Feld->setFocus(Qt::ActiveWindowFocusReason);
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
    if (o == MemoInfo->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            memoGedrueckt_ = Knopf(static_cast<QMouseEvent*>(e)->button()) == mbLeft;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            const bool klick =
                MemoKlick(memoGedrueckt_, Knopf(m->button()),
                          MemoInfo->viewport()->rect().contains(m->position().toPoint()));
            memoGedrueckt_ = false;
            if (klick) QTimer::singleShot(0, this, [this] { Befehl(bfMemoKlick); });
        }
    } else if (o == MemoInfo && e->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Escape closes the memo as a click does.
        QTimer::singleShot(0, this, [this] { Befehl(bfMemoKlick); });
        return true;
    } else if (o == Feld && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        // The mark shows where the keyboard works the field: after Tab or a
        // key, not for the mouse (as a browser's :focus-visible).
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason) tastatur_ = true;
        Vorlesen(Ueberblick(*zustand_));
    } else if (o == ScrBarLambda) {
        // Every scroll action ends with a notification of the position it left.
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyRelease)
            QTimer::singleShot(0, this,
                               [this] { ScrBarLambdaScroll(ScrBarLambda->sliderPosition()); });
    }
    return QMainWindow::eventFilter(o, e);
}

void TFrmIntFeld::Ausfuehren(const TAuftrag& a, const TUeberblick& vorher) {
    Ausfuehren(a);
    Vorlesen(vorher);
}

void TFrmIntFeld::Vorlesen(const TUeberblick& vorher) {
    const TZustand& z = *zustand_;
    if (!z.Initialisiert) return;
    const TOrt p = Tastaturzeiger(z, *this);
    Marke->Setzen(Feld->Logisch(p.X, p.Y));
    Marke->setVisible(tastatur_ && Feld->hasFocus());
    // The announcement first, where there is one: a screen reader reads the
    // description of the focused field when it changes.
    const std::string ansage = Ansage(vorher, z);
    const std::string text =
        (ansage.empty() ? Feldbeschreibung(z) : ansage) + ". " + Ortsbeschreibung(z, p.X, p.Y);
    if (Feld->accessibleDescription() != QString::fromStdString(text))
        Feld->setAccessibleDescription(QString::fromStdString(text));
}

void TFrmIntFeld::Ausfuehren(const TAuftrag& a) {
    if (a.Timer) {
        if (*a.Timer)
            TimerAlfaZaehler->start();
        else
            TimerAlfaZaehler->stop();
    }
    // A control takes the keyboard's focus while it shows; the field has it
    // back before it goes (else Qt would pass it on as if by Tab).
    const auto zeigen = [this](QWidget* w, bool sichtbar) {
        const QWidget* fokus = QApplication::focusWidget();
        if (!sichtbar && fokus && (fokus == w || w->isAncestorOf(fokus))) Feld->setFocus();
        w->setVisible(sichtbar);
        if (sichtbar) w->setFocus();
    };
    if (a.ScrBarLambda) zeigen(ScrBarLambda, *a.ScrBarLambda);
    if (a.MemoInfo) zeigen(MemoInfo, *a.MemoInfo);
    if (a.Cursor) Feld->setCursor(*a.Cursor == crCross ? Qt::CrossCursor : Qt::ArrowCursor);
    if (a.Praesentieren) Feld->Praesentieren();
    if (a.Meldung) Kapazitaetsmeldung();
    if (a.Schliessen) close();
}

void TFrmIntFeld::TimerAlfaZaehlerTimer() {
    Ausfuehren(ifeld::TimerAlfaZaehlerTimer(*zustand_, *this));
}

void TFrmIntFeld::Befehl(TBefehl b) {
    const TUeberblick vorher = Ueberblick(*zustand_);
    Ausfuehren(ifeld::Ausfuehren(*zustand_, *this, b), vorher);
}

void TFrmIntFeld::FeldTaste(const QString& name, bool umschalt) {
    const auto t = TasteAus(name.toStdString(), umschalt);
    if (!t) return;
    tastatur_ = true;
    const TUeberblick vorher = Ueberblick(*zustand_);
    Ausfuehren(ifeld::Taste(*zustand_, *this, *t, umschalt), vorher);
}

QAction* TFrmIntFeld::Aktion(TBefehl b) const {
    return aktionen_[static_cast<std::size_t>(b)];
}

void TFrmIntFeld::ScrBarLambdaScroll(int ScrollPos) {
    const TUeberblick vorher = Ueberblick(*zustand_);
    Ausfuehren(ifeld::ScrBarLambdaScroll(*zustand_, *this, ScrollPos), vorher);
}

void TFrmIntFeld::FormMouseMove(int X, int Y) {
    Ausfuehren(Bewegung(*zustand_, *this, X, Y));
}

void TFrmIntFeld::FormMouseDown(Qt::MouseButton Button, int X, int Y) {
    tastatur_ = false;
    const TUeberblick vorher = Ueberblick(*zustand_);
    Ausfuehren(Druck(*zustand_, *this, Knopf(Button), X, Y), vorher);
}

void TFrmIntFeld::FormMouseUp(Qt::MouseButton Button, int X, int Y) {
    const TUeberblick vorher = Ueberblick(*zustand_);
    Ausfuehren(ifeld::FormMouseUp(*zustand_, *this, Knopf(Button), X, Y), vorher);
}

void TFrmIntFeld::FeldFingerRunter(int id, int x, int y) {
    tastatur_ = false;
    const TUeberblick vorher = Ueberblick(*zustand_);
    const bool war = FingerIstKontakt(*zustand_, id);
    // The threshold in logical pixels, in the field's device pixels.
    const auto schwelle =
        static_cast<std::int32_t>(std::lround(ZiehSchwelle * Feld->devicePixelRatioF()));
    const TAuftrag a = ifeld::FingerRunter(*zustand_, *this, id, x, y, schwelle);
    if (!war && FingerIstKontakt(*zustand_, id)) {
        langdruckId_ = id;
        langdruckUhr_->start();
    }
    FingerAusfuehren(a, vorher);
}

void TFrmIntFeld::FeldFingerBewegung(int id, int x, int y) {
    const TUeberblick vorher = Ueberblick(*zustand_);
    FingerAusfuehren(FingerBewegung(*zustand_, *this, id, x, y), vorher);
}

void TFrmIntFeld::FeldFingerHoch(int id, int x, int y) {
    const TUeberblick vorher = Ueberblick(*zustand_);
    FingerAusfuehren(FingerHoch(*zustand_, *this, id, x, y), vorher);
}

void TFrmIntFeld::FeldFingerAbbruch(int id) {
    const TUeberblick vorher = Ueberblick(*zustand_);
    FingerAusfuehren(FingerAbbruch(*zustand_, *this, id), vorher);
}

void TFrmIntFeld::FingerLang() {
    const TUeberblick vorher = Ueberblick(*zustand_);
    FingerAusfuehren(ifeld::FingerLang(*zustand_, *this, langdruckId_), vorher);
}

void TFrmIntFeld::FingerAusfuehren(const TAuftrag& a, const TUeberblick& vorher) {
    // First: what the rule asked may open the message and wait in it, with
    // no sign left showing meanwhile.
    if (const auto ort = LangdruckZeichen(*zustand_)) {
        if (Langdruck->isHidden()) Langdruck->Zeigen(Feld->Logisch(ort->X, ort->Y));
    } else {
        langdruckUhr_->stop();
        Langdruck->hide();
    }
    Ausfuehren(a, vorher);
}

void TFrmIntFeld::Kapazitaetsmeldung() {
    if (!meldung_) {
        meldung_ = std::make_unique<QMessageBox>();
        QMessageBox& box = *meldung_;
        box.setWindowTitle(AnwendungsTitel());
        box.setText(QString::fromStdString(ifeld::Kapazitaetsmeldung()));
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton* ok = box.addButton(QMessageBox::Ok);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    if (meldungOffen_) {
        ++meldungenWartend_;
        return;
    }
    meldungOffen_ = true;
    meldung_->exec();
    while (meldungenWartend_ > 0) {
        --meldungenWartend_;
        meldung_->exec();
    }
    meldungOffen_ = false;
}
