// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/editor_map.h"
#include "editor/editor_panel.h"

#include <algorithm>

#include "assets/images.h"
#include "editor/editor_state.h"
#include "media/display.h"
#include "media/tile_grid.h"
#include "view/field_renderer.h"

namespace {

// Draws the editor's map, its tool panel and the tool icon that serves as pointer, all from the
// state in editor. A tool's code gives its column as code % ToolColumns and its row as code /
// ToolColumns, in the icon sheet as in toolRect. Pictures go through DrawImage, while the frame
// round the selected tool is written straight into the back buffer.
void DrawSlider(const Rect& source, int32_t x, int32_t y) { DrawImage(x, y, sliderImage, source, true); }

// The selected tool's frame: two pixels wide, one on the icon's edge and
// one outside it, over the neighbouring icons.
constexpr uint32_t SelectedFrameColour = 0xFFE040;
void FrameSelectedTool() {
    // The pixels are written without DrawImage, so the drawing switch has to be tested here.
    if (!display.drawingEnabled) return;
    Surface& back = display.BackBuffer();
    const Rect& icon = editor.toolRect[editor.editorTool % ToolColumns][editor.editorTool / ToolColumns];
    const int32_t left = icon.left - 1, top = icon.top - 1, right = icon.right + 1, bottom = icon.bottom + 1;
    for (int32_t y = std::max(top, 0); y < std::min(bottom, back.height); ++y) {
        uint32_t* line = back.Row(y);
        for (int32_t x = std::max(left, 0); x < std::min(right, back.width); ++x) {
            // For an icon from 700 to 720 the frame spans 699 to 721, right edge exclusive:
            // columns 699, 700, 719 and 720 are coloured.
            const bool ring = x < left + 2 || x >= right - 2 || y < top + 2 || y >= bottom - 2;
            if (ring) line[x] = SelectedFrameColour;
        }
    }
}

} // namespace

void DrawEditorMap() {
    BeginFrame();
    ComposeField(FieldStyle::Still, 0, 0);
    EndFrame();
}

void DrawEditorPanel() {
    DrawImage(690, 0, editbackImage, Rect{0, 0, 100, 200}, true);
    // The two plates go down before the icons, because the clear, leave and test tools lie on
    // them.
    DrawImage(690, 290, clearImage, Rect{0, 0, 100, 40}, true);
    DrawImage(692, 232, clearImage, Rect{0, 0, 100, 40}, true);
    for (int32_t c = 0; c < ToolColumns; ++c) {
        for (int32_t r = 0; r < ToolRows; ++r) {
            const Rect icon{TilePitch * c + 1, TilePitch * r + 1, TilePitch * c + TilePitch, TilePitch * r + TilePitch};
            DrawImage(editor.toolRect[c][r].left, editor.toolRect[c][r].top, mapeditImage, icon, true);
        }
    }
    // Must follow all the icons, since the frame covers the edges of its neighbours.
    FrameSelectedTool();
    DrawSlider(Rect{1, 1, 21, 21}, 700, 400);
    DrawSlider(Rect{22, 1, 42, 21}, 720, 400);
    DrawSlider(Rect{22, 1, 42, 21}, 740, 400);
    DrawSlider(Rect{64, 1, 83, 21}, 760, 400);
    // Drawn over the finished track; speed 2 puts the knob at x = 740, the segment that
    // PickFromPanel reads as 2.
    DrawSlider(Rect{85, 1, 104, 21}, 700 + 20 * editor.speedSetting, 400);
    DrawSlider(Rect{106, 1, 125, 21}, 760, 420);
    DrawSlider(Rect{127, 1, 146, 21}, 700, 420);
    DrawSlider(Rect{148, 1, 192, 21}, 719, 380);
    // This position and the next repeat SaveButton and LoadButton in the editor's code; move them
    // together.
    DrawSlider(Rect{193, 1, 212, 21}, 740, 240);
    DrawSlider(Rect{214, 1, 233, 21}, 760, 240);
}

void DrawToolPointer(int32_t cursorX, int32_t cursorY) {
    const int32_t c = editor.editorTool % ToolColumns, r = editor.editorTool / ToolColumns;
    // Takes the full pitch with the gutter, unlike the panel's icons, so the catalogue asks for
    // whole pitches of this sheet.
    const Rect icon{TilePitch * c, TilePitch * r, TilePitch * (c + 1), TilePitch * (r + 1)};
    DrawImage(cursorX - 10, cursorY - 10, mapeditImage, icon, true);
}
