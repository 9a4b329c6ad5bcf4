// SPDX-License-Identifier: GPL-2.0-or-later
// While a blocking error box is up, SDL's own handling of the quit signals
// only queues an event that nobody reads, and SDL shows the box from a child
// process. This watch takes SIGTERM and SIGINT for the box's time and, when
// one comes, ends that child, so the box closes and the program goes on to
// its end as if the player had closed it.
#pragma once

#include <functional>

namespace plat {

// Runs `showBox` with the quit signals watched.
void WithQuitSignalsEndingChildren(const std::function<void()>& showBox);

} // namespace plat
