#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# A level's best run in the real program, in a real window under Xvfb:
# with a best of level 1 in the player's folder, Go to level (opened from
# the menu with the mouse) must show its time, frames and score under the
# level; B must play it (the field and the status panel appear) and come
# back to level selection with the best still shown.
#
#   tests/scripts/best_window.sh [BUILD_DIR [SKIP_REASON]]   (default: build)
# Exit code 77 (skipped) when a reason to skip is given, or when Xvfb,
# openbox, xdotool, wmctrl or ImageMagick is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
skip_unless_ready "${2:-}" Xvfb openbox xdotool wmctrl import
build=$(cd "${1:-build}" && pwd)
work=$(game_copy "$build" best)
rm -f "$work"/best.*
printf '\001' >"$work/progress.dat"
cp "$work/solutions/solution.001" "$work/best.001"
start_xvfb 800x600x24 "$work"
start_openbox

start_quiet_game "$work"

failed_screen=/tmp/quarn-best-window-failed.png

# Level selection: the preview where the field is, black beside it. The
# best line's frames and score stand right of x 420; NOT YET ends before.
level_selection() { in_play && [ "$(field_brightness 450 40 340 360)" -lt 3 ]; }
best_shown() { level_selection && [ "$(field_brightness 420 444 220 20)" -gt 20 ]; }
# Watching: the status panel beside the field, as in play.
watching() { in_play && [ "$(field_brightness 450 40 340 360)" -gt 20 ]; }

await_true 90 "the menu" menu_shown
# From the bottom-left corner, at the menu's double speed, onto Go to level.
for attempt in 1 2 3 4; do
    x mousemove_relative -- -1000 1000 sleep 0.6 mousemove_relative -- 100 -90 sleep 0.4 \
        mousedown 1 sleep 0.15 mouseup 1
    wait_true 8 level_selection && break
done
level_selection || fail "the Go to level icon did not open level selection"
wait_true 5 best_shown || fail "level selection does not show the best of level 1"

x keydown b sleep 0.15 keyup b
wait_true 15 watching || fail "B did not play the best run"
wait_true 40 best_shown || fail "the watch did not come back to level selection with the best shown"
grep -q "left alone" "$work/log" && fail "the best was reported broken: $(cat "$work/log")"

close_expecting_success
echo "PASS: level selection showed the best of level 1, B played it and came back"
