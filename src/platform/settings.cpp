// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/settings.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "platform/player_files.h"
#include "platform/read_file.h"

namespace plat {
namespace {

// Turns the settings text into a Settings value and back, and holds the one copy that the run
// works on. That copy is filled by the first CurrentSettings call; callers change it through the
// returned reference, and SaveSettings writes out whatever it then holds. Parsing and formatting
// spell the same line names separately, so a new setting has to be added to both.
constexpr int32_t LargestWindowSide = 16384;

// The whole word must be the number: "7x", an empty word and a value too big for int all give
// nothing, as does one out of range.
std::optional<int> Number(const std::string& word, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

std::optional<Settings> settings;

} // namespace

Settings ParseSettings(const std::string& text) {
    Settings parsed;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name, first, second;
        words >> name >> first >> second;
        if (name == "music" && second.empty()) {
            // A refused value keeps what is already there, so "music 11" changes nothing when
            // VolumeSteps is 10.
            parsed.musicVolume = Number(first, 0, VolumeSteps).value_or(parsed.musicVolume);
        } else if (name == "effects" && second.empty()) {
            parsed.effectsVolume = Number(first, 0, VolumeSteps).value_or(parsed.effectsVolume);
        } else if (name == "mute" && (first == "on" || first == "off") && second.empty()) {
            parsed.muted = first == "on";
        } else if (name == "window" && (first == "fullscreen" || first == "window") && second.empty()) {
            parsed.windowMode = first == "window" ? WindowMode::Window : WindowMode::FullScreen;
        } else if (name == "movement" && (first == "glide" || first == "classic") && second.empty()) {
            parsed.glideMovement = first == "glide";
        } else if (name == "size") {
            const auto width = Number(first, 320, LargestWindowSide);
            const auto height = Number(second, 240, LargestWindowSide);
            // Both sides or neither, so that a width is never paired with an unread height.
            if (width && height) {
                parsed.windowWidth = *width;
                parsed.windowHeight = *height;
            }
        }
    }
    return parsed;
}

std::string FormatSettings(const Settings& s) {
    // The parser sees "#" as a name it does not know and so passes over this line.
    std::string text = "# Quarn's settings, written by the game: volumes 0 to " + std::to_string(VolumeSteps) + "\n";
    text += "music " + std::to_string(s.musicVolume) + "\n";
    text += "effects " + std::to_string(s.effectsVolume) + "\n";
    text += std::string("mute ") + (s.muted ? "on" : "off") + "\n";
    text += std::string("window ") + (s.windowMode == WindowMode::Window ? "window" : "fullscreen") + "\n";
    text += std::string("movement ") + (s.glideMovement ? "glide" : "classic") + "\n";
    if (s.windowWidth > 0 && s.windowHeight > 0) {
        text += "size " + std::to_string(s.windowWidth) + " " + std::to_string(s.windowHeight) + "\n";
    }
    return text;
}

Settings& CurrentSettings() {
    if (!settings) {
        std::string text;
        // If text stays empty, parsing it gives the defaults.
        ReadRegularFile(PlayerFilePath(SettingsFileName), PlayerFileLimit, text);
        settings = ParseSettings(text);
    }
    return *settings;
}

bool SaveSettings() { return WritePlayerFile(SettingsFileName, FormatSettings(CurrentSettings())); }

// This destroys the value, so a reference taken from CurrentSettings earlier must not be used
// afterwards.
void ForgetSettings() { settings.reset(); }

} // namespace plat
