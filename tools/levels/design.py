#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Turns the level designs (tools/levels/band*.txt, drawn as 19 x 19 maps of
the interior) into the C++ level files of the built-in table.

    python3 tools/levels/design.py          # rewrites src/level/levels_*.cpp,
                                            # levels.h and level_table.cpp
    python3 tools/levels/design.py --out DIR  # writes them into DIR instead

A design file holds one block per level:

    band The caverns ...  (once, before the first level: what the band teaches
                        and combines, a paragraph for docs/levels.md)
    level 4 Four rooms
    idea A key that ...  (after level 42: the level's idea in one line, for
                        docs/levels.md; not part of the level itself)
    tight 45           (optional: the level may leave less than the usual
                        share of its timer; level 45 taught its trick)
    delay 2            (optional: enemyDelay, default 3)
    time 800           (optional: timeLeft, default 600)
    gate open          (optional: the gate starts open)
    touch 3 5 .        (level 18 only: the cell is first written as this map
                        letter, then set again to what the map shows)
    map
    ...19 rows of 19 letters...

Levels 1 to 3 are written by hand in levels_001_003.cpp and are not here.
"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVEL_DIR = os.path.join(ROOT, 'src', 'level')

# Map letters of the terrain: letter -> (code, enumerator).
TERRAIN = {
    '.': (0, 'Floor'), '#': (1, 'Wall'), '~': (2, 'Lava'), '|': (3, 'Barrier'),
    'c': (4, 'CrumblingFloor'), 'w': (5, 'WallTrap'), '1': (6, 'CopperCoin'),
    '2': (7, 'SilverCoin'), '3': (8, 'GoldCoin'), 's': (9, 'Scroll'), 'V': (10, 'Vault'),
    'b': (11, 'Boot'), 'a': (12, 'Ankh'), 'z': (14, 'ZapperOff'), 'Z': (15, 'ZapperOn'),
    '>': (16, 'ArrowRight'), 'v': (17, 'ArrowDown'), '^': (18, 'ArrowUp'), '<': (19, 'ArrowLeft'),
    'r': (20, 'Ring'), '!': (28, 'Barrier2'), 'o': (29, 'Ornament'),
}
# Map letters of the single objects and the actors (on floor).
PLACEMENTS = {
    'P': 'start', 'E': 'enemy', 'G': 'gem', 'X': 'out', 'K': 'key', 'D': 'door', 'k': 'key2',
    'd': 'door2', 'T': 'tele0', 't': 'tele1', 'M': 'mon', 'N': 'xmon', 'm': 'mush', 'B': 'button',
    'g': 'gate',
}
# The statement that places each object in an operation list.
PLACE_CALL = {
    'key': 'PlaceKey', 'door': 'PlaceDoor', 'key2': 'PlaceKey2', 'door2': 'PlaceDoor2',
    'mon': 'PlaceMon', 'xmon': 'PlaceXmon', 'mush': 'PlaceMush', 'button': 'PlaceButton',
    'gem': 'PlaceGem', 'out': 'PlaceOut',
}
PLACE_ORDER = ['key', 'door', 'key2', 'door2', 'tele0', 'tele1', 'mon', 'xmon', 'mush', 'button', 'gate',
               'gem', 'out']
# One-cell setters of the level statements.
CELL_SETTER = {
    'Wall': 'PutWall', 'Lava': 'SetLava', 'Barrier': 'SetBarrier', 'CrumblingFloor': 'SetCrumblingFloor',
    'WallTrap': 'SetWallTrap', 'Scroll': 'SetScroll', 'Vault': 'SetVault', 'Boot': 'SetBoot',
    'Ankh': 'SetAnkh', 'ArrowRight': 'SetArrowRight', 'ArrowDown': 'SetArrowDown', 'ArrowUp': 'SetArrowUp',
    'ArrowLeft': 'SetArrowLeft', 'Ring': 'SetRing', 'Barrier2': 'SetBarrier2',
}
# The levels kept as full grids in the map editor's export shape.
FULL_GRIDS = {6, 18, 55, 61, 67, 84, 87, 89, 90, 92, 93, 94, 96, 100, 104, 106, 114, 120, 121, 122, 123,
              135, 139, 144, 145}
BANDS = [(4, 24), (25, 49), (50, 74), (75, 99), (100, 124), (125, 150), (151, 151)]
N = 19


