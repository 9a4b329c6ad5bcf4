# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the scripts that drive the real program under Xvfb: sourced, not
# run. start_xvfb SIZE WORKDIR starts an X server on a free display (its
# number in $display) and cleans up $game, $wm, the server and WORKDIR when
# the script ends.

# skip_unless_ready REASON TOOL...: exit 77 (skipped) when REASON is not
# empty or a TOOL is not installed.
skip_unless_ready() {
    if [ -n "$1" ]; then
        echo "SKIP: not run in $1"
        exit 77
    fi
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed (./setup.sh installs it)"
            exit 77
        fi
    done
}

# game_copy BUILD_DIR NAME: prints the path of a new folder under /tmp that
# holds the built game without any player's files.
game_copy() {
    copy=$(mktemp -d "/tmp/quarn-$2-XXXXXX")
    cp -r "$1/game/." "$copy/"
    rm -f "$copy/progress.dat" "$copy/record.dat" "$copy"/save.00? "$copy/settings.txt"
    echo "$copy"
}

# prepare_game_copy BUILD_DIR SKIP_REASON NAME TOOL...: skips as
# skip_unless_ready does; otherwise sets $build to the build folder's full
# path and $work to a new game copy named NAME.
prepare_game_copy() {
    copy_from=$1
    copy_name=$3
    skip_reason=$2
    shift 3
    skip_unless_ready "$skip_reason" "$@"
    build=$(cd "$copy_from" && pwd)
    work=$(game_copy "$build" "$copy_name")
}

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$2/display" >/dev/null 2>&1 &
    xvfb=$!
    session_dir=$2
    game=""
    wm=""
    trap finish_xvfb EXIT
    for i in 1 2 3 4 5 6 7 8 9 10; do
        [ -s "$2/display" ] && break
        sleep 0.5
    done
    display=":$(cat "$2/display")"
}

# A window manager on the display, its process in $wm.
start_openbox() {
    DISPLAY="$display" openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
}

# start_quiet_game DIR [OPTION...]: the game of folder DIR on the display,
# without sound; its process in $game, its output in DIR/log. The shell
# stays in DIR.
start_quiet_game() {
    cd "$1"
    shift
    DISPLAY="$display" SDL_AUDIODRIVER=dummy ./quarn "$@" >log 2>&1 &
    game=$!
}

finish_xvfb() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$session_dir"
}

# fail MESSAGE...: ends the script as failed; with $failed_screen set, the
# last screen is kept there.
fail() {
    echo "FAIL: $*"
    if [ -n "${failed_screen:-}" ] && DISPLAY="$display" import -window root "$failed_screen" 2>/dev/null; then
        echo "(last screen: $failed_screen)"
    fi
    exit 1
}

x() { DISPLAY="$display" xdotool "$@"; }

# Where the game's frame starts on the screen: (0, 0) full screen on a
# screen of the frame's size; a script with a window sets it to the window's.
# Full screen on a larger screen the frame is scaled by scale_num/scale_den.
origin_x=0
origin_y=0
scale_num=1
scale_den=1
on_screen() { echo $((origin_x + $1 * scale_num / scale_den)) $((origin_y + $2 * scale_num / scale_den)); }

# The colour of one pixel of the frame as "R G B".
pixel() {
    set -- $(on_screen "$1" "$2")
    DISPLAY="$display" import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# The mean brightness (0..255) of a rectangle of the frame: X Y W H.
field_brightness() {
    set -- $(on_screen "$1" "$2") $(($3 * scale_num / scale_den)) $(($4 * scale_num / scale_den))
    DISPLAY="$display" import -window root -crop "$3x$4+$1+$2" -colorspace gray -format '%[fx:int(255*mean)]' info:- 2>/dev/null || echo 0
}

green() { [ "$2" -gt $(($1 + 20)) ] && [ "$2" -gt $(($3 + 20)) ]; }
bright_field() { [ "$(field_brightness 0 0 420 420)" -ge 80 ]; }
dim_field() { [ "$(field_brightness 0 0 420 420)" -lt 50 ]; }

# The play field's grass at the left, or the menu's banner on the upper half.
in_play() { set -- $(pixel 100 300); [ $# -eq 3 ] && green "$@"; }
menu_shown() { [ "$(field_brightness 200 50 400 100)" -gt 20 ] && ! in_play; }

# A new game with the mouse: the pointer into the bottom-left corner, then
# (at the menu's double speed) onto "New game", a click; again until the play
# field shows. False when it never does.
start_new_game() {
    for attempt in 1 2 3 4 5 6 7 8; do
        x mousemove_relative -- -1000 1000 sleep 0.6 mousemove_relative -- 30 -90 sleep 0.4 \
            mousedown 1 sleep 0.08 mouseup 1
        wait_true 8 in_play && return 0
    done
    return 1
}

# wait_true SECONDS TEST...: true as soon as TEST passes, false after SECONDS.
wait_true() {
    tries=$(($1 * 2))
    shift
    while [ "$tries" -gt 0 ]; do
        "$@" && return 0
        sleep 0.5
        tries=$((tries - 1))
    done
    return 1
}

# tap_until KEY TEST...: taps KEY until TEST passes (a few tries, 5 s each);
# false when it never does.
tap_until() {
    key=$1
    shift
    for attempt in 1 2 3 4; do
        x keydown "$key" sleep 0.08 keyup "$key"
        wait_true 5 "$@" && return 0
    done
    return 1
}

# await_true SECONDS WHAT TEST...: the same, or the script fails naming WHAT.
await_true() {
    limit=$1
    what=$2
    shift 2
    wait_true "$limit" "$@" || fail "the screen never showed $what within $limit s"
}

# close_expecting_success: closes the window named Quarn through the window
# manager; the script fails unless the program ($game) then ends, with exit
# code 0, within 30 s.
close_expecting_success() {
    DISPLAY="$display" wmctrl -c Quarn || fail "the window manager found no window named Quarn"
    code=""
    for i in $(seq 1 60); do
        if ! kill -0 "$game" 2>/dev/null; then
            wait "$game" && code=0 || code=$?
            break
        fi
        sleep 0.5
    done
    [ -n "$code" ] || fail "the program was still running 30 s after its window was closed"
    game=""
    [ "$code" -eq 0 ] || fail "the program ended with exit code $code"
}
