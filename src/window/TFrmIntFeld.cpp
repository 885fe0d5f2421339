#include "window/TFrmIntFeld.h"

#include "model/TBildTabelle.h"
#include "picture/Zeichnen.h"
#include "platform/Zeichenbefehle.h"
#include "window/TFeld.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

using namespace ifeld;

namespace {

// The window was laid out at 120 pixels per inch with a text height of 16.
constexpr double EntwurfsDichte = 120.0;
constexpr double EntwurfsTexthoehe = 16.0;
constexpr int EntwurfsSchrift = 14;

TScrollCode ScrollCodeAus(int aktion) {
    switch (aktion) {
    case QAbstractSlider::SliderSingleStepAdd:
        return scLineDown;
    case QAbstractSlider::SliderSingleStepSub:
        return scLineUp;
    case QAbstractSlider::SliderPageStepAdd:
        return scPageDown;
    case QAbstractSlider::SliderPageStepSub:
        return scPageUp;
    case QAbstractSlider::SliderToMinimum:
        return scTop;
    case QAbstractSlider::SliderToMaximum:
        return scBottom;
    default:
        return scTrack;
    }
}

} // namespace

TFrmIntFeld::TFrmIntFeld(QWidget* parent)
    : QMainWindow(parent), TimerAlfaZaehler(new QTimer(this)), Feld(new TFeld(this)) {
    setWindowTitle(QStringLiteral("Interferenzfeld"));
    setCentralWidget(Feld);
    setGeometry(408, 312, 559, 480); // the bounds when not maximized

    ScrBarLambda = new QScrollBar(Qt::Horizontal, Feld);
    ScrBarLambda->setRange(100, 1000);
    ScrBarLambda->setSingleStep(1);
    ScrBarLambda->setPageStep(100);
    ScrBarLambda->setValue(100);
    ScrBarLambda->hide();
    ScrBarLambda->installEventFilter(this);
    // The mouse over a control is the control's, also what it ignores (the
    // memo ignores the right button): nothing may reach the field beneath.
    ScrBarLambda->setAttribute(Qt::WA_NoMousePropagation);

    MemoInfo = new QPlainTextEdit(Feld);
    MemoInfo->setPlainText(HilfeText().join(QLatin1Char('\n')));
    MemoInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoInfo->hide();
    MemoInfo->viewport()->installEventFilter(this);
    MemoInfo->setAttribute(Qt::WA_NoMousePropagation);
    setTabOrder(ScrBarLambda, MemoInfo);

    Menu = menuBar();
    MenuNeu = Menu->addAction(QStringLiteral("Neu starten"));
    MenuPause = Menu->addMenu(QStringLiteral("andere Wellenlänge"));
    MenuAnhalten = MenuPause->addAction(QStringLiteral("Anhalten zum Ändern "));
    MenuWeiter = MenuPause->addAction(QStringLiteral("Weiter"));
    MenGitter = Menu->addMenu(QStringLiteral("Gitter"));
    MenGitEin = MenGitter->addAction(QStringLiteral("EIn"));
    MenGitAus = MenGitter->addAction(QStringLiteral("Aus"));
    MenuInfo = Menu->addAction(QStringLiteral("Info"));
    MenuEnde = Menu->addMenu(QStringLiteral("Beenden"));
    MenAufhoeren = MenuEnde->addAction(QStringLiteral("Aufhören"));
    Anordnen();

    TimerAlfaZaehler->setInterval(10);
    TimerAlfaZaehler->setTimerType(Qt::PreciseTimer);

    connect(TimerAlfaZaehler, &QTimer::timeout, this, &TFrmIntFeld::TimerAlfaZaehlerTimer);
    connect(MenuNeu, &QAction::triggered, this, &TFrmIntFeld::MenuNeuClick);
    connect(MenuAnhalten, &QAction::triggered, this, &TFrmIntFeld::MenuAnhaltenClick);
    connect(MenuWeiter, &QAction::triggered, this, &TFrmIntFeld::WeiterClick);
    connect(MenGitEin, &QAction::triggered, this, &TFrmIntFeld::MenGitEinClick);
    connect(MenGitAus, &QAction::triggered, this, &TFrmIntFeld::MenGitAusClick);
    connect(MenuInfo, &QAction::triggered, this, &TFrmIntFeld::MenuInfoClick);
    connect(MenAufhoeren, &QAction::triggered, this, &TFrmIntFeld::MenAufhoerenClick);
    connect(ScrBarLambda, &QScrollBar::actionTriggered, this, [this](int aktion) {
        ScrBarLambdaScroll(ScrollCodeAus(aktion), ScrBarLambda->sliderPosition());
    });
    connect(ScrBarLambda, &QScrollBar::sliderReleased, this,
            [this] { ScrBarLambdaScroll(scPosition, ScrBarLambda->sliderPosition()); });
    connect(Feld, &TFeld::Gedrueckt, this, &TFrmIntFeld::FormMouseDown);
    connect(Feld, &TFeld::Bewegt, this, &TFrmIntFeld::FormMouseMove);
    connect(Feld, &TFeld::Losgelassen, this, &TFrmIntFeld::FormMouseUp);
}

