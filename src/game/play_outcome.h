// SPDX-License-Identifier: GPL-2.0-or-later
// What a frame of play, or one of its checks, leaves the game to do next.
// The state machine turns it into the next state; the frame itself never
// decides where the game goes.
#pragma once

// From the weakest to the strongest. When several happen in one frame the
// strongest is reported: a save asked for and then a life lost still opens
// the save screen, and a game over outweighs both.
enum class PlayOutcome {
    Playing,   // nothing but the next frame
    LifeLost,  // the level was rebuilt and the frame went on
    SaveAsked, // S was held
    GameOver,  // the last life was lost; the frame still ran to its end
    LevelLeft, // through the open exit; the frame ended there
    Stopped,   // a death check ended the play itself; the frame stopped there
};

constexpr PlayOutcome Strongest(PlayOutcome a, PlayOutcome b) { return a < b ? b : a; }
