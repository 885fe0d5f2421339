#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Rewrites the project's sources in place as scripts/check-format.sh wants
# them: the C++ with clang-format (.clang-format), the JavaScript and HTML
# with prettier (.prettierrc.json), both at 100 columns. New files count as
# soon as they are not ignored by git, before they are added. ESLint's
# findings are not formatting: check-format.sh reports them, to be fixed by
# hand.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
quellen() { git ls-files -z --cached --others --exclude-standard -- "$@"; }
quellen '*.cpp' '*.h' | xargs -0 -r clang-format -i
quellen '*.js' '*.mjs' '*.cjs' '*.html' |
    xargs -0 -r tests/web/node_modules/.bin/prettier --write --log-level warn
