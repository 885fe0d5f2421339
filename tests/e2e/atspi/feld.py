# SPDX-License-Identifier: GPL-3.0-or-later
# The running program as a screen reader reads it over AT-SPI, once for each
# environment below: the program is started with the caller's LANGUAGE and
# LC_* taken out and the case's variables set, and its window's title, the
# menu bar's name and every caption in it, the field's name and
# description, and the controls' names must be the language's; a source
# placed with the keyboard (xdotool) must change the description, and so
# must T, each time, with the tone found to have no sound device: the
# caller leads the program to no sound server.
# feld.py PROGRAM PIDS: run inside a D-Bus session with the AT-SPI bus and an
# X server; each program's process id is appended to the file PIDS, so that
# the caller can end it should this script be killed. Status 0 when every
# case read as expected.
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

DEUTSCH = {
    "Fenster": "Interferenzfeld",
    "Menüleiste": "Menü",
    "Menü": [
        ("Neu starten", []),
        ("andere Wellenlänge", ["Anhalten zum Ändern ", "Weiter"]),
        ("Gitter", ["EIn", "Aus"]),
        ("Info", []),
        ("Beenden", ["Aufhören"]),
    ],
    "Feld": "Interferenzfeld",
    "Beschreibung": "0 Quellen, 0 Ziele, Wellenlänge 100, läuft, Gitter an",
    "Rollbalken": "lambda",
    "Memo": "Hilfe",
    # Once Return placed a source at the keyboard's place.
    "Gesetzt": "Quelle gesetzt. 1 Quelle, 0 Ziele",
    # T, with no sound server to play to.
    "KeinTon": "kein Ton verfügbar. 1 Quelle, 0 Ziele",
}
ENGLISCH = {
    "Fenster": "Interference Field",
    "Menüleiste": "Menu",
    "Menü": [
        ("Restart", []),
        ("Change wavelength", ["Pause to change", "Continue"]),
        ("Grid", ["On", "Off"]),
        ("Help", []),
        ("Quit", ["Quit the program"]),
    ],
    "Feld": "Interference Field",
    "Beschreibung": "0 sources, 0 targets, wavelength 100, running, grid on",
    "Rollbalken": "Wavelength",
    "Memo": "Help",
    "Gesetzt": "source placed. 1 source, 0 targets",
    "KeinTon": "no sound available. 1 source, 0 targets",
}
# The environment's variables besides the caller's PATH, DISPLAY and the
# bus; the expected texts.
FAELLE = [
    ({"LANG": "en_US.UTF-8"}, ENGLISCH),
    ({"LANG": "C"}, DEUTSCH),
    # No French: the program's own German, Qt's texts too.
    ({"LANG": "fr_FR.UTF-8"}, DEUTSCH),
    # The first language of the user's list that the program speaks.
    ({"LANGUAGE": "fr:en", "LANG": "de_DE.UTF-8"}, ENGLISCH),
]


def kinder(knoten):
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield kind


def finden(knoten, rolle, tiefe=0):
    """The first node of the role, depth first."""
    if knoten is None or tiefe > 12:
        return None
    if knoten.getRoleName() == rolle:
        return knoten
    for kind in kinder(knoten):
        f = finden(kind, rolle, tiefe + 1)
        if f is not None:
            return f
    return None


def name_mit_rolle(knoten, rolle):
    for kind in kinder(knoten):
        if kind.getRoleName() == rolle:
            return kind.name
    return None


