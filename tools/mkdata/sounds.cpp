// SPDX-License-Identifier: GPL-2.0-or-later
#include <fstream>

#include "mkdata/parts.h"
#include "mkdata/sound_files.h"
#include "mkdata/sound_jingles.h"

namespace {

// Writes one file per sound id into the game folder and one .wav per jingle into its Quarn
// subfolder. A failed write does not stop the rest; it only turns the result false.
bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

bool WriteSounds(const std::filesystem::path& gameFolder) {
    bool ok = true;
    for (int id = 0; id < SoundCount; ++id) {
        ok = WriteBytes(gameFolder / soundFiles[id], EffectFile(static_cast<SoundId>(id))) && ok;
    }
    // With an error code this call does not throw; a missing folder shows when the writes into it
    // fail.
    std::error_code error;
    std::filesystem::create_directories(gameFolder / "Quarn", error);
    for (size_t i = 0; i < JingleCount; ++i) {
        ok = WriteBytes(gameFolder / "Quarn" / (std::string(jingleNames[i]) + ".wav"), JingleFile(i)) && ok;
    }
    return ok;
}
