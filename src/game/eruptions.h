// SPDX-License-Identifier: GPL-2.0-or-later
// The two eruptions of the final level: one when its gem is taken, one when
// the timer passes 75 with the exit open.
#pragma once

void FirstEruption();
// Called every frame on the final level.
void LastLevelEvents();
