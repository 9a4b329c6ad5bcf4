#include "level/level_model.h"

LevelModel lm;
