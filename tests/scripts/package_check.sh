#!/bin/sh
# The Debian package: `cpack -G DEB` builds it; its dependencies name the
# runtime libraries, the DejaVu font and a General MIDI soundfont; it holds
# the program, the game folder and the desktop's files under /usr, and none
# of the player's files that playing in the build tree leaves behind.
#
#   tests/scripts/package_check.sh [BUILD_DIR]      (default: build)
set -eu

build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d /tmp/quarn-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

(cd "$build" && cpack -G DEB -B "$work" >"$work/log" 2>&1) || { tail "$work/log"; fail "cpack -G DEB"; }
set -- "$work"/quarn_*.deb
[ -f "$1" ] || fail "no quarn_*.deb was made"
deb=$1
dpkg-deb --info "$deb"

depends=$(dpkg-deb --field "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 zlib1g fonts-dejavu-core timgm6mb-soundfont; do
    echo "$depends" | tr ',|' '\n\n' | grep -q "^ *$package\( \|$\)" || fail "Depends does not name $package"
done

dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
for file in ./usr/bin/quarn ./usr/share/quarn/VivirAriveve.txt ./usr/share/quarn/Quarn/Icon.bmp \
    ./usr/share/quarn/Warp.mid ./usr/share/applications/org.quarn.Quarn.desktop \
    ./usr/share/metainfo/org.quarn.Quarn.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/quarn.png \
    ./usr/share/icons/hicolor/128x128/apps/quarn.png ./usr/share/icons/hicolor/256x256/apps/quarn.png \
    ./usr/share/man/man6/quarn.6; do
    grep -qx "$file" "$work/contents" || fail "the package lacks $file"
done
grep -E '(progress\.dat|record\.dat|save\.00[0-9]|map\.00[0-9]|map\.txt|\.tmp-)$' "$work/contents" &&
    fail "the package holds a player's file"
echo "package check: passed"
