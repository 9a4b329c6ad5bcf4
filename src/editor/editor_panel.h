// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's tool panel on the right of the screen and its pointer.
#pragma once

#include <cstdint>

// Background, button plates, the 36 tool icons with a frame round the
// selected one, the slider with its knob at
// the speed setting, and the save-map and load-map buttons.
void DrawEditorPanel();
// The selected tool's icon centred on the pointer: the editor's only pointer.
void DrawToolPointer(int32_t cursorX, int32_t cursorY);
