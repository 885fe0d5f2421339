#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, with apt-get, the Debian packages the build, the program and the
# tests need (packages already present are left alone), and with npm the
# page tests' puppeteer-core, the bundler of the page's script (esbuild) and
# the JavaScript's formatter and linter (prettier, ESLint) into
# tests/web/node_modules.
set -eu
cd "$(dirname "$0")/.."
# emscripten builds the page and its WebAssembly tests; chromium,
# firefox-esr and webkit2gtk-driver (WebKitWebDriver with WebKitGTK's
# MiniBrowser, on Xvfb, the pointer moved by xdotool) run the page's tests;
# weston, qt6-wayland and xwayland the
# window's tests on Wayland; dbus, at-spi2-core and python3-pyatspi read the
# window's accessibility tree; gettext and python3-polib check and compile
# the catalogues of po/, and qt6-translations-l10n gives Qt's own texts in
# the program's language; qt6-multimedia-dev sounds the tone, pulseaudio
# (with pulseaudio-utils' parec) is the sound server the tone's tests start
# and record.
PAKETE="cmake g++ make libgtest-dev libbenchmark-dev qt6-base-dev libgl-dev \
libxcb1-dev libxcb-shm0-dev libx11-dev pkg-config \
xvfb xdotool x11-apps x11-utils imagemagick openbox \
desktop-file-utils appstream dpkg-dev file lintian man-db clang-format git \
emscripten chromium firefox-esr webkit2gtk-driver weston qt6-wayland xwayland \
dbus at-spi2-core python3-pyatspi gettext python3-polib qt6-translations-l10n \
qt6-multimedia-dev pulseaudio pulseaudio-utils"
# Node and npm come with the machine or from Debian (nodejs, npm); a node
# from elsewhere brings its own npm, which Debian's npm package would clash
# with.
command -v node >/dev/null 2>&1 || PAKETE="$PAKETE nodejs"
command -v npm >/dev/null 2>&1 || PAKETE="$PAKETE npm"

fehlend=""
for p in $PAKETE; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend="$fehlend $p"
done
if [ -n "$fehlend" ]; then
    als_root=""
    [ "$(id -u)" -eq 0 ] || als_root="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $als_root apt-get update -qq
    # shellcheck disable=SC2086
    $als_root apt-get install -y -qq --no-install-recommends $fehlend
fi

# The page tests' npm packages, exactly as the lock file has them; again only
# when the lock file changed since the last install.
stempel=tests/web/node_modules/.ifeld-package-lock.json
if ! cmp -s tests/web/package-lock.json "$stempel" 2>/dev/null; then
    npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
    cp tests/web/package-lock.json "$stempel"
fi
