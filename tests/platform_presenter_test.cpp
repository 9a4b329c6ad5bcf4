// Where the real window shows the frame, and whether it must be scaled
// there: the choice between the processor's renderer and GL hangs on it.
#include <gtest/gtest.h>

#include "platform/sdl_presenter.h"

namespace {

TEST(Presenter, FrameIsTheLargestCentredFourByThreeAndScaledUnlessItFitsExactly) {
    struct Case {
        int width, height;
        SDL_Rect target;
        bool scales;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}, false},
        {1024, 600, {112, 0, 800, 600}, false},   // wider: bars at the sides
        {800, 700, {0, 50, 800, 600}, false},     // taller: bars above and below
        {1280, 800, {107, 0, 1066, 800}, true},
        {1920, 1080, {240, 0, 1440, 1080}, true},
        {1600, 1200, {0, 0, 1600, 1200}, true},
        {640, 480, {0, 0, 640, 480}, true},       // smaller than the frame
        {801, 601, {0, 0, 801, 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const SDL_Rect t = plat::FrameTarget(c.width, c.height);
        EXPECT_EQ(t.x, c.target.x);
        EXPECT_EQ(t.y, c.target.y);
        EXPECT_EQ(t.w, c.target.w);
        EXPECT_EQ(t.h, c.target.h);
        EXPECT_EQ(plat::TargetScales(t), c.scales);
    }
}

} // namespace
