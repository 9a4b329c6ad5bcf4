#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Without DejaVu Sans the generator writes nothing and says what is missing:
# a fontconfig that knows no fonts stands for a machine without the font.
#   tests/scripts/mkdata_font_check.sh MKDATA
set -eu
work=$(mktemp -d /tmp/quarn-nofont-XXXXXX)
trap 'rm -rf "$work"' EXIT
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/fonts.conf"
set +e
FONTCONFIG_FILE="$work/fonts.conf" "$1" "$work/game" 2>"$work/err"
code=$?
set -e
[ "$code" -ne 0 ] || { echo "FAIL: mkdata exited 0 without the font"; exit 1; }
grep -q "DejaVu Sans" "$work/err" && grep -q "fonts-dejavu-core" "$work/err" ||
    { cat "$work/err"; echo "FAIL: the message does not name the font and its package"; exit 1; }
[ ! -e "$work/game" ] || [ -z "$(ls -A "$work/game")" ] || { echo "FAIL: mkdata wrote $(ls "$work/game")"; exit 1; }
echo "mkdata without the font: exit $code, $(cat "$work/err")"
