// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the program can show its window, found out before Qt starts: Qt
// ends a start where none of its platforms comes up with an abort, and on an
// X screen whose colours it cannot draw it runs on unseen, flooding stderr.
// Qt's list of platforms is gone through as Qt will (-platform, else
// QT_QPA_PLATFORM, else Wayland then X in a Wayland session, X elsewhere):
// Wayland needs its plugin and a compositor at the socket, X a reachable
// display with a direct-colour screen. A platform of another name is left to
// Qt.

#include <string>

class TAnzeigePruefung {
public:
    // The reason the program cannot start, as one line for stderr beginning
    // with `programm: `; empty when nothing stands in the way. argv as main
    // has it, before Qt takes its options out.
    static std::string Hindernis(const std::string& programm, int argc, char** argv);
};