class Level:
    def __init__(self, number, name):
        self.number = number
        self.name = name
        self.idea = ''
        self.delay = 3
        self.time = 600
        self.gate_open = False
        self.touches = []
        self.rows = []
        self.delay_given = False
        self.time_given = False
        self.taught_by = 0


def fail(where, text):
    sys.exit('%s: %s' % (where, text))


def parse(path):
    levels = []
    current = None
    reading_map = False
    for number, raw in enumerate(open(path), 1):
        where = '%s:%d' % (os.path.basename(path), number)
        line = raw.rstrip('\n')
        if reading_map:
            current.rows.append(line)
            if len(line) != N:
                fail(where, 'map row of %d letters' % len(line))
            if len(current.rows) == N:
                reading_map = False
            continue
        text = line.split('#', 1)[0].strip() if not line.startswith(('level', 'idea', 'band')) else line.strip()
        if not text:
            continue
        words = text.split()
        if words[0] == 'band':
            if current is not None:
                fail(where, 'the band line comes before the first level')
        elif words[0] == 'level':
            current = Level(int(words[1]), ' '.join(words[2:]))
            levels.append(current)
        elif words[0] == 'idea':
            current.idea = ' '.join(words[1:])
        elif words[0] == 'tight':
            current.taught_by = int(words[1])
        elif words[0] == 'delay':
            current.delay, current.delay_given = int(words[1]), True
        elif words[0] == 'time':
            current.time, current.time_given = int(words[1]), True
        elif words[0] == 'gate' and words[1] == 'open':
            current.gate_open = True
        elif words[0] == 'touch':
            current.touches.append((int(words[1]), int(words[2]), words[3]))
        elif words[0] == 'map':
            reading_map = True
        else:
            fail(where, 'unknown line %r' % text)
    return levels


def analyse(level):
    """Terrain codes by cell (x, y from 1) and placements by cell."""
    where = 'level %d' % level.number
    if len(level.rows) != N:
        fail(where, 'map has %d rows' % len(level.rows))
    cells = {}
    places = {}
    for y, row in enumerate(level.rows, 1):
        for x, letter in enumerate(row, 1):
            if letter in TERRAIN:
                cells[(x, y)] = TERRAIN[letter]
            elif letter in PLACEMENTS:
                cells[(x, y)] = TERRAIN['.']
                name = PLACEMENTS[letter]
                if name in places:
                    fail(where, 'two %s' % name)
                places[name] = (x, y)
            else:
                fail(where, 'unknown letter %r at %d,%d' % (letter, x, y))
    for name in ('start', 'enemy', 'gem', 'out'):
        if name not in places:
            fail(where, 'no %s' % name)
    for a, b in (('key', 'door'), ('key2', 'door2'), ('tele0', 'tele1'), ('mon', 'xmon')):
        if (a in places) != (b in places):
            fail(where, '%s without %s' % (a, b) if a in places else '%s without %s' % (b, a))
    return cells, places


def rectangles(cells, code):
    """Every rectangle made only of cells holding `code`."""
    found = []
    for y1 in range(1, N + 1):
        for x1 in range(1, N + 1):
            if cells[(x1, y1)][0] != code:
                continue
            width = 0
            while x1 + width <= N and cells[(x1 + width, y1)][0] == code:
                width += 1
            y2 = y1
            while y2 <= N and width > 0:
                w = 0
                while w < width and cells[(x1 + w, y2)][0] == code:
                    w += 1
                width = w
                if width == 0:
                    break
                found.append((x1, y1, x1 + width - 1, y2))
                y2 += 1
    return found


def cover(cells, code):
    """A short list of rectangles covering the cells of one code (greedy)."""
    left = {c for c, v in cells.items() if v[0] == code}
    rects = rectangles(cells, code)
    chosen = []
    while left:
        best, best_gain = None, 0
        for r in rects:
            gain = sum(1 for xx in range(r[0], r[2] + 1) for yy in range(r[1], r[3] + 1) if (xx, yy) in left)
            if gain > best_gain or (gain == best_gain and best is not None and
                                    (r[2] - r[0] + 1) * (r[3] - r[1] + 1) < (best[2] - best[0] + 1) * (best[3] - best[1] + 1)):
                best, best_gain = r, gain
        chosen.append(best)
        left -= {(xx, yy) for xx in range(best[0], best[2] + 1) for yy in range(best[1], best[3] + 1)}
    return sorted(chosen, key=lambda r: (r[1], r[0]))


