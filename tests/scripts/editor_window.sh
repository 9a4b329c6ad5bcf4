#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The map editor's proof in the real program, in a real window under Xvfb:
# the editor opened from the menu with the mouse, a gem placed on the empty
# map, P pressed; the way found must play as a test play (the field changes)
# and end with the map back as drawn (the field as before), the verdict
# written under the map.
#
#   tests/scripts/editor_window.sh [BUILD_DIR [SKIP_REASON]]   (default: build)
# Exit code 77 (skipped) when a reason to skip is given, or when Xvfb,
# openbox, xdotool or ImageMagick is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
prepare_game_copy "${1:-build}" "${2:-}" editor Xvfb openbox xdotool import
start_xvfb 800x600x24 "$work"
start_openbox

start_quiet_game "$work"

failed_screen=/tmp/quarn-editor-window-failed.png

field_crop() { DISPLAY="$display" import -window root -crop 420x420+0+0 -depth 8 rgb:- 2>/dev/null | md5sum; }
# The game's pointer follows the mouse's movements: a click after a move.
click() { x mousemove_relative -- "$1" "$2" sleep 0.4 mousedown 1 sleep 0.15 mouseup 1 sleep 0.4; }
# The editor's panel: the stone plate behind the tool palette.
editor_shown() { [ "$(field_brightness 690 0 100 200)" -gt 30 ] && in_play; }
verdict_written() { [ "$(field_brightness 20 440 400 20)" -gt 5 ]; }

await_true 90 "the menu" menu_shown
# From the bottom-left corner, at the menu's double speed, onto Map editor.
for attempt in 1 2 3 4; do
    x mousemove_relative -- -1000 1000 sleep 0.6
    click 220 -90
    wait_true 8 editor_shown && break
done
editor_shown || fail "the Map icon did not open the editor"

# The Gem tool, then cell (5, 1), the pointer going on from the Map icon.
click 290 -380
click -640 10
# The pointer off the field, so that the field shows the map alone.
x mousemove_relative -- 500 400
sleep 0.5
drawn=$(field_crop)

x keydown p sleep 0.15 keyup p
played=no
for i in $(seq 1 60); do
    if [ "$(field_crop)" != "$drawn" ]; then played=yes; break; fi
    sleep 0.25
done
[ "$played" = yes ] || fail "P did not play a proven way through the map"
back=no
for i in $(seq 1 120); do
    if [ "$(field_crop)" = "$drawn" ]; then back=yes; break; fi
    sleep 0.5
done
[ "$back" = yes ] || fail "the map did not come back as drawn after the proof's test play"
verdict_written || fail "no verdict under the map"

kill "$game" 2>/dev/null
wait "$game" 2>/dev/null || true
game=""
echo "PASS: editor opened, gem placed, P proved the map and played its way; the map back as drawn"
