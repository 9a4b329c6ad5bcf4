// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

// Waits until more than ms milliseconds have passed on the tick count. It
// sleeps; it does not spin.
void Delay(uint32_t ms);
