#pragma once
// The window as the window tests start it: 800 x 600, shown, exposed and
// initialised as at its first activation.

#include "window/TFrmIntFeld.h"

#include <QtTest>

#include <memory>

// Null when the window was not exposed or not initialised within a second.
inline std::unique_ptr<TFrmIntFeld> GezeigtesFenster() {
    auto form = std::make_unique<TFrmIntFeld>();
    form->setGeometry(0, 0, 800, 600);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    if (!QTest::qWaitFor([&] { return form->Initialisiert(); }, 1000)) return nullptr;
    return form;
}
