#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's CPU share beside the desktop program's, in the same run: the
# page (build-web/src/web/interferenzfeld.html) in headless Chromium at
# 1920 x 1080, entries placed with real mouse input, DAUER seconds of
# animation; Chromium's renderer and GPU processes from /proc. Then the
# desktop figures of the same scenes from bench/live.sh (the real window
# under Xvfb, program and X server). Prints per scene the medians of RUNS
# runs and the ratio page / desktop (renderer + GPU over program + X server).
#
#   bench/web-cpu.sh [build-dir]   (RUNS=3 DAUER=10 SZENEN="typisch voll")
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
SEITE=${SEITE:-build-web/src/web/interferenzfeld.html}
[ -f "$SEITE" ] || { echo "build the page first: scripts/build-web.sh" >&2; exit 1; }
[ "$(getconf CLK_TCK)" = 100 ] || { echo "web-cpu.mjs assumes 100 clock ticks a second" >&2; exit 1; }
export SEITE
. bench/szenen.sh
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT INT TERM

printf '%-8s %10s %8s %10s %10s %8s\n' scene renderer% gpu% summe% browser% ticks/s
for s in $SZENEN; do
    : >"$TMP/$s"
    i=0
    while [ "$i" -lt "$RUNS" ]; do
        szene "$s" | node bench/web-cpu.mjs "$DAUER" >>"$TMP/$s"
        i=$((i + 1))
    done
    r=$(cut -d' ' -f1 "$TMP/$s" | median); g=$(cut -d' ' -f2 "$TMP/$s" | median)
    summe=$(awk '{ print $1 + $2 }' "$TMP/$s" | median)
    b=$(cut -d' ' -f3 "$TMP/$s" | median); t=$(cut -d' ' -f4 "$TMP/$s" | median)
    printf '%-8s %10s %8s %10s %10s %8s\n' "$s" "$r" "$g" "$summe" "$b" "$t"
    echo "$s $summe" >>"$TMP/seite"
done

echo "desktop (bench/live.sh $BUILD):"
RUNS=$RUNS DAUER=$DAUER SZENEN=$SZENEN bench/live.sh "$BUILD" | tee "$TMP/desktop"
echo "ratio page (renderer + GPU) / desktop (program + X server):"
awk 'NR == FNR { seite[$1] = $2; next }
     ($1 in seite) && $4 > 0 { printf "%-8s %6.2f\n", $1, seite[$1] / $4 }' "$TMP/seite" "$TMP/desktop"
