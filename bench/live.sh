#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The live animation measured like a user sees it: Xvfb at 1920x1080x24, the
# real window (live_harness, the same window library as the program, plus a
# tick counter), entries placed with real X input, then DAUER seconds of
# animation. Reports per scene the harness's and the X server's CPU time as a
# share of one core, ticks per second and the p50/p99 of the tick interval,
# each the median of RUNS runs.
#
#   bench/live.sh [build-dir]      (RUNS=5 DAUER=10 SZENEN="leer typisch voll")
#
# build-dir defaults to the release preset's build/.
#
# Scenes: leer  a bare Qt window with an idle 10 ms timer (the floor)
#         typisch  2 sources and 8 targets
#         voll     50 sources and 50 targets spread over the screen
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
RUNS=${RUNS:-5}
DAUER=${DAUER:-10}
HARNESS=$BUILD/bench/live_harness
[ -x "$HARNESS" ] || { echo "build $HARNESS first: cmake --build --preset release --target live_harness" >&2; exit 1; }
. scripts/xsitzung.sh
TMP=$XSITZUNG
xsitzung_starten 1920x1080x24
XPID=$XSITZUNG_XVFB
HPID=""
HZ=$(getconf CLK_TCK)

# utime + stime of a process in clock ticks.
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }

. bench/szenen.sh

median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

lauf() { # scene -> one line "prog% x% ticks/s p50 p99"
    modus=feld
    [ "$1" = leer ] && modus=leer
    "$HARNESS" $modus >"$TMP/out" 2>/dev/null &
    HPID=$!
    xsitzung_merken "$HPID"
    while ! grep -q '^FELD' "$TMP/out" 2>/dev/null; do sleep 0.1; done
    set -- "$1" $(awk '/^FELD/ { print $2, $3 }' "$TMP/out")
    szene "$1" | while read -r knopf x y; do
        xdotool mousemove $(($2 + x)) $(($3 + y)) click "$knopf"
    done
    xdotool mousemove 1919 1079
    sleep 1
    p0=$(cpu "$HPID"); x0=$(cpu "$XPID")
    kill -USR1 "$HPID"
    sleep "$DAUER"
    kill -USR2 "$HPID"
    p1=$(cpu "$HPID"); x1=$(cpu "$XPID")
    wait "$HPID" || true
    HPID=""
    awk -v p="$((p1 - p0))" -v x="$((x1 - x0))" -v hz="$HZ" -v d="$DAUER" '/^TICKS/ {
        printf "%.2f %.2f %s %s %s\n", 100 * p / hz / d, 100 * x / hz / d, $4, $6, $8 }' "$TMP/out"
}

printf '%-8s %10s %10s %10s %10s %9s %9s\n' scene program% xserver% summe% ticks/s p50_ms p99_ms
for s in ${SZENEN:-leer typisch voll}; do
    : >"$TMP/runs"
    i=0
    while [ "$i" -lt "$RUNS" ]; do lauf "$s" >>"$TMP/runs"; i=$((i + 1)); done
    p=$(cut -d' ' -f1 "$TMP/runs" | median); x=$(cut -d' ' -f2 "$TMP/runs" | median)
    summe=$(awk '{ print $1 + $2 }' "$TMP/runs" | median)
    t=$(cut -d' ' -f3 "$TMP/runs" | median); a=$(cut -d' ' -f4 "$TMP/runs" | median)
    b=$(cut -d' ' -f5 "$TMP/runs" | median)
    printf '%-8s %10s %10s %10s %10s %9s %9s\n' "$s" "$p" "$x" "$summe" "$t" "$a" "$b"
done
