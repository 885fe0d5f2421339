#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's CPU share beside the desktop program's, in the same run: the
# page (build-web/src/web/interferenzfeld.html) in a headless browser on
# 1920 x 1080 device pixels, entries placed with real mouse input, DAUER
# seconds of animation; the browser's processes from /proc (bench/web-cpu.mjs
# says which count for the page in each engine). Then the desktop figures of
# the same scenes from bench/live.sh (the real window under Xvfb, program and
# X server, at ratio 1). Prints per scene the medians of RUNS runs and the
# ratio page / desktop (the page's processes over program + X server).
#
#   bench/web-cpu.sh [build-dir]
#     RUNS=3 DAUER=10 SZENEN="typisch voll"
#     VERHAELTNIS=1   the browser's device pixel ratio (a real scale factor):
#                     at 2 the viewport is 960 x 540 CSS pixels, the same
#                     device pixels, and the scene's field pixels are halved
#     BROWSER=chromium, firefox or webkit (WebKitGTK's MiniBrowser on an
#                     Xvfb of its own; its X server counts for the page)
#
# Needs the page (scripts/build-web.sh), the desktop build's live_harness
# (build-bench, or the given build dir) and the page tests' node_modules
# (scripts/install-deps.sh).
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
RUNS=${RUNS:-3}
DAUER=${DAUER:-10}
SZENEN=${SZENEN:-typisch voll}
VERHAELTNIS=${VERHAELTNIS:-1}
SEITE=${SEITE:-build-web/src/web/interferenzfeld.html}
[ -f "$SEITE" ] || { echo "build the page first: scripts/build-web.sh" >&2; exit 1; }
[ "$(getconf CLK_TCK)" = 100 ] || { echo "web-cpu.mjs assumes 100 clock ticks a second" >&2; exit 1; }
export SEITE
. bench/szenen.sh
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
spalte() { cut -d' ' -f"$1" "$2" | median; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT INT TERM

echo "${BROWSER:-chromium}, ratio $VERHAELTNIS:"
printf '%-8s %9s %7s %9s %7s %8s %8s %8s\n' scene renderer% gpu% browser% x% seite% ticks/s frames/s
for s in $SZENEN; do
    : >"$TMP/$s"
    i=0
    while [ "$i" -lt "$RUNS" ]; do
        szene "$s" | node bench/web-cpu.mjs "$DAUER" --verhaeltnis "$VERHAELTNIS" >>"$TMP/$s"
        i=$((i + 1))
    done
    summe=$(spalte 5 "$TMP/$s")
    printf '%-8s %9s %7s %9s %7s %8s %8s %8s\n' "$s" "$(spalte 1 "$TMP/$s")" "$(spalte 2 "$TMP/$s")" \
        "$(spalte 3 "$TMP/$s")" "$(spalte 4 "$TMP/$s")" "$summe" "$(spalte 6 "$TMP/$s")" \
        "$(spalte 7 "$TMP/$s")"
    echo "$s $summe" >>"$TMP/seite"
done

echo "desktop (bench/live.sh $BUILD, ratio 1):"
RUNS=$RUNS DAUER=$DAUER SZENEN=$SZENEN bench/live.sh "$BUILD" | tee "$TMP/desktop"
echo "ratio page / desktop (program + X server):"
awk 'NR == FNR { seite[$1] = $2; next }
     ($1 in seite) && $4 > 0 { printf "%-8s %6.2f\n", $1, seite[$1] / $4 }' "$TMP/seite" "$TMP/desktop"
