// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as VivirAriveve.txt: the reader must never read past the text,
// and a name must never hold more than 35 characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/config_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Config c = ParseConfig(std::string(reinterpret_cast<const char*>(data), size));
    for (const ConfigEntry& entry : configEntries) {
        if (entry.kind == ConfigKind::Name && (c.*entry.text).size() > MaxNameLength) {
            std::abort();
        }
    }
    return 0;
}
