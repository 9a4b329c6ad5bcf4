// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/disc.h"

#include "game/game_values.h"
#include "level/level_model.h"
#include "media/sound.h"
#include "media/timing.h"
#include "platform/platform.h"

// Draws the Disc's outcome and applies it to score, lives or killFlag. Replayed outcomes come
// before the generator's, and both kinds end up in the same drawn list.
DiscDice discDice;

void SeedDisc(uint32_t seed) {
    discDice.engine.seed(seed);
    discDice.seeded = true;
}

int32_t RollDisc() {
    uint8_t outcome;
    // With {2, 0} to replay, two rolls return 2 and 0 without advancing the engine; the third uses
    // it.
    if (discDice.nextReplayed < discDice.replayed.size()) {
        outcome = discDice.replayed[discDice.nextReplayed++];
    } else {
        if (!discDice.seeded) {
            SeedDisc(plat::TickCount());
        }
        // 2^32 values divide evenly into four outcomes.
        outcome = static_cast<uint8_t>(discDice.engine() % 4);
    }
    discDice.drawn.push_back(outcome);
    return outcome;
}

void TakeDisc() {
    sounds[SndDisc].Play();
    Delay(2000);
    switch (RollDisc()) {
    case DiscPoints:
        AddScore(DiscScore);
        sounds[SndMoney].Play();
        break;
    case DiscPenalty:
        AddScore(-DiscScore);
        sounds[SndPulse].Play();
        // A score of 3000 would drop to -2000, so it is held at 0.
        if (game.score < 0) {
            game.score = 0;
        }
        break;
    case DiscLife:
        game.lives += 1;
        sounds[SndMush].Play();
        break;
    // Only marks the death; DeathConditionHolds picks the flag up at a later check.
    case DiscDeath: lm.killFlag = true; break;
    }
    SetTerrain(lm.x, lm.y, Floor);
}
