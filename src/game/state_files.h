// SPDX-License-Identifier: GPL-2.0-or-later
// The player's files: the five saved games save.001 to save.005, the
// highest level reached (progress.dat, one byte) and the record score
// (record.dat, in decimal). Every reader and writer of them is here. Each
// file is found through the platform's player-file folder and written whole
// through a temporary file, so a crash or a full disk never loses one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int32_t SaveSlots = 5;

struct PlayerFileValues {
    int32_t progress = 0;      // the highest level reached, as last read
    uint32_t saveSlotMask = 0; // bit n - 1 set when slot n's file was found
};

extern PlayerFileValues playerFiles;

// A saved game is the level, a TAB, the score, a newline and the lives,
// with no newline after them.
struct SavedGame {
    uint8_t level;
    int32_t score;
    int32_t lives;
};

// The bytes of each file, as the game writes them.
std::string FormatSavedGame(const SavedGame& saved);
std::string FormatRecord(int32_t record);

// Read like the game always read them: the level as an unsigned decimal
// (keeping its low 8 bits), the score as a C integer (decimal, 0x hex or 0
// octal), the lives and the record as signed decimals, each after any white
// space. A number past the 32-bit range saturates. A file that ends early,
// or holds no number where one is due, leaves the values it does not reach
// as they were.
void ParseSavedGame(std::string_view bytes, SavedGame& saved);
void ParseRecord(std::string_view bytes, int32_t& record);
// The first byte is the level; a file written on Windows stores 10 as the
// line end 13 10. An empty file leaves `progress` as it was.
void ParseProgress(std::string_view bytes, int32_t& progress);

// A numbered slot's file, a saved game's or an editor's map: "save.001",
// "map.005" and so on.
std::string SlotFileName(const char* kind, int32_t slot);
// "save.001" ... "save.005" for slots 1 to 5.
std::string SaveFileName(int32_t slot);
// Where the player finds progress.dat, for the message that it is missing.
std::string ProgressFileLocation();

// Start-up: creates a missing progress.dat holding level 1; true when it
// had to be created.
bool EnsureProgressFile();
// Start-up: creates a missing record.dat holding 0 (and sets the score to
// 0); true when it had to be created.
bool EnsureRecordFile();
// Start-up: lets both files be rewritten later even if they were read-only.
void MakeStateFilesWritable();

// Reads progress.dat into playerFiles.progress; false when it cannot be
// opened.
bool ReadProgress();
void WriteProgress(uint8_t level);
// Reads record.dat into game.record (kept when unreadable).
void ReadRecord();
// Reads the record and writes game.score there when it is higher.
void UpdateRecord();

// Does slot n's file open for reading?
bool SavedGameExists(int32_t slot);
// What loading slot n would give, without loading it: the values the file
// holds, and the game's own where it holds none; false when it cannot be
// opened.
bool PeekSavedGame(int32_t slot, SavedGame& saved);
// Reads slot n into game.level, game.score and game.lives; false when it
// cannot be opened.
bool ReadSavedGame(int32_t slot);
// Writes game.level, game.score and game.lives into slot n; false, with the
// old file untouched, when it cannot be written.
bool WriteSavedGame(int32_t slot);
