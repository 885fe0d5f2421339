// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's language: the first of the user's interface languages
// (Qt's, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in order) that the
// program speaks, else German; and Qt's own texts (the standard buttons,
// the memo's context menu) in the same language, from Qt's translations.

#include "sitzung/TSprache.h"

#include <QCoreApplication>
#include <QStringList>

// The language the list chooses, Qt's uiLanguages() as they come.
ifeld::TSprache SpracheAus(const QStringList& sprachen);

// The system's language for the program: Qt's translator for it installed
// into app, which owns it.
ifeld::TSprache SpracheEinrichten(QCoreApplication& app);
