#include "level/level_builder.h"

#include "level/level_model.h"

LevelModel lm;

// The level table is not in the game yet: every level is invalid.
void BuildLevel(uint8_t) {
    lm = LevelModel{};
    lm.levelInvalid = true;
}