def anwendung(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in kinder(desktop):
        if app.get_process_id() == pid:
            return app
    return None


def lesen(pid):
    """What a screen reader finds of the program, in the shape of the
    expected texts; None while its window is not in the tree yet."""
    app = anwendung(pid)
    fenster = finden(app, "frame") if app is not None else None
    if fenster is None:
        return None
    feld = finden(fenster, "canvas")
    leiste = finden(fenster, "menu bar")
    if feld is None or leiste is None:
        return None
    menu = []
    for eintrag in kinder(leiste):
        unter = finden(eintrag, "popup menu")
        menu.append((eintrag.name, [p.name for p in kinder(unter)] if unter else []))
    return {
        "Fenster": fenster.name,
        "Menüleiste": leiste.name,
        "Menü": menu,
        "Feld": feld.name,
        "Beschreibung": feld.description,
        "Rollbalken": name_mit_rolle(feld, "scroll bar"),
        "Memo": name_mit_rolle(feld, "text"),
    }


def gleich(gelesen, soll, k):
    # Of the description its start: the keyboard's place, which follows,
    # depends on the screen.
    return gelesen[k].startswith(soll[k]) if k == "Beschreibung" else gelesen[k] == soll[k]


def passt(gelesen, soll):
    return gelesen is not None and all(gleich(gelesen, soll, k) for k in gelesen)


def warten(pid, bedingung, s):
    """Reads the tree until bedingung holds of what was read; the last
    reading, and whether it held."""
    ende = time.monotonic() + s
    gelesen = None
    while True:
        try:
            gelesen = lesen(pid)
        except Exception:  # a node gone while it was read: read again
            gelesen = None
        if bedingung(gelesen) or time.monotonic() > ende:
            return gelesen, bedingung(gelesen)
        time.sleep(0.2)


def fall(programm, pids, umgebung, soll, protokoll):
    env = {k: v for k, v in os.environ.items() if k != "LANGUAGE" and not k.startswith("LC_")}
    env.update(umgebung)
    with open(protokoll, "w") as log:
        p = subprocess.Popen(
            [programm], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT
        )
    with open(pids, "a") as f:
        f.write(f"{p.pid}\n")
    fehler = []
    try:
        gelesen, gut = warten(p.pid, lambda g: passt(g, soll), 15)
        if not gut:
            if gelesen is None:
                fehler.append("the program's window never showed in the accessibility tree")
            for k in gelesen or {}:
                if not gleich(gelesen, soll, k):
                    fehler.append(f"{k}: read {gelesen[k]!r}, expected {soll[k]!r}")
            return fehler
        # A source by Return; then T, which finds no sound device, each
        # time: an arrow between moves the place, and the description with it.
        for taste, ansage in [
            ("Return", soll["Gesetzt"]),
            ("t", soll["KeinTon"]),
            ("Right", None),
            ("t", soll["KeinTon"]),
        ]:
            vorher = gelesen["Beschreibung"] if gelesen else None
            subprocess.run(["xdotool", "key", taste], check=True)
            if ansage is None:
                gelesen, gut = warten(
                    p.pid, lambda g: g is not None and g["Beschreibung"] != vorher, 10
                )
            else:
                gelesen, gut = warten(
                    p.pid, lambda g: g is not None and g["Beschreibung"].startswith(ansage), 10
                )
            if not gut:
                zuletzt = gelesen["Beschreibung"] if gelesen else None
                erwartet = f"{ansage!r} at its start" if ansage else "a change"
                fehler.append(f"after {taste}: description {zuletzt!r}, expected {erwartet}")
                break
        return fehler
    finally:
        p.terminate()
        p.wait()


def main():
    programm, pids = sys.argv[1], sys.argv[2]
    fehlgeschlagen = 0
    with tempfile.TemporaryDirectory() as arbeit:
        for umgebung, soll in FAELLE:
            name = " ".join(f"{k}={v}" for k, v in umgebung.items())
            protokoll = os.path.join(arbeit, "programm.log")
            beginn = time.monotonic()
            fehler = fall(programm, pids, umgebung, soll, protokoll)
            dauer = time.monotonic() - beginn
            if not fehler:
                print(f"ok   {name} ({dauer:.1f} s)")
                continue
            fehlgeschlagen += 1
            print(f"FAIL {name} ({dauer:.1f} s)")
            for f in fehler:
                print("  " + f)
            with open(protokoll) as log:
                ausgabe = log.read().strip()
            if ausgabe:
                print("  the program's output:\n" + ausgabe)
    return 1 if fehlgeschlagen else 0


sys.exit(main())
