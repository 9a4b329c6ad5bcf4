// SPDX-License-Identifier: GPL-2.0-or-later
// The program's own WAVE sounds: the loading tune, the title music and the
// jingles of play, each rendered by the generator's little orchestra.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mkdata/sound_dsp.h"

constexpr uint32_t JingleRate = 22050;
constexpr size_t JingleCount = 12;

// Resource names, as the program asks for them.
extern const char* const jingleNames[JingleCount];

Samples SynthesiseJingle(size_t index);
