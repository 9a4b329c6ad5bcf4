# Shared by the scripts that drive the real program under Xvfb: sourced, not
# run. start_xvfb SIZE WORKDIR starts an X server on a free display (its
# number in $display) and cleans up $game, $wm, the server and WORKDIR when
# the script ends.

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

finish_xvfb() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$session_dir"
}

x() { DISPLAY="$display" xdotool "$@"; }

# The colour of one pixel of the screen as "R G B".
pixel() {
    DISPLAY="$display" import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# The mean brightness (0..255) of a rectangle: X Y W H.
field_brightness() {
    DISPLAY="$display" import -window root -crop "$3x$4+$1+$2" -colorspace gray -format '%[fx:int(255*mean)]' info:- 2>/dev/null || echo 0
}

green() { [ "$2" -gt $(($1 + 20)) ] && [ "$2" -gt $(($3 + 20)) ]; }
bright_field() { [ "$(field_brightness 0 0 420 420)" -ge 80 ]; }
dim_field() { [ "$(field_brightness 0 0 420 420)" -lt 50 ]; }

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

# await_true SECONDS WHAT TEST...: the same, or the script fails naming WHAT.
await_true() {
    limit=$1
    what=$2
    shift 2
    wait_true "$limit" "$@" || fail "the screen never showed $what within $limit s"
}
