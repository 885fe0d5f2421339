#!/bin/sh
# Installs, with apt-get, the Debian packages the build, the program and the
# tests need; packages already present are left alone.
set -eu
PAKETE="cmake g++ make libgtest-dev libbenchmark-dev qt6-base-dev libgl-dev \
libxcb1-dev libxcb-shm0-dev pkg-config \
xvfb xdotool x11-apps x11-utils imagemagick openbox \
desktop-file-utils appstream dpkg-dev file lintian man-db clang-format git"

fehlend=""
for p in $PAKETE; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend="$fehlend $p"
done
[ -z "$fehlend" ] && exit 0

als_root=""
[ "$(id -u)" -eq 0 ] || als_root="sudo"
export DEBIAN_FRONTEND=noninteractive
$als_root apt-get update -qq
# shellcheck disable=SC2086
$als_root apt-get install -y -qq --no-install-recommends $fehlend
