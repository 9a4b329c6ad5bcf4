// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as record.dat: the reader must stay defined on every number,
// agree with the C library's "%d" wherever the library is defined, and read
// back whatever the game writes.
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/state_files.h"
#include "scanf_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    int32_t record = 77;
    ParseRecord(bytes, record);

    if (ScanfAgrees(bytes)) {
        int expected = 77;
        std::sscanf(bytes.c_str(), "%d", &expected);
        if (record != expected) {
            __builtin_trap();
        }
    }

    int32_t again = 0;
    ParseRecord(FormatRecord(record), again);
    if (again != record) {
        __builtin_trap();
    }
    return 0;
}
