#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian packages: `cpack -G DEB` builds quarn (the program) and
# quarn-data (everything it reads, for all architectures); quarn depends on
# the same version of quarn-data, the runtime libraries, the DejaVu font and
# the TimGM6mb soundfont; lintian finds nothing but the maintainer
# placeholder that a packager sets; neither holds a player's file.
#
#   tests/scripts/package_check.sh [BUILD_DIR] [OUT_DIR]   (default: build)
# OUT_DIR, if given, keeps the packages for the chroot check.
set -eu

build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d /tmp/quarn-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/fail.sh"

(cd "$build" && cpack -G DEB -B "$work" >"$work/log" 2>&1) || { tail "$work/log"; fail "cpack -G DEB"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
program="$work/quarn_${version}_$(dpkg --print-architecture).deb"
data="$work/quarn-data_${version}_all.deb"
[ -f "$program" ] && [ -f "$data" ] || { ls "$work"; fail "cpack did not make quarn and quarn-data $version"; }

[ "$(dpkg-deb --field "$data" Architecture)" = all ] || fail "quarn-data is not Architecture: all"
depends=$(dpkg-deb --field "$program" Depends)
echo "$depends" | tr ',' '\n' | grep -qx " *quarn-data (= $version)" || fail "quarn does not depend on quarn-data (= $version)"
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfluidsynth3 zlib1g fonts-dejavu-core \
    timgm6mb-soundfont; do
    echo "$depends" | tr ',|' '\n\n' | grep -q "^ *$package\( \|$\)" || fail "Depends does not name $package"
done

contents() { dpkg-deb --contents "$1" | awk '{print $6}'; }
contents "$program" >"$work/program"
contents "$data" >"$work/data"
for file in ./usr/games/quarn ./usr/share/applications/org.quarn.Quarn.desktop \
    ./usr/share/metainfo/org.quarn.Quarn.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/quarn.png \
    ./usr/share/icons/hicolor/256x256/apps/quarn.png ./usr/share/man/man6/quarn.6.gz \
    ./usr/share/doc/quarn/copyright ./usr/share/doc/quarn/changelog.gz; do
    grep -qx "$file" "$work/program" || fail "quarn lacks $file"
done
for file in ./usr/share/games/quarn/VivirAriveve.txt ./usr/share/games/quarn/Quarn/Icon.bmp \
    ./usr/share/games/quarn/Warp.mid ./usr/share/doc/quarn-data/copyright ./usr/share/doc/quarn-data/changelog.gz; do
    grep -qx "$file" "$work/data" || fail "quarn-data lacks $file"
done
grep -q '^\./usr/share/games/' "$work/program" && fail "quarn holds game data that belongs to quarn-data"
grep -v -e '^\./usr/share/games/' -e '^\./usr/share/doc/' -e '^\./usr/$' -e '^\./usr/share/$' -e '^\./$' \
    "$work/data" && fail "quarn-data holds files outside the game's data"
cat "$work/program" "$work/data" | grep -E '(progress\.dat|record\.dat|save\.00[0-9]|map\.00[0-9]|map\.txt|\.tmp-)$' &&
    fail "a package holds a player's file"

# Lintian, pedantic: no error and no warning, except the maintainer
# placeholder that QUARN_MAINTAINER replaces.
if command -v lintian >/dev/null; then
    for deb in "$program" "$data"; do
        lintian -i -E --pedantic --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
        if grep -E '^[EW]: ' "$work/lintian" | grep -v ' bogus-mail-host Maintainer set-QUARN_MAINTAINER@invalid$'; then
            fail "lintian on $(basename "$deb")"
        fi
        grep -E '^[EWI]: ' "$work/lintian" | sed "s|^|lintian: |" || true
    done
else
    echo "lintian is not installed: its check is skipped"
fi

[ $# -ge 2 ] && cp "$program" "$data" "$2"/
echo "package check: passed"
