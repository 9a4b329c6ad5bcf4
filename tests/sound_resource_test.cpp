// SPDX-License-Identifier: GPL-2.0-or-later
// The program's WAVE resources on their one channel: starting one cuts off
// the one before, a blocking one waits its length on the clock, a missing
// one plays nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "media/sound.h"
#include "media/sound_log.h"
#include "platform/audio.h"
#include "platform/audio_mixer.h"
#include "platform/platform.h"
#include "sound_fixtures.h"
#include "support/temp_folder.h"

namespace {

using namespace sound_fixture;

// 16-bit mono at 8000 Hz holding one value throughout.
std::string Level16(int16_t value, size_t frames) {
    std::string data;
    for (size_t i = 0; i < frames; ++i) {
        data += Le(static_cast<uint16_t>(value), 2);
    }
    return Riff("WAVE", {Chunk("fmt ", Format(1, 1, 8000, 16)), Chunk("data", data)});
}

class ResourceSoundTest : public testing::Test {
protected:
    void SetUp() override {
        plat::UseHeadlessBackend({});
        std::filesystem::create_directory("Quarn");
        TempFolder::Write("Quarn/Long.wav", Level16(1000, 8000));  // one second
        TempFolder::Write("Quarn/Short.wav", Level16(-2000, 800)); // a tenth of a second
        soundLog.Clear();
    }
    void TearDown() override {
        plat::CloseAudio();
        plat::ShutDownBackend();
        soundLog.Clear();
    }

    // The left side of the next `frames` frames of output.
    static std::vector<int16_t> Heard(size_t frames) {
        std::vector<int16_t> stereo(2 * frames, 0);
        plat::MixAudio(stereo.data(), frames);
        std::vector<int16_t> left;
        for (size_t i = 0; i < stereo.size(); i += 2) {
            left.push_back(stereo[i]);
        }
        return left;
    }
    // A WAVE of one constant sample as it reaches the card, through the mix's gain.
    static std::vector<int16_t> Steady(int16_t value, size_t frames) {
        return std::vector<int16_t>(frames, static_cast<int16_t>(std::lrint(value * plat::EffectMixGain)));
    }

    TempFolder folder_;
};

TEST_F(ResourceSoundTest, StartingOneCutsOffTheOneBefore) {
    PlayResourceSound("Long", SoundMode::Looping);
    EXPECT_EQ(Heard(100), Steady(1000, 100));
    PlayResourceSound("short", SoundMode::Background); // names are not case-sensitive
    EXPECT_EQ(Heard(100), Steady(-2000, 100));
    StopResourceSound();
    EXPECT_EQ(Heard(100), Steady(0, 100));
}

TEST_F(ResourceSoundTest, BackgroundPlaysOnceAndLoopingGoesOn) {
    const size_t tenth = plat::AudioRate() / 10;
    PlayResourceSound("Short", SoundMode::Background);
    std::vector<int16_t> once = Heard(2 * tenth);
    EXPECT_EQ(std::vector<int16_t>(once.begin(), once.begin() + tenth), Steady(-2000, tenth));
    // (a frame's leeway for the end of the last sample)
    EXPECT_EQ(std::vector<int16_t>(once.begin() + tenth + 1, once.end()), Steady(0, tenth - 1));
    PlayResourceSound("Short", SoundMode::Looping);
    EXPECT_EQ(Heard(25 * tenth), Steady(-2000, 25 * tenth));
}

TEST_F(ResourceSoundTest, BlockingWaitsItsLengthOnTheClockAndTheOthersDoNot) {
    struct Case {
        const char* name;
        SoundMode mode;
        uint32_t waitedMs;
    };
    // Eight thousand samples at a rate of 1 would be over two hours: such a
    // header is broken, and the sound is not played at all.
    TempFolder::Write("Quarn/Slow.wav",
                      Riff("WAVE", {Chunk("fmt ", Format(1, 1, 1, 8)), Chunk("data", std::string(8000, '\x90'))}));
    for (Case c : {Case{"Short", SoundMode::Blocking, 100}, Case{"Long", SoundMode::Blocking, 1000},
                   Case{"Long", SoundMode::Background, 0}, Case{"Long", SoundMode::Looping, 0},
                   Case{"Missing", SoundMode::Blocking, 0}, Case{"Slow", SoundMode::Blocking, 0}}) {
        const uint32_t before = plat::TickCount();
        PlayResourceSound(c.name, c.mode);
        EXPECT_EQ(plat::TickCount() - before, c.waitedMs) << c.name;
        if (c.mode == SoundMode::Blocking) {
            EXPECT_EQ(Heard(10), Steady(0, 10)) << c.name << ": over when it returns";
        }
    }
}

TEST_F(ResourceSoundTest, AMissingResourcePlaysNothingAndStillCutsOffTheOneBefore) {
    std::filesystem::create_directory("Quarn/Folder.wav");
    TempFolder::Write("Quarn/Broken.wav", "RIFF....WAVEjunk");
    for (const char* name : {"Missing", "Folder", "Broken", "../Quarn/Long"}) {
        PlayResourceSound("Long", SoundMode::Looping);
        PlayResourceSound(name, SoundMode::Background);
        EXPECT_EQ(Heard(10), Steady(0, 10)) << name;
    }
    ASSERT_EQ(soundLog.events.size(), 8u);
    EXPECT_EQ(soundLog.events[1].call, SoundCall::ResourcePlay);
    EXPECT_EQ(soundLog.events[1].name, "Missing");
    EXPECT_EQ(soundLog.events[1].mode, SoundMode::Background);
}

} // namespace
