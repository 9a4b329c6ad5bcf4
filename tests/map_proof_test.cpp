// SPDX-License-Identifier: GPL-2.0-or-later
// The map proof searched in slices, as the editor runs it between frames:
// the same way through as one whole search, the level model left to the
// caller, and a map that needs a key behind a door proven only with the key.
#include <vector>

#include "editor/editor_state.h"
#include "editor/map_tools.h"
#include "game_rules_fixture.h"
#include "solve/map_proof.h"

namespace {

class MapProofTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        editor = EditorState{};
        ResetLevel();
        // A wall across row 6 with a door in it; the gem beyond, the key
        // on the player's side.
        for (int32_t cx = 1; cx <= 19; ++cx) ApplyTool(ToolWall, cx, 6);
        ApplyTool(ToolDoor, 9, 6);
        ApplyTool(ToolKey, 3, 3);
        ApplyTool(ToolGem, 9, 12);
    }
};

SearchResult Sliced(uint64_t slice, int32_t& slices) {
    MapProof proof(3);
    slices = 1;
    while (!proof.Advance(slice)) ++slices;
    return proof.Result();
}

TEST_F(MapProofTest, SlicesFindTheSameWayAsOneSearch) {
    const LevelModel drawn = lm;
    int32_t whole = 0, sliced = 0;
    const SearchResult once = Sliced(UINT64_MAX, whole);
    lm = drawn;
    const SearchResult inSlices = Sliced(7, sliced);
    ASSERT_TRUE(once.winnable);
    EXPECT_EQ(whole, 1);
    EXPECT_GT(sliced, 10);
    EXPECT_EQ(inSlices.inputs, once.inputs);
    EXPECT_EQ(inSlices.positions, once.positions);
}

TEST_F(MapProofTest, TheDoorNeedsItsKey) {
    lm.keyx = lm.keyy = NoPlace;
    MapProof proof(3);
    proof.Advance(UINT64_MAX);
    EXPECT_FALSE(proof.Result().winnable);
    EXPECT_FALSE(proof.Result().limitReached);
    EXPECT_EQ(proof.Unreached(), "the gem at cell (9, 12)");
}

} // namespace
