#!/bin/sh
# Builds in build-asan with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer (the "sanitize" preset) and runs every test there but the
# end-to-end ones (label e2e), which the normal build covers.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset sanitize
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
