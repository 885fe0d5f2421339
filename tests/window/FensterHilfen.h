// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: starting the window and naming its state.

#include "window/TFrmIntFeld.h"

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
    if (!QTest::qWaitFor([&] { return form->Zustand().Initialisiert; }, 1000)) return nullptr;
    return form;
}

// A menu text as the menu shows it: without the marker of its access key,
// a lone '&', and with "&&" as the one '&' it stands for.
inline QString Beschriftung(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) text.remove(i, 1);
    return text;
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
