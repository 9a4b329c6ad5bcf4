#!/bin/sh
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
work=$(mktemp -d /tmp/quarn-audio-XXXXXX)
cp -r "$build/game/." "$work/"
rm -f "$work/progress.dat" "$work/record.dat" "$work"/save.00?
g++ -O2 -std=c++17 -o "$work/check" "$here/key_audio_check.cpp"

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
game=""
finish() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
sleep 1
display=":$(cat "$work/display")"

x() { DISPLAY="$display" xdotool "$@"; }
# The colour of one pixel of the screen as "R G B".
pixel() {
    DISPLAY="$display" import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
# Waits (at most `3` seconds) until the pixel at ($1, $2) passes test $4.
await() {
    tries=$(($3 * 2))
    while [ "$tries" -gt 0 ]; do
        # shellcheck disable=SC2046
        set -- "$1" "$2" "$3" "$4" $(pixel "$1" "$2")
        [ $# -eq 7 ] && "$4" "$5" "$6" "$7" && return 0
        sleep 0.5
        tries=$((tries - 1))
    done
    echo "FAIL: the screen never showed what was awaited ($4 at $1, $2)"
    exit 1
}
green() { [ "$2" -gt $(($1 + 20)) ] && [ "$2" -gt $(($3 + 20)) ]; }
bright_grass() { green "$@" && [ "$2" -ge 100 ]; }
bright_wall() { [ "$1" -ge 120 ] && [ $(($1 - $3)) -lt 30 ] && [ $(($3 - $1)) -lt 30 ]; }
in_field() { green "$@"; }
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

# The menu: the pointer into the bottom-left corner, then onto "New game",
# a click, until the play field shows. (The two moves are apart so that the
# menu reads them one by one: together they would end in the corner.)
for attempt in 1 2 3 4 5 6; do
    x mousemove_relative -- -1000 1000 sleep 0.6 mousemove_relative -- 30 -90 sleep 0.4 \
        mousedown 1 sleep 0.05 mouseup 1 sleep 2.5
    set -- $(pixel 100 300)
    [ $# -eq 3 ] && in_field "$@" && break
done
# Level 1, once its field is fully faded in: held along the top wall to the
# right one, tapped down to the gem at (18, 5), held back up and along to
# the exit at (1, 1). The walls stop the held runs; the taps are counted.
await 200 200 30 bright_grass
hold Right 2.6; taps Down 4 0.19; taps Left 1 0.19; hold Up 1.0; hold Left 2.6
# Level 2 (its wall column at x = 10 shows; no hurry: its enemy is behind
# that wall): to the key at (5, 7).
await 210 70 30 bright_wall
sleep 0.5
taps Right 4 0.27; taps Down 6 0.27
sleep 2.5
kill -KILL "$game"; wait "$game" 2>/dev/null || true
game=""

"$work/check" "$work/heard.raw" "$work/key.wav"
