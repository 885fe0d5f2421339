#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The live animation measured like a user sees it: Xvfb at 1920x1080x24, the
# real window (live_harness, the same window library as the program, plus a
# tick counter), entries placed with real X input, then DAUER seconds of
# animation. Reports per scene the program's and the X server's CPU time as a
# share of one core, ticks per second, the p50/p99 of the tick interval and
# the program's own work per tick, each the median of RUNS rounds; each round
# runs every scene once, so that the scenes alternate. Then the typical
# scene's cost (program + X server) as a ratio to the floor's and the full
# scene's as a ratio to the naive program's: the ratio of the medians, and
# the least and greatest ratio within one round.
#
#   bench/live.sh [build-dir]      (RUNS=5 DAUER=10 SZENEN="leer boden typisch naiv voll")
#
# build-dir defaults to the release preset's build/; by default boden and
# naiv run where their programs are built.
#
# Scenes: leer     a bare Qt window with an idle 10 ms timer
#         boden    the floor: boden_x11, a plain XCB client that puts 430
#                  changed pixels in 20 small rectangles through MIT-SHM
#                  every 10 ms, and nothing else
#         leser    boden_x11 leser: the floor with a second thread that reads
#                  the server's answers, as Qt's connection does (not run
#                  unless named)
#         typisch  2 sources and 8 targets
#         naiv     naives_feld, a Qt window that paints the whole picture
#                  with QPainter every tick, with the entries of voll
#         voll     50 sources and 50 targets spread over the screen
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
RUNS=${RUNS:-5}
DAUER=${DAUER:-10}
HARNESS=$BUILD/bench/live_harness
brauchen() {
    [ -x "$BUILD/bench/$1" ] ||
        { echo "build $BUILD/bench/$1 first: cmake --build --preset release --target $1" >&2; exit 1; }
}
brauchen live_harness
# scene, program: the scene if its program is built.
wenn_gebaut() {
    if [ -x "$BUILD/bench/$2" ]; then echo "$1"; else echo "(no $1: $BUILD/bench/$2 is not built)" >&2; fi
}
# By default the floor and the naive program where they are built.
SZENEN=${SZENEN:-leer $(wenn_gebaut boden boden_x11) typisch $(wenn_gebaut naiv naives_feld) voll}
case " $SZENEN " in *" boden "* | *" leser "*) brauchen boden_x11 ;; esac
case " $SZENEN " in *" naiv "*) brauchen naives_feld ;; esac
. scripts/xsitzung.sh
TMP=$XSITZUNG
xsitzung_starten 1920x1080x24
XPID=$XSITZUNG_XVFB
HPID=""

# The CPU time of a process, all its threads, in microseconds: the first
# figure of schedstat is a thread's time on a CPU in nanoseconds (the clock
# ticks of /proc/PID/stat, 10 ms, are too coarse for the floor's 1 %). The
# programs measured start no threads while they run.
cpu() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s / 1000 }'; }
# The time in microseconds.
jetzt() { date +%s%6N; }

. bench/szenen.sh

median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

lauf() { # scene -> one line "prog% x% ticks/s p50 p99 arbeit_us"
    eintraege=$1
    [ "$1" = naiv ] && eintraege=voll
    case $1 in
    leer) "$HARNESS" leer ;;
    boden) "$BUILD/bench/boden_x11" ;;
    leser) "$BUILD/bench/boden_x11" leser ;;
    naiv) "$BUILD/bench/naives_feld" ;;
    *) "$HARNESS" feld ;;
    esac >"$TMP/out" 2>/dev/null &
    HPID=$!
    xsitzung_merken "$HPID"
    while ! grep -q '^FELD' "$TMP/out" 2>/dev/null; do sleep 0.1; done
    set -- "$eintraege" $(awk '/^FELD/ { print $2, $3 }' "$TMP/out")
    szene "$1" | while read -r knopf x y; do
        xdotool mousemove $(($2 + x)) $(($3 + y)) click "$knopf"
    done
    xdotool mousemove 1919 1079
    sleep 1
    p0=$(cpu "$HPID"); x0=$(cpu "$XPID"); t0=$(jetzt)
    kill -USR1 "$HPID"
    sleep "$DAUER"
    # Read before the end is asked for: the floor ends within a tick.
    p1=$(cpu "$HPID"); x1=$(cpu "$XPID"); t1=$(jetzt)
    kill -USR2 "$HPID"
    wait "$HPID" || true
    HPID=""
    awk -v p="$((p1 - p0))" -v x="$((x1 - x0))" -v d="$((t1 - t0))" '/^TICKS/ {
        printf "%.2f %.2f %s %s %s %s\n", 100 * p / d, 100 * x / d, $4, $6, $8,
            ($10 == "" ? "-" : $10) }' "$TMP/out"
}

# Line n of each scene's file is round n.
i=0
while [ "$i" -lt "$RUNS" ]; do
    for s in $SZENEN; do lauf "$s" >>"$TMP/runs.$s"; done
    i=$((i + 1))
done

# tick_us: the program's own work on a tick, in CPU microseconds (the
# harness's ARBEIT_US).
printf '%-8s %10s %10s %10s %10s %9s %9s %8s\n' scene program% xserver% summe% ticks/s p50_ms p99_ms \
    tick_us
for s in $SZENEN; do
    f=$TMP/runs.$s
    summe=$(awk '{ print $1 + $2 }' "$f" | median)
    printf '%-8s %10s %10s %10s %10s %9s %9s %8s\n' "$s" "$(cut -d' ' -f1 "$f" | median)" \
        "$(cut -d' ' -f2 "$f" | median)" "$summe" "$(cut -d' ' -f3 "$f" | median)" \
        "$(cut -d' ' -f4 "$f" | median)" "$(cut -d' ' -f5 "$f" | median)" \
        "$(cut -d' ' -f6 "$f" | median)"
    echo "$summe" >"$TMP/summe.$s"
done
# scene, the scene it is measured against
verhaeltnis() {
    [ -f "$TMP/summe.$1" ] && [ -f "$TMP/summe.$2" ] || return 0
    paste -d' ' "$TMP/runs.$1" "$TMP/runs.$2" | awk -v name="$1 / $2" \
        -v a="$(cat "$TMP/summe.$1")" -v b="$(cat "$TMP/summe.$2")" '
        { q = ($1 + $2) / ($7 + $8); if (NR == 1 || q < u) u = q; if (NR == 1 || q > o) o = q }
        END { printf "ratio %-16s %6.2f (rounds %.2f-%.2f)\n", name, (b > 0 ? a / b : 0), u, o }'
}
verhaeltnis typisch boden
verhaeltnis voll naiv
