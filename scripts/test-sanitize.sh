#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds in build-asan with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer (the "sanitize" preset) and runs every test there but the
# package's (the normal build packs and starts its program) and the AT-SPI
# one (the instrumented program does not show in the accessibility registry
# within its wait; the normal build runs it). The end-to-end
# cases start the sanitizer build's program on their own X servers: its X11
# presentation and display checks run instrumented, and a report it writes
# fails the case.
# Then the WebAssembly tests the same way under node, built by Debian's
# emscripten with the same sanitizers in build-web-san (the "web-sanitize"
# preset): a report aborts the case.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset sanitize
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
cmake --preset web-sanitize
cmake --build --preset web-sanitize -j"$(nproc)"
ctest --preset web-sanitize -j"$(nproc)"
