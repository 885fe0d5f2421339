#include "window/TFrmIntFeld.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    TFrmIntFeld FrmIntFeld;
    FrmIntFeld.showMaximized();
    return Application.exec();
}
