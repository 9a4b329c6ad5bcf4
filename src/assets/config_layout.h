// SPDX-License-Identifier: GPL-2.0-or-later
// The order of VivirAriveve.txt: fourteen sections A to N, each opened by a
// heading word; every value preceded by one label word; one final word.
// The reader and the generator of the shipped file both walk this table.
#pragma once

#include "assets/config.h"

enum class ConfigKind { Number, Pair, Name };

struct ConfigEntry {
    char section;
    const char* name;
    ConfigKind kind;
    int32_t Config::*number;
    TilePair Config::*pair;
    std::string Config::*text;
};

constexpr int ConfigEntryCount = 77;
extern const ConfigEntry configEntries[ConfigEntryCount];
