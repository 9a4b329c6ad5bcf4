// SPDX-License-Identifier: GPL-2.0-or-later
// Leaving a level through the open exit: the time bonus, the exit sequence,
// the next level number, the progress file and, after the final level, the
// ending.
#pragma once

void ExitLevel();
// Its first part: normal renderer, the time bonus, the exit message and the
// exit sequence (the editor's test play ends there).
void ExitAnimation();
