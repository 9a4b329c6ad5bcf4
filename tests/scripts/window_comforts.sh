#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# What a desktop player expects of the game in a window, in a real window
# under Xvfb with openbox: the window's class is the desktop entry's id; the
# pointer is free to leave the window; a click where the system pointer
# stands picks the menu's "New game"; minimised in play, the game pauses
# and no life is lost, and Enter resumes; the window closes through the
# window manager with exit code 0. Without any display the program says so
# in one line and exits 1.
#
#   tests/scripts/window_comforts.sh [BUILD_DIR [SKIP_REASON]]   (default: build)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
prepare_game_copy "${1:-build}" "${2:-}" comforts Xvfb openbox xdotool wmctrl xprop import
failed_screen=/tmp/quarn-comforts-failed.png

# ---- no display at all ------------------------------------------------------
set +e
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 20 ./quarn >"$work/out" 2>"$work/err")
code=$?
set -e
[ "$code" -eq 1 ] || fail "with no display the program exited $code, not 1"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "no display" "$work/err" ||
    { cat "$work/err"; fail "with no display stderr was not one line naming it"; }

start_xvfb 1280x1024x24 "$work"
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 1
cd "$work"
DISPLAY="$display" SDL_AUDIODRIVER=dummy ./quarn --window >"$work/log" 2>&1 &
game=$!

window=""
find_window() { window=$(x search --name '^Quarn$' 2>/dev/null | head -1); [ -n "$window" ]; }
await_true 30 "the game's window" find_window
# The frame fills the 800 x 600 window; the window manager placed it.
place_origin() {
    eval "$(x getwindowgeometry --shell "$window")"
    origin_x=$X
    origin_y=$Y
}
place_origin
await_true 90 "the menu" menu_shown

xprop -display "$display" -id "$window" WM_CLASS | grep -q '"org.quarn.Quarn", "org.quarn.Quarn"' ||
    fail "the window's class is not org.quarn.Quarn: $(xprop -display "$display" -id "$window" WM_CLASS)"

# Away from the window the pointer goes where it is sent.
x mousemove 1200 960
sleep 0.3
eval "$(x getmouselocation --shell)"
[ "$X" -eq 1200 ] && [ "$Y" -eq 960 ] || fail "the pointer was held at $X,$Y instead of 1200,960"

# The game's pointer stands where the system pointer is: a click on the
# spot of "New game" starts play.
started=no
for attempt in 1 2 3 4; do
    x mousemove $((origin_x + 80)) $((origin_y + 400)) sleep 0.5 mousedown 1 sleep 0.08 mouseup 1
    if wait_true 10 in_play; then started=yes; break; fi
done
[ "$started" = yes ] || fail "a click on New game where the pointer stood started no game"
await_true 30 "the level at full brightness" bright_field

# The lives counter under the field, before and after the window went away.
lives() { DISPLAY="$display" import -window root -crop "100x30+$((origin_x + 10))+$((origin_y + 440))" -depth 8 rgb:- 2>/dev/null | md5sum; }
before=$(lives)
x windowminimize --sync "$window"
sleep 12
x windowactivate --sync "$window" 2>/dev/null || x windowmap --sync "$window"
sleep 1
await_true 15 "the pause screen after the window came back" dim_field
tap_until Return bright_field || fail "Enter did not resume the game"
[ "$(lives)" = "$before" ] || fail "a life was lost while the window was minimised"

close_expecting_success
grep -q '^window window$' "$work/settings.txt" || fail "settings.txt did not keep the window mode"
echo "window comforts: passed"
