#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The game's share of one core in a real window on an 800 x 600 Xvfb, on the
# menu, in play (standing still) and on the pause screen, each over 15 s,
# against a bare SDL program that only presents an 800 x 600 window at the
# refresh rate, measured in the same run. Sound goes to SDL's disk driver
# (into /dev/null), so the music's synthesis is counted as on a real machine;
# QUARN_CPU_AUDIO=none leaves the sound out; QUARN_CPU_SECONDS sets how long
# each is measured (a longer time evens out a busy machine);
# QUARN_CPU_SCREEN=3840x2160 measures full screen on a screen of that size,
# against a bare program that presents a picture of the screen's size.
# QUARN_CPU_OPTIONS are passed to the game (--classic-movement, say), and
# QUARN_CPU_WALK="Down Up" measures play once more while the player walks
# back and forth with those two keys, half a second each way.
#
#   bench/cpu_share.sh [BUILD_DIR]      (default: build; needs bench/bare_present)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
seconds=${QUARN_CPU_SECONDS:-15}
. "$root/tests/scripts/xvfb_session.sh"
work=$(game_copy "$build" cpu)

screen=${QUARN_CPU_SCREEN:-800x600}
start_xvfb "${screen}x24" "$work"
sleep 1
screen_width=${screen%x*}
screen_height=${screen#*x}
bare_mode=""
if [ "$screen" != 800x600 ]; then
    bare_mode=--screen-size
    # The frame fills the screen's height, 4:3, centred.
    scale_num=$screen_height
    scale_den=600
    origin_x=$(((screen_width - screen_height * 4 / 3) / 2))
fi

ticks=$(getconf CLK_TCK)
# Processor time of a process (user + system) in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# share PID: its share of one core over the next $seconds seconds.
share() {
    before=$(cpu_ticks "$1")
    sleep "$seconds"
    after=$(cpu_ticks "$1")
    awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.3f", d / t / s }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
DISPLAY="$display" "$build/bench/bare_present" $((seconds + 6)) $bare_mode &
bare=$!
sleep 4
bare_share=$(share "$bare")
wait "$bare"

cd "$work"
DISPLAY="$display" SDL_AUDIODRIVER="${QUARN_CPU_AUDIO:-disk}" SDL_DISKAUDIOFILE=/dev/null ./quarn ${QUARN_CPU_OPTIONS:-} >/dev/null 2>&1 &
game=$!
await_true 120 "the menu" menu_shown
sleep 3
menu_share=$(share "$game")

start_new_game || fail "no game started from the menu with the mouse"
await_true 30 "play at full brightness" bright_field

# The pause first: standing still in play, the enemy may end the game.
tap_until Tab dim_field || fail "Tab did not pause the game"
sleep 1
pause_share=$(share "$game")

tap_until Return bright_field || fail "Enter did not resume the game"
play_share=$(share "$game")

walk_share=-
if [ -n "${QUARN_CPU_WALK:-}" ]; then
    set -- $QUARN_CPU_WALK
    (
        end=$(($(date +%s) + seconds + 1))
        while [ "$(date +%s)" -lt "$end" ]; do
            x keydown "$1" sleep 0.5 keyup "$1" keydown "$2" sleep 0.5 keyup "$2"
        done
    ) &
    walker=$!
    walk_share=$(share "$game")
    wait "$walker"
fi

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "share of one core over ${seconds} s:"
echo "  bare SDL presenting ${bare_mode:+a picture of }$screen: $bare_share"
echo "  menu:  $menu_share  ($(ratio "$menu_share" "$bare_share") of bare)"
echo "  play:  $play_share  ($(ratio "$play_share" "$bare_share") of bare)"
[ "$walk_share" = - ] || echo "  walking: $walk_share  ($(ratio "$walk_share" "$bare_share") of bare)"
echo "  pause: $pause_share  ($(ratio "$pause_share" "$bare_share") of bare)"
