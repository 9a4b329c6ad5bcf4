/*
 * Composes the pieces listed by MusicPieces one after another and writes their MIDI bytes into the
 * game folder.
 */
#include <fstream>

#include "mkdata/music_midi.h"
#include "mkdata/music_styles.h"
#include "mkdata/parts.h"

bool WriteMusic(const std::filesystem::path& gameFolder) {
    bool ok = true;
    for (const MusicPiece& piece : MusicPieces()) {
        const std::vector<uint8_t> bytes = EncodeMidiFile(Compose(piece.style));
        std::ofstream out(gameFolder / piece.fileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // One failed piece makes the result false, but the remaining pieces are still written.
        ok = static_cast<bool>(out) && ok;
    }
    return ok;
}
