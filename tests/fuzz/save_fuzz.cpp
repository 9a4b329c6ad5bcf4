// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as a saved game: the reader must stay defined on every number,
// agree with the C library's "%u", "%i", "%d" wherever the library is
// defined, and read back whatever the game writes.
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/state_files.h"
#include "scanf_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    SavedGame saved{9, 77, 5};
    ParseSavedGame(bytes, saved);

    if (ScanfAgrees(bytes)) {
        unsigned level = 9;
        int score = 77, lives = 5;
        std::sscanf(bytes.c_str(), "%u %i %d", &level, &score, &lives);
        if (saved.level != static_cast<uint8_t>(level) || saved.score != score || saved.lives != lives) {
            __builtin_trap();
        }
    }

    SavedGame again{0, 0, 0};
    ParseSavedGame(FormatSavedGame(saved), again);
    if (again.level != saved.level || again.score != saved.score || again.lives != saved.lives) {
        __builtin_trap();
    }
    return 0;
}
