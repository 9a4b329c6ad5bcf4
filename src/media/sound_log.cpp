// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/sound_log.h"

// Appends to one shared list, first shedding the oldest 32768 entries at 65536.
SoundLog soundLog;

void SoundLog::Add(SoundEvent event) {
    if (events.size() >= Capacity) {
        events.erase(events.begin(), events.begin() + Capacity / 2);
    }
    events.push_back(std::move(event));
}
