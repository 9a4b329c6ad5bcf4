// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/timing.h"

#include "platform/platform.h"

// Waits ms + 1 ticks, as the current one is partly spent.
void Delay(uint32_t ms) { plat::WaitSince(plat::TickCount(), ms + 1); }
