#include "media/shrink.h"

#include "media/display.h"

namespace {

constexpr int32_t MaxShrinkFrames = 300;

} // namespace

void ShrinkPicture(const Surface& picture, int32_t stepX, int32_t stepY, void (*overlay)()) {
    Rect target = WholeScreen;
    for (int32_t frame = 0; frame < MaxShrinkFrames && target.top <= ScreenHeight / 2; ++frame) {
        BeginFrame();
        ClearBackBuffer();
        StretchToBackBuffer(target, picture, WholeScreen, true);
        if (overlay) {
            overlay();
        }
        EndFrame();
        Present();
        target.left += stepX;
        target.right -= stepX;
        target.top += stepY;
        target.bottom -= stepY;
    }
}
