// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/sound_files.h"

#include "mkdata/sound_effects.h"
#include "mkdata/sound_jingles.h"
#include "mkdata/sound_wave.h"

// Synthesises one sound and encodes it in a single step, effects through the 8-bit encoder and
// jingles through the 16-bit one.
std::vector<uint8_t> EffectFile(SoundId id) { return EncodeWave8(SynthesiseEffect(id), EffectRate); }

std::vector<uint8_t> JingleFile(size_t index) { return EncodeWave16(SynthesiseJingle(index), JingleRate); }
