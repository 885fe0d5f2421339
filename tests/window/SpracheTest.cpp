// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's language from the environment the program starts in, as
// main() sets it up: the window's texts in the language SpracheEinrichten
// chooses, and Qt's own texts too, such as the memo's context menu, which
// Qt builds from its translations.

#include "window/Sprache.h"
#include "FensterHilfen.h"

#include <QMenu>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The variables Qt reads for the user's languages, each set or unset.
struct Umgebung {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
};

void Setzen(const char* name, const char* wert) {
    if (wert)
        qputenv(name, wert);
    else
        qunsetenv(name);
}

// The memo's context menu, with the key bindings of the platform the window
// tests run on.
const QStringList Deutsch{
    QStringLiteral("&Rückgängig\tStrg+Z"),    QStringLiteral("Wieder&herstellen\tStrg+Y"),
    QStringLiteral("&Ausschneiden\tStrg+X"),  QStringLiteral("&Kopieren\tStrg+C"),
    QStringLiteral("Einf&ügen\tStrg+V"),      QStringLiteral("Löschen"),
    QStringLiteral("Alles auswählen\tStrg+A")};
const QStringList Englisch{QStringLiteral("&Undo\tCtrl+Z"),     QStringLiteral("&Redo\tCtrl+Y"),
                           QStringLiteral("Cu&t\tCtrl+X"),      QStringLiteral("&Copy\tCtrl+C"),
                           QStringLiteral("&Paste\tCtrl+V"),    QStringLiteral("Delete"),
                           QStringLiteral("Select All\tCtrl+A")};

} // namespace

Q_DECLARE_METATYPE(Umgebung)

class SpracheTest : public QObject {
    Q_OBJECT

private slots:
    // Qt reads the variables at every query of the system's languages, so
    // each row sets them before the set-up runs, as a start in that
    // environment would.
    void qtsTextsFollowTheLanguage_data() {
        QTest::addColumn<Umgebung>("umgebung");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("kontextmenu");
        QTest::newRow("LANG=C") << Umgebung{nullptr, nullptr, nullptr, "C"} << "de"
                                << "Interferenzfeld" << Deutsch;
        QTest::newRow("LANG=en_US.UTF-8")
            << Umgebung{nullptr, nullptr, nullptr, "en_US.UTF-8"} << "en"
            << "Interference Field" << Englisch;
        // Qt has French, the program not: both German.
        QTest::newRow("LANG=fr_FR.UTF-8")
            << Umgebung{nullptr, nullptr, nullptr, "fr_FR.UTF-8"} << "de"
            << "Interferenzfeld" << Deutsch;
        // The messages' category before LANG.
        QTest::newRow("LC_MESSAGES=en_US.UTF-8 LANG=C")
            << Umgebung{nullptr, nullptr, "en_US.UTF-8", "C"} << "en"
            << "Interference Field" << Englisch;
        // The first of the list the program speaks, for Qt's texts too.
        QTest::newRow("LANGUAGE=fr:en LANG=de_DE.UTF-8")
            << Umgebung{"fr:en", nullptr, nullptr, "de_DE.UTF-8"} << "en"
            << "Interference Field" << Englisch;
    }
    void qtsTextsFollowTheLanguage() {
        QFETCH(Umgebung, umgebung);
        QFETCH(QString, code);
        QFETCH(QString, titel);
        QFETCH(QStringList, kontextmenu);
        Setzen("LANGUAGE", umgebung.language);
        Setzen("LC_ALL", umgebung.lcAll);
        Setzen("LC_MESSAGES", umgebung.lcMessages);
        Setzen("LANG", umgebung.lang);

        const ifeld::TSprache sprache = SpracheEinrichten(*QCoreApplication::instance());
        QCOMPARE(QString::fromStdString(sprache.Code()), code);
        TFrmIntFeld form(nullptr, {}, sprache);
        QCOMPARE(form.windowTitle(), titel);
        QPlainTextEdit* memo = MemoVon(form);
        QVERIFY(memo);
        const std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
        QStringList texte;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator()) texte << a->text();
        QCOMPARE(texte, kontextmenu);
    }

    // Each row's set-up on its own: the translator it installed goes.
    void cleanup() {
        for (QTranslator* t :
             QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

QTEST_MAIN(SpracheTest)
#include "SpracheTest.moc"
