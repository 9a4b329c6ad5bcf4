// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/shrink.h"

#include "media/display.h"
#include "media/saturate.h"

namespace {

// Draws a picture into a rectangle inset further from the screen's edges each frame; the frame cap
// ends the loop even when stepY is zero or negative.
constexpr int32_t MaxShrinkFrames = 300;

} // namespace

Rect InsetRect(const Rect& from, int64_t dx, int64_t dy) {
    return Rect{Saturate32(from.left + dx), Saturate32(from.top + dy), Saturate32(from.right - dx),
                Saturate32(from.bottom - dy)};
}

void ShrinkPicture(const Surface& picture, int32_t stepX, int32_t stepY, void (*overlay)()) {
    Rect target = WholeScreen;
    for (int32_t frame = 1; frame <= MaxShrinkFrames && target.top <= ScreenHeight / 2; ++frame) {
        BeginFrame();
        ClearBackBuffer();
        StretchToBackBuffer(target, picture, WholeScreen, true);
        if (overlay) {
            overlay();
        }
        EndFrame();
        Present();
        // With stepY 4, frame 76 draws at top 300 and the next top, 304, ends the loop.
        target = InsetRect(WholeScreen, int64_t{frame} * stepX, int64_t{frame} * stepY);
    }
}
