#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Gaps in the desktop's tone: the window, started with --ton on an Xvfb
# server of its own, plays into a PulseAudio null sink in a runtime folder of
# its own; the pointer stands where two sources' waves add, so the tone is
# steady at full scale. The sink's monitor is recorded (parec) for DAUER
# seconds after the tone set in, and every run of 1 ms or more without a
# sample above 1e-3 counts as a gap: there the sink found nothing to play.
# LAST busy loops run beside it, as a loaded machine would.
#
#   bench/ton-luecken.sh [PROGRAMM ...]   (RUNS=3 DAUER=10 LAST=2)
#
# Each program (by default build/src/window/interferenzfeld) runs once a
# round, alternating. Prints per run "gaps n, g ms in all, longest l ms", and
# per program the median of the gaps.
set -eu
cd "$(dirname "$0")/.."
RUNS=${RUNS:-3}
DAUER=${DAUER:-10}
LAST=${LAST:-2}
[ $# -gt 0 ] || set -- build/src/window/interferenzfeld
for p in "$@"; do [ -x "$p" ] || { echo "no program $p" >&2; exit 1; }; done
. scripts/xsitzung.sh
. bench/szenen.sh
xsitzung_starten 1920x1080x24
RATE=48000

# The sound server, its settings and cookie in its own folder.
TON=$XSITZUNG/ton
mkdir -m 700 "$TON"
export XDG_RUNTIME_DIR="$TON" PULSE_SERVER="unix:$TON/pulse/native"
HOME="$TON" pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no -n \
    --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=stumm format=float32le rate=$RATE channels=1" \
    >"$TON/pulseaudio.log" 2>&1 &
xsitzung_merken $!
xsitzung_warten pactl info >/dev/null 2>&1

i=0
while [ "$i" -lt "$LAST" ]; do
    sh -c 'while :; do :; done' &
    xsitzung_merken $!
    i=$((i + 1))
done

# Gaps, total and longest gap in a recording of float samples.
luecken() {
    python3 - "$1" "$RATE" <<'EOF'
import array, sys
a = array.array('f')
with open(sys.argv[1], 'rb') as f:
    a.frombytes(f.read())
rate = int(sys.argv[2])
# From the first loud sample on: the tone's start is no gap.
start = next((i for i, v in enumerate(a) if abs(v) > 0.5), len(a))
luecken, lauf = [], 0
for v in a[start:]:
    if abs(v) < 1e-3:
        lauf += 1
    else:
        if lauf >= rate // 1000:
            luecken.append(lauf)
        lauf = 0
if lauf >= rate // 1000:
    luecken.append(lauf)
ms = lambda n: 1000 * n / rate
print(f"gaps {len(luecken)}, {ms(sum(luecken)):.1f} ms in all, "
      f"longest {ms(max(luecken, default=0)):.1f} ms, over {ms(len(a) - start) / 1000:.1f} s")
EOF
}

ergebnisse=$XSITZUNG/ergebnisse
: >"$ergebnisse"
runde=1
while [ "$runde" -le "$RUNS" ]; do
    for p in "$@"; do
        "$p" --ton >"$XSITZUNG/programm.log" 2>&1 &
        pid=$!
        xsitzung_feld "$pid"
        # The typical scene's two sources, 400 apart; the pointer on their
        # bisector, off every target.
        szene typisch | while read -r k x y; do
            xdotool mousemove $((FELD_X + x)) $((FELD_Y + y)) click "$k"
        done
        xdotool mousemove $((FELD_X + 960)) $((FELD_Y + 601)) mousemove $((FELD_X + 960)) $((FELD_Y + 600))
        sleep 1
        parec --device=stumm.monitor --format=float32le --channels=1 --rate=$RATE \
            --latency-msec=20 --raw "$XSITZUNG/aufnahme.raw" &
        parec=$!
        sleep "$DAUER"
        kill "$parec"
        wait "$parec" 2>/dev/null || true
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        zeile=$(luecken "$XSITZUNG/aufnahme.raw")
        echo "round $runde, $p: $zeile"
        echo "$p ${zeile#gaps }" | cut -d, -f1 >>"$ergebnisse"
    done
    runde=$((runde + 1))
done
for p in "$@"; do
    grep "^$p " "$ergebnisse" | cut -d' ' -f2 | sort -n |
        awk -v p="$p" '{ v[NR] = $1 } END { printf "%s: median %s gaps in %s s\n", p, v[int((NR + 1) / 2)], '"$DAUER"' }'
done
