#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program full screen on a bare 1280 x 800 X server (no window
# manager): the menu's picture fills the height, 4:3 and centred between
# black bars. F11 makes it an 800 x 600 window in the middle, shown unscaled,
# and F11 again brings the scaled picture back, so the window changes
# between the scaling renderer and the unscaled one both ways.
# Then a help page, a screen that stands still waiting for a key: after F11,
# F11 again, Alt+Enter and Alt+Enter again the page must be shown anew, whole
# and at the window's scale, each time like the page as it first came.
#
#   tests/scripts/scaled_window.sh [BUILD_DIR [SKIP_REASON]]   (default: build)
# Exit code 77 (skipped) when a reason to skip is given, or when Xvfb,
# xdotool or ImageMagick is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
skip_unless_ready "${2:-}" Xvfb xdotool import compare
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

# ---- a help page shown again after each change of window ----
# The frame where it stands, as a 200 x 150 picture: full screen scaled from
# x = 107, or the window's 800 x 600 from (240, 100).
frame_sample() { DISPLAY="$display" import -window root -crop "$1" +repage -resize '200x150!' -depth 8 "$2" 2>/dev/null; }
full_sample() { frame_sample 1066x800+107+0 "$1"; }
window_sample() { frame_sample 800x600+240+100 "$1"; }
# How far two samples differ, 0 (alike) to 1; nothing when they cannot be read.
difference() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p'; }
# like SAMPLE WHERE: the screen shows the reference page there.
like() {
    "$2" "$work/now.png" &&
        awk -v d="$(difference "$work/now.png" "$1")" 'BEGIN { exit !(d != "" && d < 0.04) }'
}
# A still picture that is not the menu: the same twice, half a second apart.
page_still() {
    full_sample "$work/a.png" && sleep 0.5 && full_sample "$work/b.png" &&
        awk -v d="$(difference "$work/a.png" "$work/b.png")" -v m="$(difference "$work/a.png" "$work/menu.png")" \
            'BEGIN { exit !(d != "" && m != "" && d < 0.001 && m > 0.1) }'
}

full_sample "$work/menu.png"
for attempt in 1 2 3 4; do
    x mousemove_relative -- -1000 1000 sleep 0.6 mousemove_relative -- 280 -90 sleep 0.4 \
        mousedown 1 sleep 0.08 mouseup 1
    wait_true 8 page_still && break
    [ "$attempt" -lt 4 ] || fail "the Help icon did not open a help page"
done
cp "$work/a.png" "$work/page.png"

for change in F11 alt+Return; do
    x key "$change"
    await_true 5 "the help page whole in the 800 x 600 window after $change" like "$work/page.png" window_sample
    x key "$change"
    await_true 5 "the help page whole and scaled full screen after $change again" like "$work/page.png" full_sample
done

kill -0 "$game" 2>/dev/null || fail "the program ended"
echo "PASS: scaled 4:3 between black bars, an unscaled window and back, on a bare 1280x800 X server;" \
    "a help page shown anew after F11 and Alt+Enter both ways"
