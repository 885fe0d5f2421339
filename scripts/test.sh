#!/bin/sh
# Sets everything up and runs every test: installs what is missing, builds
# in build/ and runs CTest. The GUI tests need no display of yours: they use
# Qt's offscreen platform or start an Xvfb server of their own.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DIFELD_WEB=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
