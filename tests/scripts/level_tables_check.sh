#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The built-in level tables are written by tools/levels/design.py from the
# design files: fails when a table in src/level differs from what the
# designs make now (a hand edit, or a design changed without the script run).
set -eu
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
python3 "$source_dir/tools/levels/design.py" --out "$made"
status=0
for file in "$made"/*; do
    name=$(basename "$file")
    if ! cmp -s "$file" "$source_dir/src/level/$name"; then
        echo "src/level/$name differs from what tools/levels/design.py makes of the designs:"
        diff -u "$source_dir/src/level/$name" "$file" | head -20 || true
        status=1
    fi
done
for file in "$source_dir"/src/level/levels_*.cpp; do
    name=$(basename "$file")
    if [ "$name" != levels_001_003.cpp ] && [ ! -e "$made/$name" ]; then
        echo "src/level/$name is made by no design file"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "level tables: $(ls "$made" | wc -l) files as the designs make them"
exit "$status"
