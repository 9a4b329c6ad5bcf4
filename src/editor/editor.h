// SPDX-License-Identifier: GPL-2.0-or-later
// The map editor, a modal screen run from the menu: the map drawn where the
// play field stands, the tool panel on the right, the tool icon as the
// pointer. The state machine runs EditorSetup, then EditorFrame until
// editorDone is set.
#pragma once

void EditorSetup();
// One pass: at most one window message, the frame drawn, the mouse applied,
// and test play when the test-play tool started it.
void EditorFrame();
// The mouse on the panel and the map, then the tool pointer.
void EditorCommands();
