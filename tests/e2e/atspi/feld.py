# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program's accessibility tree over AT-SPI: finds the
# field, a canvas named "Interferenzfeld", and prints its description; with "warten TEXT", waits
# (up to 20 s) until the description contains TEXT. Status 0 when found.
import sys
import time

import pyatspi


def feld(wurzel, tiefe=0):
    if wurzel is None or tiefe > 12:
        return None
    try:
        if wurzel.name == "Interferenzfeld" and wurzel.getRoleName() == "canvas":
            return wurzel
        for i in range(wurzel.childCount):
            f = feld(wurzel.getChildAtIndex(i), tiefe + 1)
            if f is not None:
                return f
    except Exception:
        return None
    return None


def suchen():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "interferenzfeld":
            return feld(app)
    return None


def main():
    soll = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "warten" else ""
    ende = time.monotonic() + 20
    beschreibung = ""
    while time.monotonic() < ende:
        f = suchen()
        if f is not None:
            beschreibung = f.description
            if soll in beschreibung:
                print(f.getRoleName() + ": " + beschreibung)
                return 0
        time.sleep(0.2)
    print("not found; last description: " + beschreibung)
    return 1


sys.exit(main())
