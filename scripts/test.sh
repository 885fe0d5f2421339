#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and runs every test: installs what is missing, builds
# with the release preset (in build/, warnings as errors) and runs CTest.
# The GUI tests need no display of yours: they use Qt's offscreen platform or
# start an Xvfb server of their own. With IFELD_LANG=1 in the environment
# (as CI sets it) the random users make their long runs, and the tests
# labelled lang run too (the page's suites in WebKit); without it, those
# are left to CI.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"
[ "${IFELD_LANG:-0}" != 0 ] || set -- --label-exclude lang
ctest --preset release -j"$(nproc)" "$@"
