// SPDX-License-Identifier: GPL-2.0-or-later
// The night maze behind the main menu, also the ground of the credits.
#pragma once

#include "mkdata/canvas.h"

// 800 x 600: a maze seen from above its gate under the night sky, its far
// gate lit, with a moon; no pure black, since it is drawn opaque.
Canvas MenuBackdrop();
