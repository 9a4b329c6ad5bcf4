// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/positional_sound.h"

#include "assets/config.h"
#include "level/level_model.h"
#include "media/saturate.h"
#include "media/sound.h"

void PlaceByPlayer(SoundBuffer& sound) {
    // Computed wide: a pan or level past 32 bits is out of range whatever
    // limit it stops at, and the sound refuses it.
    sound.SetPan(Saturate32(int64_t{lm.x} * config.panPerColumn + config.panOffset));
    // A divisor of 0 in the configuration means no change of volume by row.
    const int64_t rowStep = config.volumeDivisor != 0 ? int64_t{20 - lm.y} / config.volumeDivisor : 0;
    sound.SetVolume(Saturate32(config.volumeBase - rowStep));
}

void PlayPositional(SoundBuffer& sound) {
    PlaceByPlayer(sound);
    sound.Play();
}

void PlayPannedByColumn(SoundBuffer& sound) {
    sound.SetPan(lm.x * 1000 - 10000);
    sound.Play();
}
