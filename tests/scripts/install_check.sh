#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The installed game: `cmake --install` into a temporary prefix, with a
# temporary HOME, then
#   - the installed program answers --help and --version, and refuses an
#     unknown option with one line and exit code 2;
#   - the desktop entry and the AppStream metainfo validate;
#   - the installed program starts headless (SDL's dummy drivers) and makes
#     the player's folder in $XDG_DATA_HOME;
#   - the whole game runs headless on the installed data (quarn-headless
#     --data), plays into level 1 and saves with S and 1;
#   - the installed program runs under Xvfb in its real window, started by
#     its menu entry's command from another folder, plays into level 1 and
#     saves with S and 1;
#   - the player's files are in the player's folder, and nothing under the
#     prefix was written.
#
#   tests/scripts/install_check.sh [BUILD_DIR]      (default: build)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d /tmp/quarn-install-XXXXXX)
prefix="$work/prefix"
game=""
finish() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
. "$here/fail.sh"

mkdir -p "$work/home" "$work/elsewhere"
export HOME="$work/home"
unset XDG_DATA_HOME
cmake --install "$build" --prefix "$prefix" >/dev/null
quarn="$prefix/games/quarn"
# Every file under the prefix with its checksum, to compare at the end.
snapshot() { (cd "$prefix" && find . -type f -print0 | sort -z | xargs -0 md5sum && find . | sort); }
snapshot >"$work/before"

# ---- the command line ------------------------------------------------------
"$quarn" --help >"$work/out" || fail "--help exited $?"
grep -q -- "--data DIR" "$work/out" || fail "--help does not name --data"
[ "$("$quarn" --version)" = "$(sed -n 's/^project(Quarn VERSION \([0-9.]*\).*/quarn \1/p' \
    "$(dirname "$0")/../../CMakeLists.txt")" ] || fail "--version is not the project's version"
set +e
"$quarn" --no-such-option >"$work/out" 2>"$work/err"
code=$?
set -e
[ "$code" -eq 2 ] || fail "an unknown option exited $code, not 2"
[ "$(wc -l <"$work/err")" -eq 1 ] && [ ! -s "$work/out" ] || fail "an unknown option did not give one line on stderr"

# ---- the desktop's files ---------------------------------------------------
desktop="$prefix/share/applications/org.quarn.Quarn.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.quarn.Quarn.metainfo.xml" >"$work/out" ||
    { cat "$work/out"; fail "appstreamcli validate"; }
for size in 48 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/quarn.png" ] || fail "no $size icon"
done
gzip -t "$prefix/share/man/man6/quarn.6.gz" || fail "no compressed man page"

# Waits at most $2 seconds for process $1 to end; its exit code in $ended.
await_exit() {
    tries=$(($2 * 4))
    while kill -0 "$1" 2>/dev/null; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "the game did not end within $2 seconds"
        sleep 0.25
    done
    set +e
    wait "$1"
    ended=$?
    set -e
}

# ---- the installed program headless ---------------------------------------
# A player who set XDG_DATA_HOME gets the folder there.
cd "$work/elsewhere"
XDG_DATA_HOME="$work/xdg" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$quarn" 2>"$work/err" &
game=$!
sleep 4
kill -TERM "$game"
await_exit "$game" 60
game=""
[ "$ended" -eq 0 ] || { cat "$work/err"; fail "the headless program exited $ended"; }
[ -s "$work/xdg/quarn/progress.dat" ] && [ -s "$work/xdg/quarn/record.dat" ] ||
    fail "the first start made no progress.dat and record.dat in \$XDG_DATA_HOME/quarn"
[ "$(stat -c %a "$work/xdg/quarn")" = 700 ] || fail "the player's folder is not the player's alone"

# ---- the whole game headless on the installed data -------------------------
# After the loading screen and the title: the menu's New game, a step to
# the right in level 1, then S and 1.
cat >"$work/play.txt" <<'SCRIPT'
at 16000 mouse move -1000 1000
at 16600 mouse move 30 -90
at 17000 mouse down
at 17100 mouse up
at 22000 key down Right
at 22300 key up Right
at 23000 key down S
at 23100 key up S
at 24000 key down 1
at 24100 key up 1
SCRIPT
summary=$("$build/quarn-headless" --data "$prefix/share/games/quarn" --script "$work/play.txt" --max-ms 28000)
case "$summary" in
*"gamestate=8 level=1 "*) ;;
*) fail "headless play did not reach level 1: $summary" ;;
esac
player="$HOME/.local/share/quarn"
[ -s "$player/progress.dat" ] && [ -s "$player/record.dat" ] || fail "no progress.dat and record.dat in $player"
[ -s "$player/save.001" ] || fail "S and 1 wrote no save.001 in $player (headless)"
rm "$player/save.001"

# ---- the installed program in its real window under Xvfb -------------------
# The X session's helpers clean up as finish does, and take over its trap.
. "$here/xvfb_session.sh"
start_xvfb 800x600x24 "$work"
[ -n "$(cat "$work/display" 2>/dev/null)" ] || fail "Xvfb did not start"
export DISPLAY="$display"
# The menu is up when the gold arrow of "New game" shows at (100, 380).
in_menu() {
    # shellcheck disable=SC2046
    set -- $(pixel 100 380)
    [ $# -eq 3 ] && [ "$1" -gt 200 ] && [ "$2" -gt 170 ] && [ "$3" -lt 160 ]
}

# The menu entry's command, run from another folder with the prefix on PATH.
command=$(sed -n 's/^Exec=//p' "$desktop")
PATH="$prefix/games:$PATH" SDL_AUDIODRIVER=dummy $command 2>"$work/err" &
game=$!
# The loading screen and the title take their time on a loaded machine (and
# much more in a sanitizer build).
await_true 120 "the menu" in_menu
sleep 1
start_new_game || fail "the real window never showed the play field"
sleep 4
x keydown s sleep 0.05 keyup s sleep 1.5 keydown 1 sleep 0.05 keyup 1
sleep 2
[ -s "$player/save.001" ] || fail "S and 1 wrote no save.001 in $player (real window)"
kill -TERM "$game"
await_exit "$game" 60
game=""
[ "$ended" -eq 0 ] || { cat "$work/err"; fail "the real program exited $ended"; }

# ---- nothing written under the prefix --------------------------------------
snapshot >"$work/after"
cmp -s "$work/before" "$work/after" || { diff "$work/before" "$work/after" | head; fail "files under the prefix changed"; }
ls "$player" | grep -qv -e '^progress.dat$' -e '^record.dat$' -e '^save.00[1-5]$' -e '^settings.txt$' -e '^quarn.lock$' &&
    fail "unexpected files in $player: $(ls "$player")"
echo "install check: passed"
