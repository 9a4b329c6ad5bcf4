// SPDX-License-Identifier: GPL-2.0-or-later
// The eighteen sound effects, synthesised at the rate the game plays them.
#pragma once

#include <cstdint>

#include "media/sound.h"
#include "mkdata/sound_dsp.h"

constexpr uint32_t EffectRate = 11025;
// The game's effect buffer holds three seconds; no effect is longer.
constexpr size_t EffectMaxSamples = 33075;

Samples SynthesiseEffect(SoundId id);
