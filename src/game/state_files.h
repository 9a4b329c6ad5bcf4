// progress.dat (the highest level reached, one byte) and record.dat (the
// record score in decimal), in the current directory.
#pragma once

#include <cstdint>

// Start-up: creates a missing progress.dat holding level 1; true when it
// had to be created.
bool EnsureProgressFile();
// Start-up: creates a missing record.dat holding 0; true when it had to be
// created.
bool EnsureRecordFile();
// Start-up: lets both files be rewritten later even if they were read-only.
void MakeStateFilesWritable();

// The highest level reached, or -1 when progress.dat cannot be read.
int32_t ReadProgress();
void WriteProgress(uint8_t level);
// Reads record.dat into game.record (kept when unreadable).
void ReadRecord();
// Reads the record and writes game.score there when it is higher.
void UpdateRecord();
