// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: starting the window and naming its state.

#include "regeln/Bedienung.h"
#include "window/TFeld.h"
#include "window/TFrmIntFeld.h"
#include "window/TLangdruckZeichen.h"
#include "window/TTastaturmarke.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

// The window as the tests start it: 800 x 600, shown, exposed and
// initialised as at its first activation. Null when the window was not
// exposed or not initialised within a second.
inline std::unique_ptr<TFrmIntFeld> GezeigtesFenster() {
    auto form = std::make_unique<TFrmIntFeld>();
    form->setGeometry(0, 0, 800, 600);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    if (!QTest::qWaitFor([&] { return form->Sitzung().Zustand().Initialisiert; }, 1000))
        return nullptr;
    return form;
}

// The window's parts as Qt's tree of objects holds them: the window keeps
// none out for tests.
inline TFeld* FeldVon(const TFrmIntFeld& f) {
    return f.findChild<TFeld*>(QStringLiteral("Feld"));
}
inline QScrollBar* RollbalkenVon(const TFrmIntFeld& f) {
    return f.findChild<QScrollBar*>(QStringLiteral("ScrBarLambda"));
}
inline QPlainTextEdit* MemoVon(const TFrmIntFeld& f) {
    return f.findChild<QPlainTextEdit*>(QStringLiteral("MemoInfo"));
}
inline QTimer* TimerVon(const TFrmIntFeld& f) {
    return f.findChild<QTimer*>(QStringLiteral("TimerAlfaZaehler"));
}
inline TLangdruckZeichen* LangdruckVon(const TFrmIntFeld& f) {
    return f.findChild<TLangdruckZeichen*>();
}
inline TTastaturmarke* MarkeVon(const TFrmIntFeld& f) {
    return f.findChild<TTastaturmarke*>();
}

// A menu text as the menu shows it: without the marker of its access key,
// a lone '&', and with "&&" as the one '&' it stands for.
inline QString Beschriftung(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) text.remove(i, 1);
    return text;
}

// The menu item of a command, found in the menu bar by its caption in the
// window's language, as a user finds it; null for the memo's click.
inline QAction* AktionVon(const TFrmIntFeld& f, ifeld::TBefehl b) {
    const auto text = [](const std::string& t) { return QString::fromStdString(t); };
    for (const ifeld::TMenuEintragText& e : f.Sitzung().Oberflaeche().Menu)
        for (QAction* a : f.menuBar()->actions()) {
            if (Beschriftung(a->text()) != text(e.Text)) continue;
            if (e.Befehl == b) return a;
            if (!a->menu()) continue;
            for (const ifeld::TMenuPunktText& p : e.Unter)
                if (p.Befehl == b)
                    for (QAction* u : a->menu()->actions())
                        if (Beschriftung(u->text()) == text(p.Text)) return u;
        }
    return nullptr;
}

// Places an entry as the mouse does where none is: the left button a
// source, the right one a target, in the lowest free slot.
inline void Setzen(TFrmIntFeld& f, ifeld::TPoint p, ifeld::TMouseButton k) {
    f.Ereignis(ifeld::TMausBewegung{p.X, p.Y});
    f.Ereignis(ifeld::TMausRunter{k, p.X, p.Y});
    f.Ereignis(ifeld::TMausHoch{k, p.X, p.Y});
}

// One tick of the animation timer.
inline void Tick(TFrmIntFeld& f) {
    f.Ereignis(ifeld::TTick{});
}

inline const char* ModusName(ifeld::TModus m) {
    using enum ifeld::TModus;
    switch (m) {
    case mdQuelle:
        return "mdQuelle";
    case mdZiel:
        return "mdZiel";
    case mdLoeschen:
        return "mdLoeschen";
    case mdZiehen:
        return "mdZiehen";
    case mdLosgelassen:
        return "mdLosgelassen";
    }
    return "?";
}
