#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# A soak: one headless run of 30 virtual minutes of random play from the
# title (new games from the menu, arrows held at random, Enter now and then
# to carry on past a pause, a game over or the ending), with the program's
# memory reported every virtual minute. It passes when the memory at the
# end is within 10% of the memory after the first minute.
#
#   bench/soak.sh [BUILD_DIR [SEED]]   (default: build, seed 1)
# QUARN_SOAK_MINUTES sets the virtual length (default 30).
set -eu

build=$(cd "${1:-build}" && pwd)
seed=${2:-1}
minutes=${QUARN_SOAK_MINUTES:-30}
work=$(mktemp -d /tmp/quarn-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$build/game/." "$work/"
rm -f "$work/progress.dat" "$work/record.dat" "$work"/save.00? "$work"/map.00?

python3 - "$seed" "$minutes" >"$work/soak.txt" <<'PY'
import random, sys
random.seed(int(sys.argv[1]))
end = int(sys.argv[2]) * 60000
t = 12000
def tap(key, hold=40):
    global t
    print(f"at {t} key down {key}")
    print(f"at {t + hold} key up {key}")
    t += hold + 40
def new_game():
    # The menu's pointer moves twice as far as the mouse: to the corner,
    # then onto the New game icon at (100, 400).
    global t
    print(f"at {t} mouse move -2000 -2000")
    print(f"at {t + 150} mouse move 40 190")
    print(f"at {t + 300} mouse down")
    print(f"at {t + 350} mouse up")
    t += 500
while t < end:
    if random.random() < 0.08:
        new_game()
    elif random.random() < 0.15:
        tap("Return")
    else:
        tap(random.choice(["Left", "Right", "Up", "Down"]), random.randint(100, 1500))
print(f"at {end} close")
PY

cd "$work"
"$build/quarn-headless" --dir "$work" --script "$work/soak.txt" --max-ms $((minutes * 60000 + 5000)) \
    --report-every 60000 >"$work/summary" 2>"$work/report"
cat "$work/report" "$work/summary"
first=$(sed -n 's/^ms=[0-9]* rss_kb=\([0-9]*\).*/\1/p' "$work/report" | head -1)
last=$(sed -n 's/^ms=[0-9]* rss_kb=\([0-9]*\).*/\1/p' "$work/report" | tail -1)
[ -n "$first" ] && [ -n "$last" ] || { echo "FAIL: no memory reported"; exit 1; }
echo "memory after the first minute ${first} kB, at the end ${last} kB"
if [ "$last" -gt $((first + first / 10)) ]; then
    echo "FAIL: the memory grew by more than 10%"
    exit 1
fi
echo "PASS"
