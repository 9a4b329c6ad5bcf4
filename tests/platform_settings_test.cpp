// SPDX-License-Identifier: GPL-2.0-or-later
// The player's settings file: what any text reads as, what is written back,
// where a new window opens, and the volume keys through the whole program.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio.h"
#include "platform/player_files.h"
#include "platform/press_rule.h"
#include "platform/settings.h"
#include "platform/volume.h"
#include "platform/window_mode.h"
#include "support/temp_folder.h"

namespace {

using plat::Settings;
using plat::WindowMode;

Settings With(int music, int effects, bool muted, WindowMode mode, int width, int height) {
    Settings s;
    s.musicVolume = music;
    s.effectsVolume = effects;
    s.muted = muted;
    s.windowMode = mode;
    s.windowWidth = width;
    s.windowHeight = height;
    return s;
}

Settings Classic(Settings s) {
    s.glideMovement = false;
    return s;
}

TEST(Settings, AnyTextReadsAsTheDefaultsForWhatItCannotSay) {
    const Settings defaults;
    struct Case {
        const char* text;
        Settings expected;
    };
    const Case cases[] = {
        {"", defaults},
        {"\x7f\x45LF\x01\x02 garbage\n\n\xff\xfe", defaults},
        {"music 3\neffects 0\nmute on\nwindow window\nsize 1600 1200\n",
         With(3, 0, true, WindowMode::Window, 1600, 1200)},
        {"movement classic\n", Classic(defaults)},
        {"movement classic\nmovement glide\nmovement smooth\nmovement classic now\n", defaults},
        // Out of range, not a number, trailing words: that line is ignored.
        {"music 11\neffects -1\nmute yes\nwindow maximised\nsize 100 100\n", defaults},
        {"music 4x\neffects 5 6\nsize 1600\nsize 99999 1200\n", defaults},
        {"music 2\nmusic 7\n# a note\nbogus 1\n  effects   6  \r\n", With(7, 6, false, WindowMode::FullScreen, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::ParseSettings(c.text), c.expected) << c.text;
    }
}

TEST(Settings, WhatIsWrittenReadsBackTheSame) {
    for (const Settings& s : {Settings{}, With(0, 10, true, WindowMode::Window, 2400, 1800),
                              Classic(With(5, 1, false, WindowMode::FullScreen, 0, 0))}) {
        EXPECT_EQ(plat::ParseSettings(plat::FormatSettings(s)), s);
    }
}

TEST(Settings, ANewWindowIsTheLargestWholeMultipleInFourFifthsOfTheDesktop) {
    struct Case {
        int desktopWidth, desktopHeight, width, height;
    };
    const Case cases[] = {
        {800, 600, 800, 600},    {1280, 1024, 800, 600},  {1920, 1080, 800, 600},
        {2560, 1440, 800, 600},   {3840, 2160, 1600, 1200}, {5120, 2880, 2400, 1800},
        {640, 480, 800, 600}, // never below the game's own size
    };
    for (const Case& c : cases) {
        const plat::WindowSize size = plat::FirstWindowSize(c.desktopWidth, c.desktopHeight);
        EXPECT_EQ(size.width, c.width) << c.desktopWidth << "x" << c.desktopHeight;
        EXPECT_EQ(size.height, c.height) << c.desktopWidth << "x" << c.desktopHeight;
    }
}

// Each volume key changes a step, is kept in the player's folder at once
// and reaches the sound device's gains.
TEST(Settings, VolumeKeysStepClampMuteAndAreKept) {
    TempFolder folder;
    plat::UsePlayerFolder(folder.Path().string());
    plat::ForgetSettings();
    constexpr uint8_t F5 = 0x3F, F6 = 0x40, F7 = 0x41, F9 = 0x43;
    for (uint8_t key : {F5, F5, F5, F7}) plat::VolumeKeyPressed(key);
    EXPECT_EQ(plat::ParseSettings(TempFolder::Read("settings.txt")), With(7, 9, false, WindowMode::FullScreen, 0, 0));
    EXPECT_FLOAT_EQ(plat::MusicVolume(), plat::VolumeGain(7));
    EXPECT_FLOAT_EQ(plat::EffectsVolume(), plat::VolumeGain(9));
    plat::VolumeKeyPressed(F9);
    EXPECT_EQ(plat::MusicVolume(), 0.0f);
    EXPECT_EQ(plat::EffectsVolume(), 0.0f);
    EXPECT_TRUE(plat::ParseSettings(TempFolder::Read("settings.txt")).muted);
    // Turning a volume up ends the mute; no step goes past full.
    for (int i = 0; i < 5; ++i) plat::VolumeKeyPressed(F6);
    EXPECT_EQ(plat::ParseSettings(TempFolder::Read("settings.txt")), With(10, 9, false, WindowMode::FullScreen, 0, 0));
    EXPECT_FLOAT_EQ(plat::MusicVolume(), 1.0f);
    // Through the input rule that both backends share: heard, never the game's.
    plat::PressRule input;
    input.KeyChanged(F5, true);
    input.KeyChanged(F5, false);
    uint8_t keys[256];
    input.ReadKeys(keys);
    EXPECT_EQ(keys[F5], 0);
    EXPECT_EQ(plat::CurrentSettings().musicVolume, 9);
    plat::ForgetSettings();
    plat::UsePlayerFolder("");
    plat::SetVolumes(1, 1);
}

} // namespace
