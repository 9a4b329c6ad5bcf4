#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# A build as a Debian packager drives it: CMAKE_BUILD_TYPE=None with
# dpkg-buildflags' hardening flags, no tests, no benchmarks, warnings left
# as warnings, and neither GoogleTest nor Google Benchmark to be found. It
# must configure, build the program and the game data, and install.
# A second whole build, so it runs in CI (CI=true) or when
# QUARN_PACKAGER_BUILD=1; elsewhere it is skipped (exit 77).
#
#   tests/scripts/packager_build.sh SOURCE_DIR
set -eu
if [ "${CI:-}" != true ] && [ "${QUARN_PACKAGER_BUILD:-}" != 1 ]; then
    echo "skipped: set QUARN_PACKAGER_BUILD=1 (CI sets CI=true) for a packager's build"
    exit 77
fi
command -v dpkg-buildflags >/dev/null || { echo "skipped: dpkg-buildflags (dpkg-dev) is not installed"; exit 77; }
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/quarn-packager-XXXXXX)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/fail.sh"
# Full hardening, as the packaging of a game facing outside files asks for.
DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
eval "$(dpkg-buildflags --export=sh)"
cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_INSTALL_PREFIX=/usr >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 || { tail -30 "$work/build.log"; fail "build"; }
DESTDIR="$work/root" cmake --install "$work/build" >/dev/null || fail "install"
[ -x "$work/root/usr/games/quarn" ] && [ -s "$work/root/usr/share/games/quarn/VivirAriveve.txt" ] ||
    fail "the install lacks the program or its data"
# The hardening flags reached the program: full RELRO with BIND_NOW, and fortified calls.
readelf -d "$work/root/usr/games/quarn" | grep -q 'BIND_NOW' || fail "the program is not linked with BIND_NOW"
readelf -s --wide "$work/root/usr/games/quarn" | grep -q '__[a-z]*_chk' || fail "the program has no fortified calls"
echo "packager build: passed ($(grep -c 'warning:' "$work/build.log" || true) compiler warnings)"
