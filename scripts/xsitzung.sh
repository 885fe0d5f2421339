# SPDX-License-Identifier: GPL-3.0-or-later
# A private X session for the scripts, sourced by them (POSIX sh):
#
#   . scripts/xsitzung.sh
#   xsitzung_starten 1920x1080x24     # Xvfb on a free display; exports DISPLAY
#   xsitzung_openbox                  # a window manager, where a case needs one
#   xsitzung_merken PID               # a process to end with the session
#   xsitzung_feld PROGRAMM_PID        # FELD_X FELD_Y FELD_B FELD_H: the field on the screen
#
# The session ends (its processes killed, its folder removed) when the
# sourcing script exits. XSITZUNG is its temporary folder.

XSITZUNG=$(mktemp -d)
XSITZUNG_PIDS=""

xsitzung_aufraeumen() {
    for pid in $XSITZUNG_PIDS; do kill "$pid" 2>/dev/null || true; done
    for pid in $XSITZUNG_PIDS; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$XSITZUNG"
}
trap xsitzung_aufraeumen EXIT
trap 'exit 130' INT TERM

xsitzung_merken() { XSITZUNG_PIDS="$1 $XSITZUNG_PIDS"; }

# Polls a command for up to ten seconds.
xsitzung_warten() {
    _i=0
    until "$@"; do
        _i=$((_i + 1))
        [ "$_i" -lt 200 ] || { echo "timed out: $*" >&2; exit 1; }
        sleep 0.05
    done
}

xsitzung_starten() {
    Xvfb -displayfd 3 -screen 0 "${1:-1920x1080x24}" -noreset -nolisten tcp \
        3>"$XSITZUNG/display" 2>"$XSITZUNG/xvfb.log" &
    XSITZUNG_XVFB=$!
    xsitzung_merken "$XSITZUNG_XVFB"
    xsitzung_warten test -s "$XSITZUNG/display"
    DISPLAY=":$(head -n 1 "$XSITZUNG/display")"
    export DISPLAY
}

xsitzung_openbox() {
    command -v openbox >/dev/null || return 0
    openbox >/dev/null 2>&1 &
    xsitzung_merken $!
    sleep 1
}

# The program's window, found by its process and title.
xsitzung_fenster() {
    XSITZUNG_FENSTER=$(xdotool search --onlyvisible --pid "$1" --name '^Interferenzfeld$' 2>/dev/null | head -n 1)
    [ -n "$XSITZUNG_FENSTER" ]
}

# The field lies under the menu bar of the window's client area; its first
# silver grid row is field row 25 (Lambda 100 after the start).
xsitzung_feld() {
    xsitzung_warten xsitzung_fenster "$1"
    eval "$(xdotool getwindowgeometry --shell "$XSITZUNG_FENSTER")" # X Y WIDTH HEIGHT
    _gitter() {
        _zeile=$(xwd -root -silent | convert xwd:- -crop "1x200+$((X + 60))+$Y" +repage txt:- |
            grep -m 1 '#C0C0C0' | cut -d, -f2 | cut -d: -f1)
        [ -n "$_zeile" ]
    }
    xsitzung_warten _gitter
    FELD_X=$X
    FELD_Y=$((Y + _zeile - 25))
    FELD_B=$WIDTH
    FELD_H=$((Y + HEIGHT - FELD_Y))
}
