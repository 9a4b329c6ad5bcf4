#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Turns a map drawn in the editor into a level block of the design files
(tools/levels/band*.txt), so that it can join the built-in table.

    python3 tools/levels/import_map.py MAP --level N --name NAME [--delay D]

MAP is a map file of the editor (map.001 ... map.005) or its export map.txt.
The block is printed; paste it into a band file and run design.py. D is the
enemy delay the map was proven with (quarn-solve --map MAP --enemy-delay D);
the timer is test play's 600.

The block is checked by reading it back with design.py's own reader: every
cell and object must come back as the map holds it. A map that the design
format cannot hold is refused with the reason: a border cell that is not
wall, a terrain code with no map letter, an object off the cells or on a
cell that is not floor, two objects on one cell, or a key without its door.
"""
import argparse
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design  # noqa: E402

SIDE = 401
CELL = 20
NO_PLACE = 999
# The placement pairs in the order of the map file and the export, with
# the design format's name for each ('' for the player and enemy, in cells).
PAIRS = [('keyx', 'keyy', 'key'), ('doorx', 'doory', 'door'), ('keyx2', 'keyy2', 'key2'),
         ('door2x', 'door2y', 'door2'), ('telex[0]', 'teley[0]', 'tele0'), ('telex[1]', 'teley[1]', 'tele1'),
         ('monx', 'mony', 'mon'), ('xmonx', 'xmony', 'xmon'), ('mushx', 'mushy', 'mush'), ('x', 'y', 'start'),
         ('ex', 'ey', 'enemy'), ('gemx', 'gemy', 'gem'), ('outx', 'outy', 'out'), ('gatex', 'gatey', 'gate'),
         ('buttonx', 'buttony', 'button')]
IN_CELLS = {'start', 'enemy'}


def refuse(text):
    sys.exit('import_map: %s' % text)


def integer(token):
    """One number as the game's reader takes it: sign, 0x hexadecimal, 0 octal."""
    m = re.fullmatch(r'([+-]?)(0[xX][0-9a-fA-F]+|0[0-7]*|[1-9][0-9]*)', token)
    if not m:
        refuse('%r is not a number' % token)
    sign, digits = m.groups()
    if digits[:2].lower() == '0x':
        value = int(digits, 16)
    elif digits.startswith('0'):
        value = int(digits, 8)
    else:
        value = int(digits)
    return -value if sign == '-' else value


def read_map_file(text):
    tokens = text.split()
    if len(tokens) < 1 + SIDE * SIDE + 2 * len(PAIRS):
        refuse('the map file ends early')
    values = [integer(t) for t in tokens[1:1 + SIDE * SIDE + 2 * len(PAIRS)]]
    cells = {}
    for x in range(21):
        for y in range(21):
            cells[(x, y)] = values[x * CELL * SIDE + y * CELL]
    rest = values[SIDE * SIDE:]
    return cells, {name: (rest[2 * i], rest[2 * i + 1]) for i, (_, _, name) in enumerate(PAIRS)}, True


def read_export(text):
    cells = {(x, y): 1 for x in range(21) for y in range(21)}
    for x, y, code in re.findall(r'SetTerrain\((-?\d+),(-?\d+),(-?\d+)\);', text):
        cells[(int(x), int(y))] = int(code)
    assignments = dict(re.findall(r'([a-z0-9\[\]]+)=(-?\d+);', text))
    places = {}
    for xname, yname, name in PAIRS:
        if xname not in assignments or yname not in assignments:
            refuse('the export has no %s' % xname)
        places[name] = (int(assignments[xname]), int(assignments[yname]))
    return cells, places, False


def to_grid(cells, places, has_border):
    """19 rows of map letters, and the design's view of them to check against."""
    letters = {code: letter for letter, (code, _) in design.TERRAIN.items()}
    object_letter = {name: letter for letter, name in design.PLACEMENTS.items()}
    if has_border:
        for (x, y), code in cells.items():
            if (x in (0, 20) or y in (0, 20)) and code != 1:
                refuse('border cell (%d, %d) holds %d, not wall' % (x, y, code))
    rows = [[None] * 19 for _ in range(19)]
    for y in range(1, 20):
        for x in range(1, 20):
            code = cells[(x, y)]
            if code not in letters:
                refuse('cell (%d, %d) holds code %d, which has no map letter' % (x, y, code))
            rows[y - 1][x - 1] = letters[code]
    placed = {}
    for name, (px, py) in places.items():
        if name not in IN_CELLS and (px, py) == (NO_PLACE, NO_PLACE):
            continue
        if name in IN_CELLS:
            cx, cy = px, py
        elif px % CELL or py % CELL:
            refuse('the %s stands at pixel (%d, %d), off the cells' % (name, px, py))
        else:
            cx, cy = px // CELL, py // CELL
        if not (1 <= cx <= 19 and 1 <= cy <= 19):
            refuse('the %s stands at cell (%d, %d), outside the field' % (name, cx, cy))
        here = rows[cy - 1][cx - 1]
        if here != '.':
            refuse('the %s at cell (%d, %d) stands on %r, not on floor' % (name, cx, cy, here))
        rows[cy - 1][cx - 1] = object_letter[name]
        placed[name] = (cx, cy)
    return [''.join(row) for row in rows], placed


def block(number, name, delay, rows):
    lines = ['level %d %s' % (number, name)]
    if delay != 3:
        lines.append('delay %d' % delay)
    return '\n'.join(lines + ['map'] + rows) + '\n'


def check(text, number, cells, placed):
    """Reads the block back with the design tool; it must give the same map."""
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as out:
        out.write(text)
    try:
        levels = design.parse(out.name)
    finally:
        os.unlink(out.name)
    if len(levels) != 1 or levels[0].number != number:
        refuse('the block does not read back as one level')
    design_cells, design_places = design.analyse(levels[0])
    for (x, y), (code, _) in design_cells.items():
        if cells[(x, y)] != code and (x, y) not in placed.values():
            refuse('cell (%d, %d) reads back as %d' % (x, y, code))
    if design_places != placed:
        refuse('the objects read back as %r' % design_places)


def main():
    parser = argparse.ArgumentParser(description='Import an editor map as a level design block.')
    parser.add_argument('map')
    parser.add_argument('--level', type=int, required=True)
    parser.add_argument('--name', required=True)
    parser.add_argument('--delay', type=int, default=3)
    args = parser.parse_args()
    with open(args.map, encoding='ascii', errors='replace') as f:
        text = f.read()
    cells, places, has_border = read_export(text) if 'SetTerrain(' in text else read_map_file(text)
    rows, placed = to_grid(cells, places, has_border)
    result = block(args.level, args.name, args.delay, rows)
    check(result, args.level, cells, placed)
    sys.stdout.write(result)


if __name__ == '__main__':
    main()
