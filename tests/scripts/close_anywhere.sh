#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The window closed through the window manager on each screen that waits
# inside its own loop (the title, help, level selection, load, pause, save,
# the game over, the editor's save-map panel and its test play): each time
# the program must end with exit code 0 within a second. The real program
# under Xvfb with openbox, driven with xdotool; a fresh copy of the game
# folder per screen.
#
#   tests/scripts/close_anywhere.sh [BUILD_DIR [SKIP_REASON]]   (default: build)
# Exit code 77 (skipped) when a reason to skip is given, or when Xvfb,
# openbox, xdotool, wmctrl or ImageMagick is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
skip_unless_ready "${2:-}" Xvfb openbox xdotool wmctrl import
build=$(cd "${1:-build}" && pwd)
session=$(mktemp -d /tmp/quarn-close-XXXXXX)
start_xvfb 800x600x24 "$session"
# The copy of the screen under way goes with the session, passed or failed.
work=""
trap 'rm -rf "$work"; finish_xvfb' EXIT
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 1
failed_screen=/tmp/quarn-close-failed.png

screen_sum() { DISPLAY="$display" import -window root -depth 8 rgb:- 2>/dev/null | md5sum; }

# A still screen other than `$1`: the same picture twice, a second apart.
still_other_than() {
    a=$(screen_sum)
    sleep 1
    [ "$a" = "$(screen_sum)" ] && [ "$a" != "$1" ]
}

# The game started in a fresh folder, the title skipped with Enter, the menu up.
launch() {
    work=$(game_copy "$build" "close-$1")
    printf '4\t900\n2' >"$work/save.001"
    (cd "$work" && DISPLAY="$display" SDL_AUDIODRIVER=dummy exec ./quarn >"$work/log" 2>&1) &
    game=$!
}

to_menu() {
    tap_until Return menu_shown || fail "$1: the title did not give way to the menu"
    sleep 1
    menu=$(screen_sum)
}

# Clicks the menu's icon whose centre is at x (the menu moves its pointer at
# twice the mouse's speed, from the corner at 20, 580; the icons' centres
# stand at y 400).
click_icon() {
    x mousemove_relative -- -1000 1000 sleep 0.6 mousemove_relative -- $((($1 - 20) / 2)) -90 sleep 0.4 \
        mousedown 1 sleep 0.08 mouseup 1
}

# Closes the window and waits a second for the program's exit code 0.
close_within_a_second() {
    DISPLAY="$display" wmctrl -c Quarn || fail "$1: the window manager found no window named Quarn"
    for i in 1 2 3 4 5 6 7 8 9 10; do
        sleep 0.1
        if ! kill -0 "$game" 2>/dev/null; then
            wait "$game" && code=0 || code=$?
            game=""
            [ "$code" -eq 0 ] || fail "$1: the program ended with exit code $code"
            [ "$(cat "$work/save.001")" = "$(printf '4\t900\n2')" ] || fail "$1: the saved game was touched"
            [ -z "$(ls "$work" | grep '^save\.00[2-5]$' || true)" ] || fail "$1: a game was saved"
            rm -rf "$work"
            echo "closed on $1"
            return 0
        fi
    done
    fail "$1: the program was still running a second after its window was closed"
}

in_screen() { # NAME ICON_X
    launch "$1"
    to_menu "$1"
    for attempt in 1 2 3 4; do
        click_icon "$2"
        wait_true 8 still_other_than "$menu" && break
        [ "$attempt" -lt 4 ] || fail "$1: the screen never came"
    done
    close_within_a_second "$1"
}

in_game() { # NAME KEY...: keys pressed in play before the close
    name=$1
    shift
    launch "$name"
    to_menu "$name"
    start_new_game || fail "$name: no game started from the menu"
    await_true 30 "the level at full brightness" bright_field
    for key in "$@"; do x keydown "$key" sleep 0.08 keyup "$key"; done
    sleep 1.5
    close_within_a_second "$name"
}

# The title spins: the picture moves.
moving() {
    a=$(screen_sum)
    sleep 0.3
    [ "$a" != "$(screen_sum)" ]
}
launch title
wait_true 10 moving || fail "title: no spinning title to close"
close_within_a_second title

in_screen "level selection" 220
in_screen load 340
in_screen help 580
in_game pause Tab
in_game save S
in_game "game over" Escape

# The editor's save-map panel: the Map icon, then its Save button at 750, 250
# (the editor moves its pointer at the mouse's own speed, from 10, 590).
launch "save-map panel"
to_menu "save-map panel"
click_icon 460
sleep 3
x mousemove_relative -- -1000 1000 sleep 0.6 mousemove_relative -- 740 -340 sleep 0.4 mousedown 1 sleep 0.08 mouseup 1
sleep 1.5
close_within_a_second "save-map panel"

# Test play: the Gem tool at 750, 20, a gem on the empty map's cell (5, 1)
# at 110, 30 (the map has its exit), then the test play tool at 710, 250.
# Test play shows play's counters under the field, where the editor has none.
editor_shown() { [ "$(field_brightness 690 0 100 200)" -gt 30 ] && in_play; }
counters_shown() { [ "$(field_brightness 0 440 120 150)" -gt 10 ]; }
editor_click() { x mousemove_relative -- "$1" "$2" sleep 0.4 mousedown 1 sleep 0.15 mouseup 1 sleep 0.4; }
launch "test play"
to_menu "test play"
for attempt in 1 2 3 4; do
    click_icon 460
    wait_true 8 editor_shown && break
    [ "$attempt" -lt 4 ] || fail "test play: the Map icon did not open the editor"
done
counters_shown && fail "test play: the editor shows play's counters"
x mousemove_relative -- -1000 1000 sleep 0.6
editor_click 740 -570
editor_click -640 10
editor_click 600 220
await_true 10 "test play's counters" counters_shown
close_within_a_second "test play"

echo "PASS: closed with exit code 0 within a second on every waiting screen"