def terrain_ops(cells):
    ops = []
    codes = sorted({v for v in cells.values() if v[0] != 0}, key=lambda v: (v[0] != 1, v[0]))
    for code, name in codes:
        for x1, y1, x2, y2 in cover(cells, code):
            if x1 == x2 and y1 == y2:
                if name in CELL_SETTER:
                    ops.append('%s(%d, %d);' % (CELL_SETTER[name], x1, y1))
                elif name in ('ZapperOn', 'ZapperOff'):
                    ops.append('SetZapper(%d, %d, %d);' % (x1, y1, 1 if name == 'ZapperOn' else 0))
                else:
                    ops.append('SetTerrain(%d, %d, %s);' % (x1, y1, name))
            elif y1 == y2:
                ops.append('SetTerrainRow(%d, %d, %d, %s);' % (x1, x2, y1, name))
            elif x1 == x2:
                ops.append('SetTerrainColumn(%d, %d, %d, %s);' % (y1, y2, x1, name))
            else:
                ops.append('FillTerrain(%d, %d, %d, %d, %s);' % (x1, y1, x2, y2, name))
    return ops


def operation_list(level, cells, places):
    ops = terrain_ops(cells)
    for name in PLACE_ORDER:
        if name not in places:
            continue
        x, y = places[name]
        if name in PLACE_CALL:
            ops.append('%s(%d, %d);' % (PLACE_CALL[name], x, y))
        elif name in ('tele0', 'tele1'):
            ops.append('PlaceTele(%s, %d, %d);' % (name[-1], x, y))
        elif name == 'gate':
            ops.append('PlaceGate(%d, %d, %d);' % (x, y, 0 if level.gate_open else 1))
    ops.append('SetStart(%d, %d);' % places['start'])
    ops.append('SetEnemyStart(%d, %d);' % places['enemy'])
    if level.delay != 3 or level.delay_given:
        ops.append('enemyDelay = %d;' % level.delay)
    if level.time != 600 or level.time_given:
        ops.append('timeLeft = %d;' % level.time)
    return ops


def pixels(places, name):
    if name not in places:
        return 999, 999
    x, y = places[name]
    return x * 20, y * 20


def export_grid(level, cells, places):
    """The map editor's export: every interior cell, x outermost, then the
    fifteen placement lines."""
    ops = []
    for x in range(1, N + 1):
        for y in range(1, N + 1):
            ops.append('SetTerrain(%d,%d,%d);' % (x, y, cells[(x, y)][0]))
    if level.number == 18:
        # Touched up after the export: three cells written again.
        for x, y, letter in level.touches:
            before = TERRAIN[letter][0]
            index = (x - 1) * N + (y - 1)
            ops[index] = 'SetTerrain(%d,%d,%d);' % (x, y, before)
            ops.append('SetTerrain(%d,%d,%d);' % (x, y, cells[(x, y)][0]))
        ops.append('gemx=%d;gemy=%d;' % pixels(places, 'gem'))
        ops.append('outx=%d;outy=%d;' % pixels(places, 'out'))
        ops.append('ex=%d;ey=%d;' % places['enemy'])
        ops.append('enemyDelay=%d;' % level.delay)
        ops.append('x=%d;y=%d;' % places['start'])
        return ops
    lines = [('keyx', 'keyy', 'key'), ('doorx', 'doory', 'door'), ('keyx2', 'keyy2', 'key2'),
             ('door2x', 'door2y', 'door2'), ('telex[0]', 'teley[0]', 'tele0'), ('telex[1]', 'teley[1]', 'tele1'),
             ('monx', 'mony', 'mon'), ('xmonx', 'xmony', 'xmon'), ('mushx', 'mushy', 'mush')]
    for xn, yn, name in lines:
        ops.append('%s=%d;%s=%d;' % ((xn, pixels(places, name)[0], yn, pixels(places, name)[1])))
    ops.append('x=%d;y=%d;' % places['start'])
    ops.append('ex=%d;ey=%d;' % places['enemy'])
    for xn, yn, name in [('gemx', 'gemy', 'gem'), ('outx', 'outy', 'out'), ('gatex', 'gatey', 'gate'),
                         ('buttonx', 'buttony', 'button')]:
        ops.append('%s=%d;%s=%d;' % ((xn, pixels(places, name)[0], yn, pixels(places, name)[1])))
    if level.gate_open:
        fail('level %d' % level.number, 'an exported grid cannot open its gate')
    if level.delay != 3 or level.delay_given:
        ops.append('enemyDelay=%d;' % level.delay)
    if level.time != 600 or level.time_given:
        ops.append('timeLeft=%d;' % level.time)
    return ops


