// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as progress.dat: the level read is one byte's worth, is the
// first byte (10 for the line end 13 10), and reads back once written.
#include <cstdint>
#include <string>

#include "game/state_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    int32_t progress = -1;
    ParseProgress(bytes, progress);
    if (size == 0) {
        if (progress != -1) __builtin_trap();
        return 0;
    }
    const bool lineEnd = size >= 2 && data[0] == 13 && data[1] == 10;
    if (progress != (lineEnd ? 10 : data[0])) {
        __builtin_trap();
    }
    int32_t again = -1;
    ParseProgress(std::string(1, static_cast<char>(progress)), again);
    if (again != progress) {
        __builtin_trap();
    }
    return 0;
}
