// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window: an adapter around a session. Qt's events go in
// as the session's events; what the session answers is carried out (the
// timer, the controls shown or hidden, the picture presented, the message,
// the end) and its view is shown (the cursor, the scroll bar's position, the
// check marks, the keyboard's mark, the long press's sign, the field's
// accessible description).

#include "sitzung/TSitzung.h"

#include <QMainWindow>
#include <QSize>

#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QMessageBox;
class QPlainTextEdit;
class QScrollBar;
class QTimer;
class TFeld;
class TLangdruckZeichen;
class TTastaturmarke;
class TTonAusgabe;

class TFrmIntFeld : public QMainWindow {
    Q_OBJECT
public:
    // A window whose session goes on from state start (a new program from
    // the default), in the language.
    explicit TFrmIntFeld(QWidget* parent = nullptr, const ifeld::TZustand& start = {},
                         const ifeld::TSprache& sprache = {});
    ~TFrmIntFeld() override;

    // One event into the session: what it asks is carried out, and its view
    // shown.
    void Ereignis(const ifeld::TEreignis& e);

    const ifeld::TSitzung& Sitzung() const { return *sitzung_; }

    // Caption of the capacity message: the executable's name, first letter
    // upper case and the rest lower case.
    static QString AnwendungsTitel();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void MenuBauen();
    void RollbalkenVerbinden();
    void FeldVerbinden();
    // The filter's concerns: a press and release on the memo, the focus
    // coming to or leaving the field or a control, the end of a scroll
    // action.
    void MemoMaus(QEvent* e);
    void Fokus(QEvent* e);
    void RollbalkenEnde(QEvent* e);

    // The window shows or became active: its size, then the activation.
    void Aktivieren();
    // On a bare X server (or offscreen) the maximized window fills the screen
    // itself.
    void FuellenOhneFensterverwaltung();
    // The outer size in logical pixels: the client area and the frame's
    // margins, none counted below 0.
    QSize Aussen() const;
    void Anordnen();
    // The field's and the window's sizes, and where the controls lie, to the
    // session.
    void GroesseMelden();
    void SteuerelementeMelden();
    // Carries out what the session asked; shows its view.
    void Ausfuehren(const ifeld::TAntwort& a);
    void AnsichtZeigen();
    // The view's tone to the sound device, or faded out while there is none
    // or the window is hidden.
    void TonZeigen();
    void Meldung();

    std::unique_ptr<ifeld::TSitzung> sitzung_;
    TFeld* feld_;
    QTimer* timerAlfaZaehler_;
    QScrollBar* scrBarLambda_;
    QPlainTextEdit* memoInfo_;
    TTastaturmarke* marke_;
    TLangdruckZeichen* langdruck_;
    TTonAusgabe* tonAusgabe_;
    bool ausklingend_ = false; // the window waits for the tone's fade
    std::array<QAction*, ifeld::Befehle.size()> aktionen_{};
    bool gezeigt_ = false;
    // Runs from when a finger touches for LangDruckMs, while its sign shows;
    // then finger langdruckId_ has been held long.
    QTimer* langdruckUhr_ = nullptr;
    int langdruckId_ = 0;
    // Made at the first full table and shown again each time: every new box
    // loads its button's icon anew, and Qt keeps each such icon's pixmaps in
    // its pixmap cache, which a long lesson would fill.
    std::unique_ptr<QMessageBox> meldung_;
};
