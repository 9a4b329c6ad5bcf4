// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/status_messages.h"

#include "level/level_model.h"

void PushStatusMessage(int32_t id) {
    // A full queue is shifted down one place first, so ids stay oldest first and the store below
    // stays inside the four entries.
    if (lm.messageCount >= 4) {
        lm.messageQueue[0] = lm.messageQueue[1];
        lm.messageQueue[1] = lm.messageQueue[2];
        lm.messageQueue[2] = lm.messageQueue[3];
        lm.messageCount = 3;
    }
    lm.messageQueue[lm.messageCount++] = id;
}
