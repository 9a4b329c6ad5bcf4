#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Fails when a file of src/ includes from a layer above its own.

The layers, lowest first: platform, media, level and assets (side by side),
game, view, front and solve (side by side), editor, app. A file may include its own layer and any
below it; only platform may include SDL or another system's headers beyond
the standard library. Prints every offending include as FILE:LINE.
"""
import os
import re
import sys

RANK = {'platform': 0, 'media': 1, 'level': 2, 'assets': 2, 'game': 3,
        'view': 4, 'front': 5, 'solve': 5, 'editor': 6, 'app': 7}
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<((SDL|X11|fluidsynth|zlib)[^>]*)>')


def offences(src):
    found = []
    for folder in sorted(os.listdir(src)):
        if folder not in RANK:
            found.append('%s: a folder outside the layers' % os.path.join(src, folder))
            continue
        for root, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                path = os.path.join(root, name)
                with open(path, encoding='utf-8') as text:
                    for number, line in enumerate(text, 1):
                        project = PROJECT_INCLUDE.match(line)
                        if project and RANK.get(project.group(1), 99) > RANK[folder]:
                            found.append('%s:%d: %s includes %s, a higher layer'
                                         % (path, number, folder, project.group(1)))
                        system = SYSTEM_INCLUDE.match(line)
                        if system and folder != 'platform':
                            found.append('%s:%d: only platform includes <%s>' % (path, number, system.group(1)))
    return found


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'src')
    found = offences(src)
    for line in found:
        print(line)
    print('layers: %d offending includes' % len(found))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
