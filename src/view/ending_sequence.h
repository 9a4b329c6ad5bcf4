// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// After the final level: the player falls down the screen, lands, the
// closing strip plays, five pages of dialogue wait for Enter each, and the
// strip ends under "ZoomOut".
void EndingSequence();