TFrmIntFeld::~TFrmIntFeld() = default;

const QStringList& TFrmIntFeld::HilfeText() {
    static const QStringList text{
        QStringLiteral("Das Programm wird allein mit den Maustasten bedient:"),
        QString(),
        QStringLiteral("Mit der linken Taste setzt man Quellen"),
        QStringLiteral("(rote Zeiger),"),
        QStringLiteral("mit der rechten Taste setzt man Ziele"),
        QStringLiteral("(grüne Zeigerketten)."),
        QString(),
        QStringLiteral("In der Nähe eines schon gesetzten Zeigers ändert sich das"),
        QStringLiteral("Cursor-Symbol (Fadenkreuz),"),
        QStringLiteral("Dann kann man ..."),
        QString(),
        QStringLiteral("... mit der linken MaustTaste den markierten Ort"),
        QStringLiteral("    (Quelle oder Ziel) an eine andere Stelle ziehen,"),
        QString(),
        QStringLiteral("... mit der rechten Maustaste den markierten Ort"),
        QStringLiteral("    (Quelle oder Ziel) löschen."),
        QString(),
        QStringLiteral("Das Gitter hat den Linienabstand lambda, "),
        QStringLiteral("es kann ein- und ausgeschaltet werden. "),
        QString(),
        QStringLiteral("Dieses Memo-Feld löschen? Anklicken!"),
    };
    return text;
}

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
    const double dichte = s ? s->logicalDotsPerInch() : EntwurfsDichte;
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(
        std::max(1, static_cast<int>(std::lround(EntwurfsSchrift * dichte / EntwurfsDichte))));
    setFont(schrift);
    const double f = QFontMetrics(schrift).height() / EntwurfsTexthoehe;
    const auto skaliert = [f](int l, int t, int w, int h) {
        return QRect(static_cast<int>(std::lround(l * f)), static_cast<int>(std::lround(t * f)),
                     static_cast<int>(std::lround(w * f)), static_cast<int>(std::lround(h * f)));
    };
    ScrBarLambda->setGeometry(skaliert(30, 10, 513, 20));
    MemoInfo->setGeometry(skaliert(69, 69, 385, 346));
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
}

std::int32_t TFrmIntFeld::Width() const {
    return static_cast<std::int32_t>(std::lround(frameGeometry().width() * devicePixelRatioF()));
}

std::int32_t TFrmIntFeld::Height() const {
    return static_cast<std::int32_t>(std::lround(frameGeometry().height() * devicePixelRatioF()));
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
    QTimer::singleShot(400, this, &TFrmIntFeld::FuellenWennNichtMaximiert);
}

void TFrmIntFeld::ErstesAktivieren() {
    if (!initialisiert_) FormActivate();
}

void TFrmIntFeld::FuellenWennNichtMaximiert() {
    if (!(windowState() & Qt::WindowMaximized)) return;
    const QScreen* s = screen();
    if (!s) return;
    const QRect verfuegbar = s->availableGeometry();
    if (frameGeometry().size() == verfuegbar.size()) return;
    setGeometry(verfuegbar);
}

bool TFrmIntFeld::eventFilter(QObject* o, QEvent* e) {
    if (o == MemoInfo->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            memoGedrueckt_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            const bool klick = memoGedrueckt_ && m->button() == Qt::LeftButton &&
                               MemoInfo->viewport()->rect().contains(m->position().toPoint());
            memoGedrueckt_ = false;
            if (klick) QTimer::singleShot(0, this, &TFrmIntFeld::MemoInfoClick);
        }
    } else if (o == ScrBarLambda) {
        // Every scroll action ends with a notification of the position it left.
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyRelease)
            QTimer::singleShot(0, this, [this] {
                ScrBarLambdaScroll(scEndScroll, ScrBarLambda->sliderPosition());
            });
    }
    return QMainWindow::eventFilter(o, e);
}

void TFrmIntFeld::TimerSchalten(bool an) {
    // Switching on a running timer must neither restart nor delay it.
    if (an && !TimerAlfaZaehler->isActive())
        TimerAlfaZaehler->start();
    else if (!an)
        TimerAlfaZaehler->stop();
}

void TFrmIntFeld::Loeschen() {
    // Filled white, outlined in whatever colour the last stroke left.
    Rectangle(Canvas(), 0, 0, Width(), Height());
    Feld->Praesentieren();
}

void TFrmIntFeld::AusschluesseSetzen() {
    std::vector<TRect> aus;
    for (QWidget* w : {static_cast<QWidget*>(ScrBarLambda), static_cast<QWidget*>(MemoInfo)})
        if (!w->isHidden()) aus.push_back(Feld->InCanvas(w->geometry()));
    Canvas().Ausschliessen(std::move(aus));
}

