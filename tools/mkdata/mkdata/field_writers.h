// SPDX-License-Identifier: GPL-2.0-or-later
// The groups of field pictures, each written into the game folder; every
// writer returns false when a file could not be written.
#pragma once

#include <filesystem>

// "Images" ... "Images7" in TileSet/.
bool WriteTileSheets(const std::filesystem::path& gameFolder);
// The fourteen seven-frame strips in Animation/.
bool WriteAnimationStrips(const std::filesystem::path& gameFolder);
// "Run" and "Warpin" in Quarn/.
bool WritePlayerFrames(const std::filesystem::path& gameFolder);
// "end" in Quarn/.
bool WriteEnding(const std::filesystem::path& gameFolder);
// "Letters" in Quarn/.
bool WriteLetters(const std::filesystem::path& gameFolder);
// "SBar" in Quarn/.
bool WriteStatusBar(const std::filesystem::path& gameFolder);
// "HGem" ... "HVolcano" in StatusMessage/.
bool WriteMessagePictures(const std::filesystem::path& gameFolder);
