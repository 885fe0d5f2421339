# SPDX-License-Identifier: GPL-3.0-or-later
# The scenes of the live benchmarks (bench/live.sh, bench/web-cpu.sh):
# szene NAME prints the entries to place, one "button x y" per line, button 1
# left and 3 right, x and y in field pixels.
#   leer     none
#   typisch  2 sources and 8 targets
#   voll     50 sources and 50 targets spread over the screen
szene() {
    case $1 in
    leer) ;;
    typisch)
        echo "1 760 400"; echo "1 1160 400"
        for i in 0 1 2 3 4 5 6 7; do echo "3 $((260 + i * 200)) 760"; done ;;
    voll)
        # A 10 x 10 lattice with jitter from a fixed seed: no two entries
        # closer than the 5-pixel hit radius, so every click places one.
        awk 'BEGIN { srand(1); for (j = 0; j < 10; j++) for (i = 0; i < 10; i++) {
                 k = (i + j) % 2 ? 3 : 1
                 printf "%d %d %d\n", k, 90 + i * 185 + int(rand() * 40), 60 + j * 98 + int(rand() * 40) } }' ;;
    esac
}
