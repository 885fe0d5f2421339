#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the project differs from what .clang-format
# makes of it, or a JavaScript or HTML file from what prettier makes of it
# (.prettierrc.json), and prints the differences; when ESLint finds fault
# with the JavaScript (tests/web/eslint.config.mjs); or when a source file
# lacks its licence line (SPDX-License-Identifier) among its first three
# lines. Every check runs, so that one run shows everything to fix;
# scripts/format.sh fixes the formatting.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
fehler=0
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror || fehler=1

# The JavaScript and HTML (no file name holds a blank), with the packages of
# tests/web: prettier exits 1 for files it would change, 2 when it cannot
# read one.
bin=tests/web/node_modules/.bin
# shellcheck disable=SC2046
set -- $(git ls-files '*.js' '*.mjs' '*.cjs' '*.html')
rc=0
anders=$("$bin/prettier" --list-different "$@") || rc=$?
[ "$rc" -le 1 ] || fehler=1
for f in $anders; do
    # shellcheck disable=SC2094
    "$bin/prettier" --stdin-filepath "$f" <"$f" | diff -u "$f" - || true
    fehler=1
done
# shellcheck disable=SC2046
"$bin/eslint" --max-warnings 0 --config tests/web/eslint.config.mjs \
    $(git ls-files '*.js' '*.mjs' '*.cjs') || fehler=1

ohne=$(git ls-files '*.cpp' '*.h' '*.js' '*.mjs' '*.html' '*.sh' '*.cmake' \
    'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run' 'data/*.1.in' 'data/*.xml.in' |
    while read -r f; do head -n 3 "$f" | grep -q 'SPDX-License-Identifier:' || echo "$f"; done)
if [ -n "$ohne" ]; then
    echo "no SPDX-License-Identifier line in:" >&2
    echo "$ohne" >&2
    fehler=1
fi
[ "$fehler" -eq 0 ] || exit 1
echo "format: clean"
