#!/bin/sh
# Fails when a C++ source of the project differs from what .clang-format
# makes of it; prints the differences.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "format: clean"
