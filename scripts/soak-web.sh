#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak run of the page: headless Chromium, 100 entries, a random user for
# DAUER seconds (default 600); reports the JavaScript heap, the WebAssembly
# memory and the ticks per second every ten seconds and fails on growth
# (tests/web/dauerlauf.mjs). Needs the release preset's build (build/web).
# Not part of CI.
#
#   scripts/soak-web.sh [DAUER] [SAAT]
set -eu
cd "$(dirname "$0")/.."
SEITE=${SEITE:-build/web/src/web/interferenzfeld.html}
[ -f "$SEITE" ] || { echo "soak-web: no page built (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }
export SEITE="$PWD/$SEITE"
exec node tests/web/dauerlauf.mjs "$@"
