// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Sprache.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <vector>

using ifeld::TSprache;

// Chooses the program's language from a list of wishes, kept in order, and fits Qt's own texts to
// it: SpracheEinrichten feeds the system's list to SpracheAus, then loads the catalogue for the
// result.
TSprache SpracheAus(const QStringList& sprachen) {
    std::vector<std::string> wuensche;
    for (const QString& s : sprachen)
        wuensche.push_back(s.toStdString());
    return TSprache::Waehlen(wuensche);
}

TSprache SpracheEinrichten(QCoreApplication& app) {
    const TSprache sprache = SpracheAus(QLocale::system().uiLanguages());
    // Qt's catalogues are named by locale: qtbase_de, qtbase_pt_BR.
    const QString code = QString::fromStdString(sprache.Code()).replace(u'-', u'_');
    auto* qt = new QTranslator(&app);
    // With no catalogue for the language, Qt keeps its built-in texts and the program's language
    // still stands.
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return sprache;
}
