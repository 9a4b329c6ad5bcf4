// SPDX-License-Identifier: GPL-2.0-or-later
// The real sound device, with SDL's disk driver writing what the device
// would play: the MIDI music through the synthesiser, and an effect panned
// to one side on top of it. The driver runs in real time, so this takes
// about a second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "media/sound.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "sound_fixtures.h"
#include "support/temp_folder.h"

namespace {

using namespace sound_fixture;

struct Loudness {
    double left = 0;
    double right = 0;
};

// Root mean square of each side over windows of `frames` frames of the
// disk driver's 16-bit stereo output.
std::vector<Loudness> Windows(const std::string& raw, size_t frames) {
    const size_t count = raw.size() / 4;
    std::vector<Loudness> windows;
    for (size_t start = 0; start + frames <= count; start += frames) {
        double left = 0, right = 0;
        for (size_t i = start; i < start + frames; ++i) {
            const auto* p = reinterpret_cast<const uint8_t*>(raw.data() + 4 * i);
            const double l = static_cast<int16_t>(p[0] | p[1] << 8);
            const double r = static_cast<int16_t>(p[2] | p[3] << 8);
            left += l * l;
            right += r * r;
        }
        windows.push_back({std::sqrt(left / frames), std::sqrt(right / frames)});
    }
    return windows;
}

TEST(SoundDevice, TheDiskDriverHearsTheMusicAndAnEffectPannedLeft) {
    TempFolder folder;
    const std::string output = (folder.Path() / "heard.raw").string();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // A fifth of a second of square wave, then silence.
    TempFolder::Write("key.wav", Wave8(Square(2205) + std::string(1000, '\x80')));
    TempFolder::Write("tune.mid", Midi(96, 400000)); // one note of 0.4 s

    plat::UseRealBackend();
    ASSERT_TRUE(plat::OpenAudio());
    ASSERT_EQ(plat::AudioRate(), 44100u);
    CreateSoundBuffers();
    ASSERT_TRUE(sounds[SndKey].LoadWave("key.wav"));
    OpenMusic();
    MusicSegment tune;
    ASSERT_TRUE(tune.LoadMusic("tune.mid"));

    tune.Play();
    EXPECT_TRUE(tune.IsPlaying());
    plat::Wait(300);
    sounds[SndKey].SetPan(-6000);
    sounds[SndKey].Play();
    plat::Wait(500);
    plat::CloseAudio();
    plat::ShutDownBackend();

    // Windows of 10 ms: music heard on both sides, then the effect on the left.
    size_t musicWindows = 0, effectWindows = 0;
    for (const Loudness& window : Windows(TempFolder::Read("heard.raw"), 441)) {
        if (window.left - window.right > 10000) {
            ++effectWindows;
        } else if (window.left > 200 && window.right > 200) {
            ++musicWindows;
        }
    }
    EXPECT_GE(musicWindows, 10u);
    EXPECT_GE(effectWindows, 19u);
    EXPECT_LE(effectWindows, 21u);
}

TEST(SoundDevice, WithoutADeviceEverythingIsAcceptedAndNothingIsHeard) {
    TempFolder folder;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TempFolder::Write("key.wav", Wave8(Square(2205)));
    TempFolder::Write("tune.mid", Midi(96));
    std::filesystem::create_directory("Quarn");
    TempFolder::Write("Quarn/gem.wav", Wave8(Square(2205)));

    plat::UseRealBackend();
    EXPECT_FALSE(plat::OpenAudio());
    CreateSoundBuffers();
    EXPECT_TRUE(sounds[SndKey].LoadWave("key.wav"));
    sounds[SndKey].SetPan(3000);
    sounds[SndKey].Play();
    OpenMusic();
    MusicSegment tune;
    EXPECT_FALSE(tune.LoadMusic("tune.mid"));
    tune.Play();
    EXPECT_FALSE(tune.IsPlaying());
    // A blocking sound still takes its time (200 ms, give or take the
    // clock's millisecond), and is over afterwards.
    const uint32_t before = plat::TickCount();
    PlayResourceSound("gem", SoundMode::Blocking);
    EXPECT_GE(plat::TickCount() - before, 198u);
    StopResourceSound();
    StopAllMusic();
    plat::CloseAudio();
    plat::ShutDownBackend();
}

} // namespace