def file_name(first, last):
    return 'levels_%03d.cpp' % first if first == last else 'levels_%03d_%03d.cpp' % (first, last)


GENERATED = ('// Generated by tools/levels/design.py from tools/levels/%s; change the\n'
             '// design there and run the script again.\n')


def c_string(text):
    return '"%s"' % text.replace('\\', '\\\\').replace('"', '\\"')


def write(path, text):
    with open(path, 'w') as out:
        out.write('// SPDX-License-Identifier: GPL-2.0-or-later\n' + text)


def main():
    out_dir = LEVEL_DIR
    if sys.argv[1:2] == ['--out'] and len(sys.argv) == 3:
        out_dir = sys.argv[2]
    elif len(sys.argv) > 1:
        fail('design', 'usage: design.py [--out DIR]')
    levels = {}
    sources = {}
    for path in sorted(glob.glob(os.path.join(ROOT, 'tools', 'levels', 'band*.txt'))):
        for level in parse(path):
            if level.number in levels:
                fail(path, 'level %d twice' % level.number)
            levels[level.number] = level
            sources[level.number] = os.path.basename(path)
    for first, last in BANDS:
        present = [n for n in range(first, last + 1) if n in levels]
        if not present:
            continue
        source = sources[present[0]]
        out = [GENERATED % source]
        out.append('#include "level/level_ops.h"\n#include "level/levels.h"\n\nnamespace level_script {\n')
        for n in present:
            level = levels[n]
            cells, places = analyse(level)
            if (level.touches != []) != (n == 18):
                fail('level %d' % n, 'touch-ups belong to level 18 only')
            ops = export_grid(level, cells, places) if n in FULL_GRIDS else operation_list(level, cells, places)
            out.append('\n// %s\nvoid Level%03d() {\n' % (level.name, n))
            out.extend('    %s\n' % op for op in ops)
            out.append('}\n')
        out.append('\n} // namespace level_script\n')
        write(os.path.join(out_dir, file_name(first, last)), ''.join(out))
    numbers = sorted(levels)
    header = ['// The built-in levels from 4 on (levels 1 to 3 are declared in level_table.h).\n'
              '// Generated by tools/levels/design.py.\n#pragma once\n\nnamespace level_script {\n']
    header.extend('void Level%03d();\n' % n for n in numbers)
    header.append('} // namespace level_script\n')
    write(os.path.join(out_dir, 'levels.h'), ''.join(header))
    table = ['// Generated by tools/levels/design.py.\n#include "level/level_table.h"\n\n#include "level/levels.h"\n\n'
             'namespace {\n\nconstexpr int32_t LevelCount = 151;\n\nconst LevelEntry entries[LevelCount + 1] = {\n'
             '    nullptr,\n    level_script::Level001,\n    level_script::Level002,\n    level_script::Level003,\n']
    table.extend('    level_script::Level%03d,\n' % n for n in numbers)
    table.append('};\n\n// Levels 1 to 3 have no name.\nconst char* const names[LevelCount + 1] = {\n'
                 '    "",\n    "",\n    "",\n    "",\n')
    table.extend('    %s,\n' % c_string(levels[n].name) for n in numbers)
    table.append('};\n\n} // namespace\n\n'
                 'LevelEntry LevelTableEntry(uint8_t level) { return level <= LevelCount ? entries[level] : nullptr; }\n\n'
                 'const char* LevelName(uint8_t level) { return level <= LevelCount ? names[level] : ""; }\n')
    if numbers != list(range(4, 4 + len(numbers))):
        fail('design', 'levels are not 4 onward without gaps: %s' % numbers)
    write(os.path.join(out_dir, 'level_table.cpp'), ''.join(table))


if __name__ == '__main__':
    main()
