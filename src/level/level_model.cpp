// SPDX-License-Identifier: GPL-2.0-or-later
#include "level/level_model.h"

LevelModel lm;
