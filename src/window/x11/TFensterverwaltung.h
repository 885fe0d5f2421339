// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether something outside the program places and sizes its windows: a
// Wayland compositor always does; on X a window manager does when one runs.
// Where one does, the maximized state is its to give, and a geometry set by
// the program would contradict it (a Wayland compositor ends the connection
// over it, an X window manager takes it as leaving the maximized state).

class TFensterverwaltung {
public:
    // For the running QGuiApplication: true on Wayland, on X when a window
    // manager announces itself on the root window (_NET_SUPPORTING_WM_CHECK);
    // false on other platforms (offscreen, minimal), which maximize nothing.
    static bool Vorhanden();
};
