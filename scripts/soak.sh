#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak run: the real program under an Xvfb server of its own, 100 entries
# placed with xdotool, then animated for DAUER seconds (default 600) while a
# random user moves, drags, right-clicks and uses the menu. Reports VmHWM and
# VmRSS (with its anonymous, file and shared-memory parts) of the program at
# the start, after a warm-up minute and at the end,
# and fails when the program died or its memory grew after the warm-up.
#
#   scripts/soak.sh [DAUER] [PROGRAMM]     PROGRAMM: default the release preset's (build/)
# Needs Xvfb, xdotool and ImageMagick (scripts/install-deps.sh). Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."

DAUER=${1:-600}
PROGRAMM=${2:-}
if [ -z "$PROGRAMM" ]; then
    PROGRAMM=build/src/window/interferenzfeld
fi
[ -x "${PROGRAMM:-}" ] || { echo "soak: no program built (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }
ZUFALL=${SOAK_SEED:-$$}
RANDOM=$ZUFALL
. scripts/xsitzung.sh
ARBEIT=$XSITZUNG
xsitzung_starten 1920x1080x24
xsitzung_openbox

"$PROGRAMM" >"$ARBEIT/programm.log" 2>&1 &
APP_PID=$!
xsitzung_merken "$APP_PID"
sleep 2 # maximized, activated, initialised
xsitzung_feld "$APP_PID"
FENSTER=$XSITZUNG_FENSTER
MENU_Y=$(((Y + FELD_Y) / 2))
echo "soak: $PROGRAMM (pid $APP_PID) on $DISPLAY, field at $FELD_X,$FELD_Y size ${FELD_B}x$FELD_H, seed $ZUFALL"

speicher() { grep -E '^(VmHWM|VmRSS|RssAnon|RssFile|RssShmem)' "/proc/$APP_PID/status" | tr -s ' \t' ' ' | tr '\n' ' '; }
kb() { grep "^$1" "/proc/$APP_PID/status" | tr -s ' \t' ' ' | cut -d' ' -f2; }
lebt() { kill -0 "$APP_PID" 2>/dev/null; }

# The full-table message carries the program's name too: answer it.
meldung_schliessen() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Interferenzfeld$' 2>/dev/null); do
        [ "$w" = "$FENSTER" ] || xdotool key --window "$w" Return 2>/dev/null || true
    done
}

klick() { # button x y (field pixels)
    xdotool mousemove $((FELD_X + $2 + 1)) $((FELD_Y + $3)) mousemove $((FELD_X + $2)) $((FELD_Y + $3)) click "$1"
}

# 100 entries in a 10 x 10 grid, sources and targets alternating.
ORTE=()
for i in $(seq 0 99); do
    x=$((60 + (i % 10) * (FELD_B - 120) / 9))
    y=$((60 + (i / 10) * (FELD_H - 120) / 9))
    klick $((i % 2 ? 3 : 1)) "$x" "$y"
    ORTE+=("$x $y")
done
sleep 1
meldung_schliessen
echo "soak: start (100 entries placed): $(speicher)"
HWM_START=$(kb VmHWM)
RSS_START=$(kb VmRSS)

ort_zufaellig() { echo $((RANDOM % FELD_B)) $((RANDOM % FELD_H)); }

schritt() {
    local r=$((RANDOM % 100)) k x y nx ny
    if [ $r -lt 40 ]; then # wander, also off the window
        x=$((FELD_X - 50 + RANDOM % (FELD_B + 100)))
        y=$((FELD_Y - 50 + RANDOM % (FELD_H + 100)))
        xdotool mousemove $((x < 0 ? 0 : x)) $((y < 0 ? 0 : y))
    elif [ $r -lt 65 ]; then # drag an entry somewhere
        k=$((RANDOM % ${#ORTE[@]}))
        read -r x y <<<"${ORTE[$k]}"
        read -r nx ny <<<"$(ort_zufaellig)"
        xdotool mousemove $((FELD_X + x + 1)) $((FELD_Y + y)) mousemove $((FELD_X + x)) $((FELD_Y + y)) \
            mousedown 1 mousemove $((FELD_X + (x + nx) / 2)) $((FELD_Y + (y + ny) / 2)) \
            mousemove $((FELD_X + nx)) $((FELD_Y + ny)) mouseup 1
        ORTE[$k]="$nx $ny"
    elif [ $r -lt 75 ]; then # delete an entry with the right button
        k=$((RANDOM % ${#ORTE[@]}))
        read -r x y <<<"${ORTE[$k]}"
        klick 3 "$x" "$y"
    elif [ $r -lt 90 ]; then # place a source or target on open ground
        read -r x y <<<"$(ort_zufaellig)"
        klick $((RANDOM % 2 ? 1 : 3)) "$x" "$y"
        ORTE[$((RANDOM % ${#ORTE[@]}))]="$x $y"
        sleep 0.05
        meldung_schliessen
    elif [ $r -lt 93 ]; then # middle button
        read -r x y <<<"$(ort_zufaellig)"
        klick 2 "$x" "$y"
    else # the menu by position: the left part of the bar ("Neu starten",
        # "andere Wellenlänge", "Gitter"), then a spot in the opened menu;
        # "Beenden" at the right end is never reached.
        x=$((X + 5 + RANDOM % 260))
        xdotool mousemove "$x" "$MENU_Y" click 1
        sleep 0.1
        xdotool mousemove $((x + RANDOM % 40)) $((MENU_Y + 12 + RANDOM % 40)) click 1
        sleep 0.1
        xdotool key Escape
    fi
}

ENDE=$((SECONDS + DAUER))
WARM=$((SECONDS + 60))
HWM_WARM="" RSS_WARM=""
while [ $SECONDS -lt $ENDE ] && lebt; do
    schritt || true # a window gone between search and use
    if [ -z "$HWM_WARM" ] && [ $SECONDS -ge $WARM ]; then
        HWM_WARM=$(kb VmHWM)
        RSS_WARM=$(kb VmRSS)
        echo "soak: after the warm-up minute: $(speicher)"
    fi
done
if lebt; then
    echo "soak: end after ${DAUER} s: $(speicher)"
    HWM_ENDE=$(kb VmHWM)
    RSS_ENDE=$(kb VmRSS)
else
    echo "soak: the program died; its output:" >&2
    cat "$ARBEIT/programm.log" >&2
    exit 1
fi
: "${HWM_WARM:=$HWM_START}" "${RSS_WARM:=$RSS_START}"
echo "soak: VmHWM ${HWM_START} -> ${HWM_WARM} -> ${HWM_ENDE} kB, VmRSS ${RSS_START} -> ${RSS_WARM} -> ${RSS_ENDE} kB (start, warm, end)"
# Allow the allocator 512 kB of slack after the warm-up: a run that keeps
# even one small object per message box grows by well over 1 MB.
if [ $((HWM_ENDE - HWM_WARM)) -gt 512 ] || [ $((RSS_ENDE - RSS_WARM)) -gt 512 ]; then
    echo "soak: memory grew" >&2
    exit 1
fi
