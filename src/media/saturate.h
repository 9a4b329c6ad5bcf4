// SPDX-License-Identifier: GPL-2.0-or-later
// Arithmetic on values read from outside (the configuration's scores, steps
// and placements) is done in 64 bits and brought back to 32 here: a result
// beyond 32 bits stops at the nearest limit instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t Saturate32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
