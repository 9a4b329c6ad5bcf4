// Standard MIDI files: whether bytes are one, and how long they play. The
// headless backend times its music with it; both backends refuse what it
// refuses. A pure function over the file's bytes.
#pragma once

#include <cstdint>
#include <span>

namespace plat {

// False when the bytes do not begin with a MIDI header of a known time
// division followed by at least one track. A track cut short counts up to
// its last whole event.
bool ReadMidiLength(std::span<const uint8_t> file, uint32_t& lengthMs);

} // namespace plat
