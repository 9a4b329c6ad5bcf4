// SPDX-License-Identifier: GPL-2.0-or-later
// One copy of the game per player's folder: two copies writing the same
// saved games, progress and record would each undo the other's writes.
#pragma once

namespace plat {

// Takes the lock on the player's folder for the rest of the process; false
// when another process holds it. The lock is the kernel's (flock on the
// file "quarn.lock"), so a copy that crashed leaves nothing stuck behind.
bool LockPlayerFolder();

} // namespace plat
