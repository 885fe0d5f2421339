#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program under a private Xvfb with two sources and a row of
# targets between constructive and destructive interference, and writes the
# top left part of the screen to docs/screenshot.png. Builds with the release
# preset (build/).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target interferenzfeld >/dev/null

. scripts/xsitzung.sh
xsitzung_starten 1920x1080x24
export QT_QPA_PLATFORM=xcb
build/src/window/interferenzfeld 2>/dev/null &
programm=$!
xsitzung_merken $programm
warten() { xsitzung_warten "$@"; }
# Without a window manager the program fills the screen itself, soon after it shows.
bildschirmfuellend() {
    xdotool search --onlyvisible --name '^Interferenzfeld$' getwindowgeometry 2>/dev/null | grep -q 'Geometry: 1920x1080'
}
warten bildschirmfuellend
xsitzung_feld $programm
oben=$FELD_Y

# The colour of screen pixel ($1, $2) as #RRGGBB.
farbe() { xwd -root -silent | convert xwd:- -crop "1x1+$1+$2" txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

klick() { xdotool mousemove "$1" $(($2 + oben)) mousedown "$3" mouseup "$3"; }
# Two sources two wavelengths apart; targets on a line below them.
klick 500 130 1
klick 700 130 1
x=250
while [ "$x" -le 950 ]; do
    klick "$x" 300 3
    x=$((x + 50))
done
xdotool mousemove 1900 1000
gruen() { [ "$(farbe 950 $((300 + oben)))" = "#008000" ]; }
warten gruen
sleep 0.5 # a few phase steps: the phasors off their start angle

mkdir -p docs
xwd -root -silent | convert xwd:- -crop "1100x$((400 + oben))+0+0" +repage docs/screenshot.png
echo "docs/screenshot.png"
