// SPDX-License-Identifier: GPL-2.0-or-later
// The built-in level table: one entry per level 1 to 151, each a list of
// level statements (level_ops.h) run on a freshly reset model.
#pragma once

#include <cstdint>

using LevelEntry = void (*)();

// The entry of a level, or nullptr when the number has none (0, 152..255).
LevelEntry LevelTableEntry(uint8_t level);
// The level's name from its design, "" for one without (1 to 3, 0, 152..255).
const char* LevelName(uint8_t level);

namespace level_script {
void Level001();
void Level002();
void Level003();
} // namespace level_script
