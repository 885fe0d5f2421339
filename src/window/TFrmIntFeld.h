// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window: the field with its picture, the menu, the
// animation timer, the wavelength scroll bar, the help memo, and the mouse,
// touch and key handling that places, drags and deletes entries.

#include "regeln/Bedienung.h"
#include "regeln/Regeln.h"
#include "regeln/Vorlesen.h"

#include <QMainWindow>
#include <QSize>

#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QMessageBox;
class QPlainTextEdit;
class QScrollBar;
class QTimer;
class TFeld;
class TLangdruckZeichen;
class TTastaturmarke;

// The program's state lives in the rules' value (Zustand()); the window
// turns Qt's events into rule calls and carries out what they ask.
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
    // The keyboard pointer's mark over the field.
    TTastaturmarke* Marke;
    // The sign of a finger held on the field, while its long press is due.
    TLangdruckZeichen* Langdruck;

    // The program's state: the model, the mouse interaction, the controls.
    ifeld::TZustand& Zustand() { return *zustand_; }
    const ifeld::TZustand& Zustand() const { return *zustand_; }

    // The outer size of the window in device pixels, frame included.
    std::int32_t Width() const override;
    std::int32_t Height() const override;
    ifeld::TCanvas& Canvas() override;

    // Caption of the capacity message: the executable's name, first letter
    // upper case and the rest lower case.
    static QString AnwendungsTitel();

    // The menu item of a command (none for the memo click).
    QAction* Aktion(ifeld::TBefehl b) const;

public slots:
    void TimerAlfaZaehlerTimer();
    void FormMouseDown(Qt::MouseButton Button, int X, int Y);
    void ScrBarLambdaScroll(int ScrollPos);
    void FormMouseMove(int X, int Y);
    void FormMouseUp(Qt::MouseButton Button, int X, int Y);
    // A command of the menu, or the memo's click.
    void Befehl(ifeld::TBefehl b);
    // A key on the field (TFeld::Taste).
    void FeldTaste(const QString& name, bool umschalt);
    // A touch point on the field (TFeld::FingerGedrueckt and the rest), to
    // the finger rules.
    void FeldFingerRunter(int id, int x, int y);
    void FeldFingerBewegung(int id, int x, int y);
    void FeldFingerHoch(int id, int x, int y);
    void FeldFingerAbbruch(int id);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    void resizeEvent(QResizeEvent* e) override;

private:
    void ErstesAktivieren();
    // On a bare X server (or offscreen) the maximized window fills the screen
    // itself.
    void FuellenOhneFensterverwaltung();
    // The outer size in logical pixels: the client area and the frame's
    // margins, none counted below 0.
    QSize Aussen() const;
    void Anordnen();
    void SteuerelementeMelden();
    // Carries out what a rule asked for, then tells assistive technology
    // what changed since vorher.
    void Ausfuehren(const ifeld::TAuftrag& a);
    void Ausfuehren(const ifeld::TAuftrag& a, const ifeld::TUeberblick& vorher);
    // The field's accessible description, the mark's place.
    void Vorlesen(const ifeld::TUeberblick& vorher);
    void Kapazitaetsmeldung();
    // Carries out what a finger rule asked, the long press's sign and its
    // timer following the contact that waits.
    void FingerAusfuehren(const ifeld::TAuftrag& a, const ifeld::TUeberblick& vorher);
    void FingerLang();

    std::unique_ptr<ifeld::TZustand> zustand_;
    std::array<QAction*, ifeld::Befehle.size()> aktionen_{};
    bool gezeigt_ = false;
    bool memoGedrueckt_ = false;
    // The keyboard works the field: its pointer's mark shows.
    bool tastatur_ = false;
    // Runs from when a contact touches for LangDruckMs, while its sign
    // shows; then the contact langdruckId_ has been held long.
    QTimer* langdruckUhr_ = nullptr;
    int langdruckId_ = 0;
    // Made at the first full table and shown again each time: every new box
    // loads its button's icon anew, and Qt keeps each such icon's pixmaps in
    // its pixmap cache, which a long lesson would fill.
    std::unique_ptr<QMessageBox> meldung_;
    // While the message is open, further full-table presses wait for it and
    // are shown after it, one each: a box is never opened inside its own
    // exec().
    bool meldungOffen_ = false;
    int meldungenWartend_ = 0;
};
