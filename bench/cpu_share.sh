#!/bin/sh
# The game's share of one core in a real window on an 800 x 600 Xvfb, on the
# menu, in play (standing still) and on the pause screen, each over 15 s,
# against a bare SDL program that only presents an 800 x 600 window at the
# refresh rate, measured in the same run. Sound goes to SDL's disk driver
# (into /dev/null), so the music's synthesis is counted as on a real machine;
# QUARN_CPU_AUDIO=none leaves the sound out.
#
#   bench/cpu_share.sh [BUILD_DIR]      (default: build; needs bench/bare_present)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
seconds=15
work=$(mktemp -d /tmp/quarn-cpu-XXXXXX)
cp -r "$build/game/." "$work/"
rm -f "$work/progress.dat" "$work/record.dat" "$work"/save.00?

fail() {
    echo "FAIL: $*"
    exit 1
}
. "$root/tests/scripts/xvfb_session.sh"
start_xvfb 800x600x24 "$work"
sleep 1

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
DISPLAY="$display" "$build/bench/bare_present" $((seconds + 6)) &
bare=$!
sleep 4
bare_share=$(share "$bare")
wait "$bare"

cd "$work"
DISPLAY="$display" SDL_AUDIODRIVER="${QUARN_CPU_AUDIO:-disk}" SDL_DISKAUDIOFILE=/dev/null ./quarn >/dev/null 2>&1 &
game=$!
menu_shown() { [ "$(field_brightness 200 50 400 100)" -gt 20 ] && ! in_play; }
in_play() { set -- $(pixel 100 300); [ $# -eq 3 ] && green "$@"; }
await_true 120 "the menu" menu_shown
sleep 3
menu_share=$(share "$game")

for attempt in 1 2 3 4 5 6 7 8; do
    x mousemove_relative -- -1000 1000 sleep 0.6 mousemove_relative -- 30 -90 sleep 0.4 \
        mousedown 1 sleep 0.08 mouseup 1
    wait_true 8 in_play && break
done
await_true 30 "play at full brightness" bright_field

# The pause first: standing still in play, the enemy may end the game.
for attempt in 1 2 3 4; do
    x keydown Tab sleep 0.08 keyup Tab
    wait_true 5 dim_field && break
done
await_true 5 "the pause screen" dim_field
sleep 1
pause_share=$(share "$game")

for attempt in 1 2 3 4; do
    x keydown Return sleep 0.08 keyup Return
    wait_true 5 bright_field && break
done
await_true 5 "play after the pause" bright_field
play_share=$(share "$game")

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "share of one core over ${seconds} s:"
echo "  bare SDL presenting 800x600: $bare_share"
echo "  menu:  $menu_share  ($(ratio "$menu_share" "$bare_share") of bare)"
echo "  play:  $play_share  ($(ratio "$play_share" "$bare_share") of bare)"
echo "  pause: $pause_share  ($(ratio "$pause_share" "$bare_share") of bare)"