void TFrmIntFeld::Zeigen(QWidget* w, bool sichtbar) {
    if (w->isHidden() != sichtbar) return;
    w->setVisible(sichtbar);
    AusschluesseSetzen();
    if (sichtbar) return;
    // What the control covered was never drawn on: white until the next pass.
    const TRect r = Feld->InCanvas(w->geometry());
    const std::uint32_t weiss = PixelAus(clWhite);
    for (std::int32_t y = r.Top; y < r.Bottom; ++y)
        Canvas().Spanne(y, r.Left, r.Right, weiss);
    Feld->Praesentieren();
}

void TFrmIntFeld::CursorSetzen() {
    Feld->setCursor(Tag != 0 ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TFrmIntFeld::TimerAlfaZaehlerTimer() {
    AlfaSchritt(*this);
    Feld->Praesentieren();
}

void TFrmIntFeld::FormActivate() {
    Ursprung = {0, 0};
    TabelleAnlegen();
    TimerSchalten(true);
    Alfa = 0;
    Lambda = 100;
    MenGitEinClick();
    initialisiert_ = true;
}

void TFrmIntFeld::MenuNeuClick() {
    FormActivate();
    Loeschen();
}

void TFrmIntFeld::MenuAnhaltenClick() {
    TimerSchalten(false);
    Zeigen(ScrBarLambda, true);
}

void TFrmIntFeld::WeiterClick() {
    TimerSchalten(true);
    Zeigen(ScrBarLambda, false);
    Loeschen();
}

void TFrmIntFeld::ScrBarLambdaScroll(TScrollCode, int ScrollPos) {
    const bool anders = Lambda != ScrollPos;
    Lambda = ScrollPos;
    // While the animation runs, the erase half of the next pass would use the
    // new wavelength and miss the old grid and chains: start clean instead.
    if (anders && TimerAlfaZaehler->isActive()) Loeschen();
}

void TFrmIntFeld::MenGitEinClick() {
    GitterFarbe = clSilver;
}

void TFrmIntFeld::MenGitAusClick() {
    GitterFarbe = clWhite;
}

void TFrmIntFeld::MenuInfoClick() {
    Zeigen(MemoInfo, true);
}

void TFrmIntFeld::MemoInfoClick() {
    Zeigen(MemoInfo, false);
}

void TFrmIntFeld::MenAufhoerenClick() {
    close();
}

void TFrmIntFeld::FormMouseMove(int X, int Y) {
    if (!initialisiert_) return;
    if (Modus == mdZiehen && Tag >= 1 && Tag <= MaxZeiger) {
        AllesZeichnen(*this, false);
        MausX = X;
        MausY = Y;
        Bilder[Tag].Ort = {X, Y};
        Feld->Praesentieren();
    } else if (Modus != mdZiehen) {
        Tag = PlatzBei(X, Y);
        CursorSetzen();
    }
}

void TFrmIntFeld::FormMouseDown(Qt::MouseButton Button, int X, int Y) {
    if (!initialisiert_) return;
    AllesZeichnen(*this, false);
    const bool links = Button == Qt::LeftButton;
    // Any other button than left and right only erases.
    if (links || Button == Qt::RightButton) {
        AktIndex = Tag;
        MausX = X;
        MausY = Y;
        if (AktIndex >= 1) {
            MausX = Bilder[AktIndex].Ort.X;
            MausY = Bilder[AktIndex].Ort.Y;
            Modus = links ? mdZiehen : mdLoeschen;
        } else {
            Modus = links ? mdQuelle : mdZiel;
        }
        switch (Modus) {
        case mdQuelle:
        case mdZiel:
            AktIndex = FreierPlatz();
            if (AktIndex >= 1) {
                Bilder[AktIndex].Ort = {MausX, MausY};
                Bilder[AktIndex].Art = links ? zaQuelle : zaZiel;
            } else {
                Feld->Praesentieren();
                Kapazitaetsmeldung();
            }
            break;
        case mdLoeschen:
            AllesZeichnen(*this, false);
            PlatzLoeschen(Tag);
            // Another entry has moved into the slot: only what lies under the
            // pointer may be marked, or a second press would delete it.
            Tag = PlatzBei(X, Y);
            CursorSetzen();
            break;
        case mdZiehen:
        case mdLosgelassen:
            break;
        }
    }
    Feld->Praesentieren();
}

void TFrmIntFeld::FormMouseUp(Qt::MouseButton, int X, int Y) {
    if (!initialisiert_) return;
    AllesZeichnen(*this, false);
    if (Modus == mdZiehen && AktIndex >= 1 && AktIndex <= MaxZeiger) {
        MausX = X;
        MausY = Y;
        Bilder[AktIndex].Ort = {X, Y};
        Modus = mdLosgelassen;
    }
    Feld->Praesentieren();
}

void TFrmIntFeld::Kapazitaetsmeldung() {
    if (!meldung_) {
        meldung_ = std::make_unique<QMessageBox>();
        QMessageBox& box = *meldung_;
        box.setWindowTitle(AnwendungsTitel());
        box.setText(QStringLiteral("nicht mehr als ") + QString::number(MaxZeiger) +
                    QStringLiteral(" Zeiger!"));
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton* ok = box.addButton(QMessageBox::Ok);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    meldung_->exec();
}
