// SPDX-License-Identifier: GPL-2.0-or-later
// Input-script lines for presses of Enter on the virtual clock.
#pragma once

#include <cstdint>
#include <string>

// `count` presses, the first at `firstMs`, one every `everyMs`, each held
// for `holdMs`.
inline std::string EnterPresses(uint32_t firstMs, uint32_t everyMs, int count, uint32_t holdMs) {
    std::string script;
    for (int k = 0; k < count; ++k) {
        const uint32_t down = firstMs + everyMs * static_cast<uint32_t>(k);
        script += "at " + std::to_string(down) + " key down Return\nat " + std::to_string(down + holdMs) +
                  " key up Return\n";
    }
    return script;
}
