#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The real game in a real window under Xvfb with a window manager, played
# with a virtual game controller (quarn-pad-window works it from another
# thread, by the commands this script writes to it): the stick and A pick
# "New game" on the menu, the D-pad moves the player, Start pauses and A
# resumes; then the pad is unplugged and the window closed, and the program
# must end with exit code 0. Every step that waits on the screen retries for
# many seconds, so a loaded machine only makes it slower.
#
#   tests/scripts/pad_window.sh BUILD_DIR PAD_PROGRAM [SKIP_REASON]
# Exit code 77 (skipped) when a reason to skip is given, or when Xvfb,
# openbox, xdotool, wmctrl or ImageMagick is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
prepare_game_copy "$1" "${3:-}" pad Xvfb openbox xdotool wmctrl import
cp "$2" "$work/quarn-pad-window"
start_xvfb 800x600x24 "$work"
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 1

cd "$work"
mkfifo "$work/pad"
DISPLAY="$display" SDL_AUDIODRIVER=dummy ./quarn-pad-window <"$work/pad" >"$work/log" 2>&1 &
game=$!
exec 4>"$work/pad"
failed_screen=/tmp/quarn-pad-failed.png

pad() { echo "$*" >&4; }
field_crop() { DISPLAY="$display" import -window root -crop 420x420+0+0 -depth 8 rgb:- 2>/dev/null | md5sum; }

# pad_until COMMAND TEST...: does COMMAND until TEST passes (a few tries,
# 5 s each); false when it never does.
pad_until() {
    command=$1
    shift
    for attempt in 1 2 3 4; do
        pad "$command"
        wait_true 5 "$@" && return 0
    done
    return 1
}

await_true 90 "the menu" menu_shown
# The pointer into the bottom-left corner, then (a third as fast across as
# up, 30 by 90 as the mouse moves it, doubled by the menu) onto "New game".
started=no
for attempt in 1 2 3 4 5 6; do
    pad stick -100 100 1200
    pad stick 36 -60 239
    sleep 1.8
    pad tap a
    if wait_true 8 in_play; then started=yes; break; fi
done
[ "$started" = yes ] || fail "the stick and A did not start a game from the menu"
await_true 30 "the level at full brightness" bright_field

before=$(field_crop)
moved=no
for button in dpright dpdown dpleft dpup; do
    pad hold "$button" 800
    sleep 1.3
    if [ "$(field_crop)" != "$before" ]; then moved=yes; break; fi
done
[ "$moved" = yes ] || fail "the player did not move with the D-pad"

pad_until "tap start" dim_field || fail "Start did not pause the game"
pad_until "tap a" bright_field || fail "A did not resume the game"

# Unplugged, then closed through the window manager.
exec 4>&-
sleep 1
close_expecting_success
echo "PASS: New game by stick and A, a step with the D-pad, paused with Start and resumed with A, exit code 0"
