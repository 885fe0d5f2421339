#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader sees it over AT-SPI, on an Xvfb server of
# its own and a D-Bus session of its own: started once in each language
# environment of feld.py, its window, menu bar and field named in that
# language, and the field's description changed by a source placed with the
# keyboard (xdotool), and by T, which finds no sound server: the program is
# led to one where none listens.
# FeldAtSpi.sh PROGRAM
set -eu
programm=$1
hier=$(dirname "$0")
arbeit=$(mktemp -d)
trap 'kill $(cat "$arbeit"/pids 2>/dev/null) 2>/dev/null || true; rm -rf "$arbeit"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset -nolisten tcp 3>"$arbeit/display" \
    >/dev/null 2>&1 &
echo $! >>"$arbeit/pids"
i=0
while [ ! -s "$arbeit/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
DISPLAY=:$(cat "$arbeit/display")
PULSE_SERVER=unix:$arbeit/kein-tonserver
export DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb PULSE_SERVER
unset WAYLAND_DISPLAY QT_SCALE_FACTOR
# The trap ends what is left: the programs, the bus launcher, the server.
dbus-run-session -- sh -ec '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    echo $! >>"$1/pids"
    /usr/bin/python3 "$3/feld.py" "$2" "$1/pids"
' sh "$arbeit" "$programm" "$hier" </dev/null
