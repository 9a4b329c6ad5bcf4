// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/field_writers.h"
#include "mkdata/parts.h"

// Runs seven picture writers in turn; each call stands left of "&& ok", so a failure is remembered
// without skipping the writers after it.
bool WriteFieldPictures(const std::filesystem::path& gameFolder) {
    bool ok = WriteTileSheets(gameFolder);
    ok = WriteAnimationStrips(gameFolder) && ok;
    ok = WritePlayerFrames(gameFolder) && ok;
    ok = WriteLetters(gameFolder) && ok;
    ok = WriteStatusBar(gameFolder) && ok;
    ok = WriteMessagePictures(gameFolder) && ok;
    ok = WriteEnding(gameFolder) && ok;
    return ok;
}
