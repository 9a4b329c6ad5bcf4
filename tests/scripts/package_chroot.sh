#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The packages on a bare Debian 12: a fresh `debootstrap --variant=minbase
# bookworm` chroot installs quarn and quarn-data with apt (which brings in
# every dependency from Debian), then runs `quarn --version` and a headless
# start in it. It downloads about 100 packages and takes a few minutes, so
# it runs in CI (CI=true) or when QUARN_PACKAGE_CHROOT=1; elsewhere, and
# without root or debootstrap, it is skipped (exit 77).
#
#   tests/scripts/package_chroot.sh [BUILD_DIR]      (default: build)
set -eu

if [ "${CI:-}" != true ] && [ "${QUARN_PACKAGE_CHROOT:-}" != 1 ]; then
    echo "skipped: set QUARN_PACKAGE_CHROOT=1 (CI sets CI=true) to install into a fresh chroot"
    exit 77
fi
[ "$(id -u)" -eq 0 ] || { echo "skipped: a chroot needs root"; exit 77; }
command -v debootstrap >/dev/null || { echo "skipped: debootstrap is not installed"; exit 77; }

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d /tmp/quarn-chroot-XXXXXX)
root="$work/root"
# The game finds its data from /proc/self/exe, as on any running system.
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
. "$here/fail.sh"

mkdir "$work/debs"
sh "$here/package_check.sh" "$build" "$work/debs" >"$work/package.log" 2>&1 ||
    { cat "$work/package.log"; fail "the packages were not made"; }
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log"; fail "debootstrap"; }
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$work"/debs/*.deb "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root "$@"; }
in_root apt-get update -qq >"$work/apt.log" 2>&1 || { tail "$work/apt.log"; fail "apt-get update in the chroot"; }
in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/*.deb' \
    >>"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; fail "apt could not install the packages"; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(in_root quarn --version)" = "quarn $version" ] || fail "quarn --version in the chroot"

# A start with no display and no sound device: it makes the player's folder
# and its first files, and ends cleanly on the quit signal.
set +e
in_root env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s TERM 8 quarn >"$work/run.log" 2>&1
code=$?
set -e
[ "$code" -eq 124 ] || { cat "$work/run.log"; fail "the game ended by itself with $code before the quit signal"; }
[ -s "$root/root/.local/share/quarn/progress.dat" ] || { cat "$work/run.log"; fail "the start made no progress.dat"; }
echo "package chroot: $(wc -l <"$work/apt.log") lines of apt, quarn $version installed and started"
