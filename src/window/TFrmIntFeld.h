#pragma once
// The program's one window: the field with its picture, the menu, the
// animation timer, the wavelength scroll bar, the help memo, and the mouse
// handling that places, drags and deletes entries.

#include "picture/TZeichenFlaeche.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class QMessageBox;

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QScrollBar;
class QTimer;
class TFeld;

// What the last press started.
enum class TModus : std::uint8_t { mdQuelle, mdZiel, mdLoeschen, mdZiehen, mdLosgelassen };
using enum TModus;

// The kinds of scroll notification; every one sets the wavelength.
enum class TScrollCode : std::uint8_t {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};
using enum TScrollCode;

class TFrmIntFeld : public QMainWindow, public ifeld::TZeichenFlaeche {
    Q_OBJECT
public:
    explicit TFrmIntFeld(QWidget* parent = nullptr);
    ~TFrmIntFeld() override;

    // Components.
    QTimer* TimerAlfaZaehler;
    QScrollBar* ScrBarLambda;
    QMenuBar* Menu;
    QAction* MenuNeu;
    QMenu* MenuPause;
    QAction* MenuAnhalten;
    QAction* MenuWeiter;
    QAction* MenuInfo;
    QMenu* MenuEnde;
    QPlainTextEdit* MemoInfo;
    QMenu* MenGitter;
    QAction* MenGitEin;
    QAction* MenGitAus;
    QAction* MenAufhoeren;
    TFeld* Feld;

    // Interaction state. Tag: the slot under the pointer at the last movement
    // outside a drag, 0 for none.
    std::int32_t Tag = 0;
    TModus Modus = mdQuelle;
    std::int32_t AktIndex = 0;
    std::int32_t MausX = 0;
    std::int32_t MausY = 0;

    // The outer size of the window in device pixels, frame included.
    std::int32_t Width() const override;
    std::int32_t Height() const override;
    ifeld::TCanvas& Canvas() override;

    // True once the model has been initialised at the first activation.
    bool Initialisiert() const { return initialisiert_; }
    // The help text, one string per line.
    static const QStringList& HilfeText();
    // Caption of the capacity message: the executable's name, first letter
    // upper case and the rest lower case.
    static QString AnwendungsTitel();

public slots:
    void TimerAlfaZaehlerTimer();
    void FormActivate();
    void FormMouseDown(Qt::MouseButton Button, int X, int Y);
    void ScrBarLambdaScroll(TScrollCode ScrollCode, int ScrollPos);
    void FormMouseMove(int X, int Y);
    void MenuNeuClick();
    void MenuAnhaltenClick();
    void WeiterClick();
    void MenuInfoClick();
    void FormMouseUp(Qt::MouseButton Button, int X, int Y);
    void MemoInfoClick();
    void MenGitEinClick();
    void MenGitAusClick();
    void MenAufhoerenClick();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ErstesAktivieren();
    void FuellenWennNichtMaximiert();
    void Anordnen();
    void TimerSchalten(bool an);
    void Loeschen();
    void Zeigen(QWidget* w, bool sichtbar);
    void AusschluesseSetzen();
    void CursorSetzen();
    void Kapazitaetsmeldung();

    bool initialisiert_ = false;
    bool gezeigt_ = false;
    bool memoGedrueckt_ = false;
    // Made at the first full table and shown again each time: every new box
    // loads its button's icon anew, and Qt keeps each such icon's pixmaps in
    // its pixmap cache, which a long lesson would fill.
    std::unique_ptr<QMessageBox> meldung_;
};
