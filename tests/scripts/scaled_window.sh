#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program full screen on a bare 1280 x 800 X server (no window
# manager): the menu's picture fills the height, 4:3 and centred between
# black bars. F11 makes it an 800 x 600 window in the middle, shown unscaled,
# and F11 again brings the scaled picture back, so the window changes
# between the scaling renderer and the unscaled one both ways.
#
#   tests/scripts/scaled_window.sh [BUILD_DIR [SKIP_REASON]]   (default: build)
# Exit code 77 (skipped) when a reason to skip is given, or when Xvfb,
# xdotool or ImageMagick is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
skip_unless_ready "${2:-}" Xvfb xdotool import
build=$(cd "${1:-build}" && pwd)
work=$(game_copy "$build" scaled)
start_xvfb 1280x800x24 "$work"

cd "$work"
DISPLAY="$display" SDL_AUDIODRIVER=dummy ./quarn >"$work/log" 2>&1 &
game=$!

failed_screen=/tmp/quarn-scaled-failed.png

# The menu, not the title: its banner and the lit blocks under the icons.
# The picture is 800 x 600 scaled by 4/3 to 1066 x 800, from x = 107; the
# bars at either side are black.
scaled_menu() { [ "$(field_brightness 374 67 533 133)" -gt 20 ] && [ "$(field_brightness 240 640 800 130)" -gt 40 ]; }
black_bars() {
    [ "$(field_brightness 0 0 100 800)" -eq 0 ] && [ "$(field_brightness 1180 0 100 800)" -eq 0 ] &&
        [ "$(field_brightness 110 0 60 800)" -gt 0 ]
}
# The window of the frame's size in the middle of the screen, from (240, 100):
# its banner and blocks lit, the black screen above it.
unscaled_menu() {
    [ "$(field_brightness 440 150 400 100)" -gt 20 ] && [ "$(field_brightness 340 580 600 100)" -gt 40 ] &&
        [ "$(field_brightness 300 0 700 90)" -eq 0 ]
}

await_true 90 "the scaled menu" scaled_menu
black_bars || fail "the scaled picture is not centred between black bars"

x key F11
await_true 20 "the menu in an 800 x 600 window in the middle" unscaled_menu

x key F11
await_true 20 "the scaled menu again" scaled_menu
black_bars || fail "the scaled picture is not centred between black bars after F11 twice"

kill -0 "$game" 2>/dev/null || fail "the program ended"
echo "PASS: scaled 4:3 between black bars, an unscaled window and back, on a bare 1280x800 X server"
