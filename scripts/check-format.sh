#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the project differs from what .clang-format
# makes of it (and prints the differences), or when a source file lacks its
# licence line (SPDX-License-Identifier) among its first three lines.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
ohne=$(git ls-files '*.cpp' '*.h' '*.js' '*.mjs' '*.html' '*.sh' '*.cmake' \
    'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run' 'data/*.1.in' 'data/*.xml.in' |
    while read -r f; do head -n 3 "$f" | grep -q 'SPDX-License-Identifier:' || echo "$f"; done)
if [ -n "$ohne" ]; then
    echo "no SPDX-License-Identifier line in:" >&2
    echo "$ohne" >&2
    exit 1
fi
echo "format: clean"
