#include "media/sound_log.h"

SoundLog soundLog;
