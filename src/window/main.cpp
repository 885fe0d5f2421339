// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TAnzeigePruefung.h"
#include "window/TFrmIntFeld.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string name = argc > 0 && argv[0] ? argv[0] : "interferenzfeld";
    const std::string hindernis =
        TAnzeigePruefung::Hindernis(name.substr(name.find_last_of('/') + 1), argc, argv);
    if (!hindernis.empty()) {
        std::fprintf(stderr, "%s\n", hindernis.c_str());
        return 1;
    }
    QApplication Application(argc, argv);
    TFrmIntFeld FrmIntFeld;
    FrmIntFeld.showMaximized();
    return Application.exec();
}
