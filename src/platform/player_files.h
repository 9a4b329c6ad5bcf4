// The player's own files: saved games, progress, record, the editor's maps
// and export. Every reader and writer of them asks here where they live.
#pragma once

#include <string>

namespace plat {

// Where the player's file `name` lives. In the build tree that is the game
// folder, the current directory, so the answer is the plain name.
std::string PlayerFilePath(const std::string& name);

// Writes the whole file so that a crash or a full disk can never lose it:
// the bytes go to a temporary file beside it, are flushed to disk and are
// then renamed over the old file. False, with the old file untouched, when
// any step fails.
bool WritePlayerFile(const std::string& name, const std::string& bytes);

} // namespace plat
