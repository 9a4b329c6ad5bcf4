#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program under Xvfb, with SDL's disk audio driver writing what the
# sound device plays. A new game is started with the mouse, level 1 is played
# through (gem, then back to the exit) and the key of level 2 is taken; then
# key_audio_check.cpp reads the recording: the first band's music must be
# heard during play, and "key.wav" must be heard panned toward the player's
# column (column 5: to the left) just after the key is taken, and not before.
# The screen is watched (ImageMagick's import) to know when each level is in
# play. The disk driver runs in real time: this takes about a minute.
#
#   tests/scripts/key_audio.sh [BUILD_DIR]      (default: build)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
. "$here/xvfb_session.sh"
work=$(game_copy "$build" audio)
g++ -O2 -std=c++17 -o "$work/check" "$here/key_audio_check.cpp"

start_xvfb 800x600x24 "$work"
sleep 1

# What the pixel at X Y shows: grass at full brightness, or a lit wall.
bright_grass() {
    set -- $(pixel "$1" "$2")
    [ $# -eq 3 ] && green "$@" && [ "$2" -ge 100 ]
}
bright_wall() {
    set -- $(pixel "$1" "$2")
    [ $# -eq 3 ] && [ "$1" -ge 120 ] && [ $(($1 - $3)) -lt 30 ] && [ $(($3 - $1)) -lt 30 ]
}
# One step per tap: a tap lasts less than a frame of play (about 0.12 s) and
# taps come well apart (PAUSE seconds after each), so each is read once even
# when a frame runs late.
taps() {
    count=$2
    while [ "$count" -gt 0 ]; do
        x keydown "$1" sleep 0.03 keyup "$1" sleep "$3"
        count=$((count - 1))
    done
}
# Holds a key down for a while: a step every frame, ahead of the enemy.
hold() { x keydown "$1" sleep "$2" keyup "$1" sleep 0.2; }

cd "$work"
DISPLAY="$display" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw" ./quarn 2>/dev/null &
game=$!
sleep 5

await_true 120 "the menu" menu_shown
start_new_game || fail "no game started from the menu with the mouse"
# Level 1, once its field is fully faded in: held along the top wall to the
# right one, tapped down to the gem at (18, 5), held back up and along to
# the exit at (1, 1). The walls stop the held runs; the taps are counted.
await_true 30 "level 1 at full brightness" bright_grass 200 200
hold Right 2.6; taps Down 4 0.19; taps Left 1 0.19; hold Up 1.0; hold Left 2.6
# Level 2 (its wall column at x = 10 shows; no hurry: its enemy is behind
# that wall), once surely faded in (taps during the fade-in are dropped): to
# the key at (5, 7).
level2_in_play() { bright_wall 210 70 && bright_field; }
await_true 30 "level 2 at full brightness" level2_in_play
sleep 1.5
taps Right 4 0.27; taps Down 6 0.27
sleep 2.5
kill -KILL "$game"; wait "$game" 2>/dev/null || true
game=""

"$work/check" "$work/heard.raw" "$work/key.wav"
