#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The start-up error box of the real program under Xvfb with a window
# manager (a configuration that names no display mode): the quit signal
# ends the program while the box is up, and so does closing the box through
# the window manager, which ends it with exit code 1.
#
#   tests/scripts/error_box.sh [BUILD_DIR [SKIP_REASON]]   (default: build)
# Exit code 77 (skipped) when a reason to skip is given, or when Xvfb,
# openbox, xdotool or wmctrl is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
prepare_game_copy "${1:-build}" "${2:-}" error-box Xvfb openbox xdotool wmctrl
start_xvfb 800x600x24 "$work"
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 1
cd "$work"
echo garbage >VivirAriveve.txt

# start_with_box: starts the game and waits for its "Error" box; the game's
# exit code goes to $work/code when it ends.
start_with_box() {
    rm -f "$work/code"
    (
        DISPLAY="$display" SDL_AUDIODRIVER=dummy ./quarn --window >"$work/log" 2>&1 &
        echo $! >"$work/pid"
        wait $! && echo 0 >"$work/code" || echo $? >"$work/code"
    ) &
    game=$!
    for i in $(seq 1 60); do
        box_shown && return 0
        sleep 0.5
    done
    fail "no error box came up: $(cat "$work/log")"
}

box_shown() { DISPLAY="$display" wmctrl -l 2>/dev/null | grep -q ' Error$'; }

# await_end SECONDS WHAT: waits until the game has ended and its box is gone.
await_end() {
    for i in $(seq 1 $(($1 * 2))); do
        if [ -s "$work/code" ] && ! box_shown; then
            game=""
            return 0
        fi
        sleep 0.5
    done
    fail "the game or its box is still there $1 s after $2"
}

start_with_box
kill -TERM "$(cat "$work/pid")"
await_end 10 "the quit signal"

start_with_box
DISPLAY="$display" wmctrl -c Error || fail "the window manager found no box named Error"
await_end 10 "closing the box"
[ "$(cat "$work/code")" -eq 1 ] || fail "closing the box ended the game with code $(cat "$work/code"), not 1"
echo "PASS"
