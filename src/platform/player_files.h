// SPDX-License-Identifier: GPL-2.0-or-later
// The player's own files: saved games, progress, record, the editor's maps
// and export, and an edited configuration. Every reader and writer of them
// asks here where they live.
#pragma once

#include <string>

namespace plat {

// Where the player's file `name` lives. In the build tree that is the game
// folder, the current directory, so the answer is the plain name; installed,
// it is a path in the player's folder.
std::string PlayerFilePath(const std::string& name);

// Writes the whole file so that a crash or a full disk can never lose it:
// the bytes go to a temporary file beside it, are flushed to disk and are
// then renamed over the old file. False, with the old file untouched, when
// any step fails.
bool WritePlayerFile(const std::string& name, const std::string& bytes);

// Sets the player's folder (empty: the current directory). Start-up sets it
// once, before any file is read.
void UsePlayerFolder(const std::string& folder);

// Whether `name` is one of the player's own files (saved games, progress,
// record, the editor's maps and export, the settings) rather than one of the game's: what
// a fresh copy of the game folder leaves out.
bool IsPlayerFileName(const std::string& name);

// The file whose lock says a copy of the game runs on the player's folder.
inline constexpr const char* LockFileName = "quarn.lock";

// A game file the player may replace with a copy of their own (the
// configuration): the player's copy when there is one, else the game
// folder's.
std::string PlayerOrGameFile(const std::string& name);

} // namespace plat
