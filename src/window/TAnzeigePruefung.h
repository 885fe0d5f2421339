// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the program can show its window, found out before Qt starts: Qt
// ends a start on an X display it cannot reach with an abort, and on a screen
// whose colours it cannot draw it runs on unseen, flooding stderr. Decided
// only where Qt would surely use X (the xcb platform alone: named by
// -platform or QT_QPA_PLATFORM, or Qt's default outside a Wayland session);
// any other platform is left to Qt.

#include <string>

class TAnzeigePruefung {
public:
    // The reason the program cannot start, as one line for stderr beginning
    // with `programm: `; empty when nothing stands in the way. argv as main
    // has it, before Qt takes its options out.
    static std::string Hindernis(const std::string& programm, int argc, char** argv);
};
