#include "game/positional_sound.h"

#include "assets/config.h"
#include "level/level_model.h"
#include "media/sound.h"

void PlaceByPlayer(SoundBuffer& sound) {
    sound.SetPan(lm.x * config.panPerColumn + config.panOffset);
    // A divisor of 0 in the configuration means no change of volume by row.
    int32_t rowStep = config.volumeDivisor != 0 ? (20 - lm.y) / config.volumeDivisor : 0;
    sound.SetVolume(config.volumeBase - rowStep);
}

void PlayPositional(SoundBuffer& sound) {
    PlaceByPlayer(sound);
    sound.Play();
}

void PlayPannedByColumn(SoundBuffer& sound) {
    sound.SetPan(lm.x * 1000 - 10000);
    sound.Play();
}
