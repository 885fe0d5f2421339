#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser page with Debian's emscripten (the "web" preset, in
# build-web): build-web/src/web/interferenzfeld.html, one self-contained file
# that opens in a browser from the disk. "ctest --preset web" then runs the
# WebAssembly tests under node.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)" --target interferenzfeld_web
echo "build-web/src/web/interferenzfeld.html"
