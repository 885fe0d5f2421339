// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Sprache.h"
#include "window/TAnzeigePruefung.h"
#include "window/TFrmIntFeld.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// While Qt starts its platform: a failure it ends with an abort (what the
// check before could not foresee, such as a compositor that refuses us)
// becomes the program's one line and status 1.
void StartMeldung(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (art != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, ort, text)));
        return;
    }
    std::fprintf(stderr, "%s: keine Anzeige: keine Plattform von Qt ließ sich starten\n",
                 program_invocation_short_name);
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    const std::string name = argc > 0 && argv[0] ? argv[0] : "interferenzfeld";
    const std::string hindernis =
        TAnzeigePruefung::Hindernis(name.substr(name.find_last_of('/') + 1), argc, argv);
    if (!hindernis.empty()) {
        std::fprintf(stderr, "%s\n", hindernis.c_str());
        return 1;
    }
    const QtMessageHandler vorher = qInstallMessageHandler(StartMeldung);
    QApplication Application(argc, argv);
    qInstallMessageHandler(vorher);
    TFrmIntFeld FrmIntFeld(nullptr, {}, SpracheEinrichten(Application));
    // --ton: the tone is on from the start, as after the key T.
    if (QCoreApplication::arguments().contains(QStringLiteral("--ton")))
        FrmIntFeld.Ereignis(ifeld::TTonAn{});
    FrmIntFeld.showMaximized();
    return Application.exec();
}
