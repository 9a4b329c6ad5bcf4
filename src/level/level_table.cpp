/*
 * Turns a level number into its build function by direct indexing, with an empty slot for level 0.
 */
#include "level/level_table.h"

namespace {

constexpr int32_t LevelCount = 151;

const LevelEntry entries[LevelCount + 1] = {
    nullptr,
    level_script::Level001,
    level_script::Level002,
    level_script::Level003,
};

} // namespace

LevelEntry LevelTableEntry(uint8_t level) { return level <= LevelCount ? entries[level] : nullptr; }
