#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and starts the program on your desktop (needs a display:
# an X11 or Wayland session).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target interferenzfeld
exec build/src/window/interferenzfeld
