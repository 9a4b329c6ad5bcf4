// SPDX-License-Identifier: GPL-2.0-or-later
// The player's settings, kept between runs in settings.txt in the player's
// folder: the music's and the effects' volume, the mute, how the window
// opens, and whether play glides or moves cell by cell. A missing or damaged file, or a line that cannot be read, gives the
// defaults for what it would have said.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window_mode.h"

namespace plat {

constexpr int VolumeSteps = 10; // a volume is 0 (silent) to VolumeSteps (full)

struct Settings {
    int musicVolume = VolumeSteps;
    int effectsVolume = VolumeSteps;
    bool muted = false;
    WindowMode windowMode = WindowMode::FullScreen;
    int32_t windowWidth = 0; // the window's size when it was last a window; 0: not known
    int32_t windowHeight = 0;
    bool glideMovement = true; // "movement glide"; "movement classic" steps cell by cell

    bool operator==(const Settings&) const = default;
};

constexpr const char* SettingsFileName = "settings.txt";

Settings ParseSettings(const std::string& text);
std::string FormatSettings(const Settings& settings);

// The settings of this run, read from the player's folder on first use.
Settings& CurrentSettings();
// Writes them the safe way (temporary file, rename); false when that failed.
bool SaveSettings();
// Forgets what was read, so the next use reads the file again (a new run).
void ForgetSettings();

} // namespace plat
