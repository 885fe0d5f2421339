#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The page against its floor (bench/boden.html: a canvas of the field's size
# on which every frame puts 20 small squares, and nothing else), in one run
# of alternating rounds: each round runs the floor, the typical scene and the
# full scene (bench/szenen.sh) at each device pixel ratio, DAUER seconds each
# (bench/web-cpu.mjs). Prints per ratio the medians of RUNS rounds (the CPU
# shares of the page's processes, its ticks and frames per second) and each
# scene's ratio to its floor: the ratio of the medians, and the least and
# greatest ratio within one round. Where the floor itself falls below 60
# frames a second, the shares are those of a saturated machine, and the
# script says so (WebKitGTK on Xvfb composites through Mesa's software
# renderer, which fills both cores of the build machine).
#
# Then, in Chromium, the full scene on a slow machine: its renderer slowed
# 4 and 6 times (DevTools' CPU throttling), medians of RUNS rounds of the
# frames and ticks per second the page counts (a tick every 10 ms: 100 a
# second when the page keeps up).
#
#   bench/web-boden.sh      (RUNS=3 DAUER=10 VERHAELTNISSE="1 2" DROSSELN="4 6"
#                            BROWSER=chromium)
#
# Needs the page (scripts/build-web.sh, or SEITE naming it) and the page
# tests' node_modules (scripts/install-deps.sh).
set -eu
cd "$(dirname "$0")/.."
RUNS=${RUNS:-3}
DAUER=${DAUER:-10}
VERHAELTNISSE=${VERHAELTNISSE:-1 2}
DROSSELN=${DROSSELN:-4 6}
BROWSER=${BROWSER:-chromium}
if [ -z "${SEITE:-}" ]; then
    for SEITE in build/web/src/web/interferenzfeld.html build-web/src/web/interferenzfeld.html; do
        [ -f "$SEITE" ] && break
    done
fi
[ -f "$SEITE" ] || { echo "build the page first: scripts/build-web.sh" >&2; exit 1; }
[ "$(getconf CLK_TCK)" = 100 ] || { echo "web-cpu.mjs assumes 100 clock ticks a second" >&2; exit 1; }
export SEITE BROWSER
. bench/szenen.sh
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
spalte() { cut -d' ' -f"$1" "$2" | median; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT INT TERM

# One run: page (boden, typisch, voll), ratio, throttling; appends its line.
lauf() {
    if [ "$1" = boden ]; then
        node bench/web-cpu.mjs "$DAUER" --boden --verhaeltnis "$2" </dev/null
    else
        szene "$1" | node bench/web-cpu.mjs "$DAUER" --verhaeltnis "$2" --drossel "$3"
    fi >>"$TMP/$1.$2.$3"
}

i=0
while [ "$i" -lt "$RUNS" ]; do
    for r in $VERHAELTNISSE; do
        for s in boden typisch voll; do lauf "$s" "$r" 1; done
    done
    i=$((i + 1))
done

echo "$BROWSER: the page's processes (web-cpu.mjs), medians of $RUNS rounds of ${DAUER} s"
for r in $VERHAELTNISSE; do
    echo "ratio $r, field $(cut -d' ' -f8 "$TMP/voll.$r.1" | head -n 1) device pixels:"
    printf '%-8s %9s %7s %9s %7s %8s %8s %8s %16s\n' page renderer% gpu% browser% x% seite% \
        ticks/s frames/s "/ floor (rounds)"
    for s in boden typisch voll; do
        f=$TMP/$s.$r.1
        verhaeltnis=-
        if [ "$s" != boden ]; then
            # Line n of each file is round n.
            verhaeltnis=$(paste -d' ' "$f" "$TMP/boden.$r.1" | awk '
                { q = $5 / $13; if (NR == 1 || q < a) a = q; if (NR == 1 || q > b) b = q }
                END { printf "(%.2f-%.2f)", a, b }')
            verhaeltnis="$(echo "$(spalte 5 "$f") $(spalte 5 "$TMP/boden.$r.1")" |
                awk '{ printf "%.2f", $1 / $2 }') $verhaeltnis"
        fi
        printf '%-8s %9s %7s %9s %7s %8s %8s %8s %16s\n' "$s" "$(spalte 1 "$f")" "$(spalte 2 "$f")" \
            "$(spalte 3 "$f")" "$(spalte 4 "$f")" "$(spalte 5 "$f")" "$(spalte 6 "$f")" \
            "$(spalte 7 "$f")" "$verhaeltnis"
    done
    spalte 7 "$TMP/boden.$r.1" | awk '$1 < 55 {
        print "(the floor does not keep 60 frames a second: these are the shares of a saturated"
        print " machine, not what the pages cost)" }'
done

[ "$BROWSER" = chromium ] || { echo "(CPU throttling needs Chromium)"; exit 0; }
i=0
while [ "$i" -lt "$RUNS" ]; do
    for r in $VERHAELTNISSE; do
        for d in $DROSSELN; do lauf voll "$r" "$d"; done
    done
    i=$((i + 1))
done
# The CPU shares of a slowed renderer say nothing: the throttle keeps the
# renderer's thread busy while it holds it back.
echo "the full scene, renderer slowed down (medians of $RUNS rounds):"
printf '%-6s %-9s %8s %8s\n' ratio slowdown ticks/s frames/s
for r in $VERHAELTNISSE; do
    for d in 1 $DROSSELN; do
        f=$TMP/voll.$r.$d
        printf '%-6s %-9s %8s %8s\n' "$r" "${d}x" "$(spalte 6 "$f")" "$(spalte 7 "$f")"
    done
done
