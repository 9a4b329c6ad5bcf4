// SPDX-License-Identifier: GPL-2.0-or-later
// The four-line queue of status messages that the panel shows; the queue
// itself lives in the level model and empties with it.
#pragma once

#include <cstdint>

#include "assets/status_message_ids.h"

// Appends a message; with the queue full the oldest one drops out.
void PushStatusMessage(int32_t id);
