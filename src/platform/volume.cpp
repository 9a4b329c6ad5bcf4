// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/volume.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace plat {
namespace {

// Applies a volume key to the shared settings, then sends the new gains to the sound device, saves
// the settings and notes the tick. IsVolumeKey tests a range, so the five codes must stay
// consecutive.
constexpr uint8_t F5 = 0x3F, F6 = 0x40, F7 = 0x41, F8 = 0x42, F9 = 0x43;

uint32_t lastChange = 0;

void Step(int& volume, int by) { volume = std::clamp(volume + by, 0, VolumeSteps); }

} // namespace

bool IsVolumeKey(uint8_t code) { return code >= F5 && code <= F9; }

void VolumeKeyPressed(uint8_t code) {
    Settings& settings = CurrentSettings();
    switch (code) {
    case F5: Step(settings.musicVolume, -1); break;
    case F6: Step(settings.musicVolume, 1); break;
    case F7: Step(settings.effectsVolume, -1); break;
    case F8: Step(settings.effectsVolume, 1); break;
    case F9: settings.muted = !settings.muted; break;
    default: return;
    }
    // A turned-up volume is heard, so it ends the mute.
    if (code == F6 || code == F8) settings.muted = false;
    ApplyVolumes();
    SaveSettings();
    // 0 stands for no change yet, so a press at tick 0 is noted as 1.
    lastChange = std::max<uint32_t>(1, TickCount());
}

float VolumeGain(int step) {
    // Step 5 of 10 is a share of 0.5 and a gain of 0.25.
    const float share = static_cast<float>(std::clamp(step, 0, VolumeSteps)) / VolumeSteps;
    return share * share;
}

void ApplyVolumes() {
    const Settings& settings = CurrentSettings();
    // Muting leaves the stored levels alone, so unmuting brings them back.
    SetVolumes(settings.muted ? 0.0f : VolumeGain(settings.musicVolume),
               settings.muted ? 0.0f : VolumeGain(settings.effectsVolume));
}

uint32_t LastVolumeChange() { return lastChange; }

} // namespace plat
