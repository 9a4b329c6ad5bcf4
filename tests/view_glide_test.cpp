// SPDX-License-Identifier: GPL-2.0-or-later
// Gliding movement: the pictures presented between two frames of play show
// the player and the enemy part of the way between cells, and the frames
// themselves, their timing and the keys they read stay as they were.
#include <cstdlib>
#include <string>
#include <vector>

#include "game/play_frame.h"
#include "view_fixture.h"

namespace {

using namespace view_fixture;

class Glide : public ViewTest {
protected:
    void Start(const std::string& script, bool glide) {
        StartHeadless(script);
        plat::SetGlideMovement(glide);
        config.frameStepMs = 11;
        lm.levelStarted = true;
        lm.enemyDelay = 1000;
        lm.x = 5;
        lm.y = 5;
        lm.ex = 15;
        lm.ey = 15;
    }

    // The leftmost pixel of the given picture family on the row through the
    // middle of cell row `cellRow`, or -1.
    static int LeftmostOnRow(const std::vector<uint32_t>& frame, int cellRow, bool (*ofMover)(uint32_t)) {
        for (int x = 0; x < GridCells * CellSize; ++x) {
            if (ofMover(FrameAt(frame, x, cellRow * CellSize + 10))) return x;
        }
        return -1;
    }
    // Standing in row 0 of the first sheet, walking in "Run"; the enemy in
    // row 1; a column for each facing.
    static bool FacingTile(uint32_t c, int row) {
        for (int facing = 0; facing < 4; ++facing) {
            if (c == SheetColour(0, facing, row)) return true;
        }
        return false;
    }
    static bool IsPlayer(uint32_t c) { return c >> 16 == 0x50 || FacingTile(c, 0); }
    static bool IsEnemy(uint32_t c) { return FacingTile(c, 1); }

    static std::vector<int> PlayerXs() {
        std::vector<int> xs;
        for (const auto& frame : Frames()) xs.push_back(LeftmostOnRow(frame, 5, IsPlayer));
        return xs;
    }
};

// A tap of Right during the first frame's waits, read by the second frame:
// in the classic look the player jumps a cell; gliding, four pictures after
// the second frame step it across (none after a frame where nothing moves),
// the tap is not lost to them and the frames keep their timing.
TEST_F(Glide, ThePicturesBetweenFramesShowThePlayerBetweenItsCells) {
    const std::string tap = "at 60 key down Right\nat 62 key up Right\n";
    Start(tap, false);
    for (int i = 0; i < 3; ++i) PlayFrame();
    const uint32_t classicEnd = plat::TickCount();
    EXPECT_EQ(PlayerXs(), (std::vector<int>{100, 100, 120}));

    Start(tap, true);
    for (int i = 0; i < 3; ++i) PlayFrame();
    EXPECT_EQ(plat::TickCount(), classicEnd);
    const std::vector<int> xs = PlayerXs();
    ASSERT_EQ(xs.size(), 7u);
    EXPECT_EQ(xs[0], 100);
    EXPECT_EQ(xs[1], 100);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_GT(xs[i], xs[i - 1]) << i;
        EXPECT_LT(xs[i], 120) << i;
    }
    EXPECT_EQ(xs[6], 120);
}

// The enemy, stepping twice a frame, never jumps a cell from one picture to
// the next while it glides; a jump of many cells (a teleporter) is shown at
// once rather than slid across the maze.
TEST_F(Glide, TheEnemyGlidesAndAFarJumpIsNotGlided) {
    Start("", true);
    lm.enemyDelay = 0;
    lm.ey = 5;
    for (int i = 0; i < 3; ++i) PlayFrame();
    int before = LeftmostOnRow(Frames()[0], 5, IsEnemy);
    bool betweenCells = false;
    for (const auto& frame : Frames()) {
        const int x = LeftmostOnRow(frame, 5, IsEnemy);
        EXPECT_LT(std::abs(x - before), CellSize);
        betweenCells = betweenCells || x % CellSize != 0;
        before = x;
    }
    EXPECT_TRUE(betweenCells);
    EXPECT_LT(before, 15 * CellSize);

    lm.x = 5;
    lm.y = 15;
    PlayFrame();
    EXPECT_EQ(LeftmostOnRow(Frames().back(), 15, IsPlayer), 100);
}

} // namespace
