// Standard MIDI files (format 1): a conductor track with the title, metre,
// key and tempo, then one track per part.
#pragma once

#include <cstdint>
#include <vector>

#include "mkdata/music_score.h"

std::vector<uint8_t> EncodeMidiFile(const Score& score);
