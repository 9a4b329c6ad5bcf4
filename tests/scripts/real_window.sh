#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program in a real window under Xvfb with a window manager: the
# menu is reached, a game is started with the mouse, the player is moved
# with a key, the game is paused and resumed, and the window is closed
# through the window manager; the program must end with exit code 0, and
# SDL's disk audio driver must have recorded sound that is not silence.
# Every step that waits on the screen retries for many seconds, so a loaded
# machine only makes it slower.
#
#   tests/scripts/real_window.sh [BUILD_DIR [SKIP_REASON]]   (default: build)
# Exit code 77 (skipped) when a reason to skip is given, or when Xvfb,
# openbox, xdotool, wmctrl, ImageMagick or sox is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
prepare_game_copy "${1:-build}" "${2:-}" window Xvfb openbox xdotool wmctrl import sox
start_xvfb 800x600x24 "$work"
start_openbox

cd "$work"
DISPLAY="$display" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw" ./quarn >"$work/log" 2>&1 &
game=$!

failed_screen=/tmp/quarn-window-failed.png

# The player moves in the play field: a crop of it before and after.
field_crop() { DISPLAY="$display" import -window root -crop 420x420+0+0 -depth 8 rgb:- 2>/dev/null | md5sum; }

# The menu stands once the loading screen and the title have run.
await_true 90 "the menu" menu_shown
start_new_game || fail "no game started from the menu with the mouse"
# The level's opening fade ends with the field at full brightness.
await_true 30 "the level at full brightness" bright_field

before=$(field_crop)
moved=no
for key in Right Down Left Up; do
    x keydown "$key" sleep 0.8 keyup "$key"
    sleep 0.5
    if [ "$(field_crop)" != "$before" ]; then moved=yes; break; fi
done
[ "$moved" = yes ] || fail "the player did not move with the arrow keys"

# Pause (Tab): the field dims; Enter: it comes back.
tap_until Tab dim_field || fail "Tab did not pause the game"
tap_until Return bright_field || fail "Enter did not resume the game"

close_expecting_success

rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/heard.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
[ -n "$rms" ] || fail "no sound was recorded"
awk -v rms="$rms" 'BEGIN { exit !(rms > 0.001) }' || fail "the recorded sound is silence (RMS $rms)"
echo "PASS: menu, new game by mouse, a step, pause and resume, closed with exit code 0; sound RMS $rms"
