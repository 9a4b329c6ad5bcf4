// SPDX-License-Identifier: GPL-2.0-or-later
// The effect buffers on the headless backend: what loads, what is heard
// (through the mixer's output), the settings a buffer refuses, and the record
// of calls that gameplay tests read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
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

// Checks the shared effect buffers by calling them as the game would and reading back the samples
// the mixer produces. Each test starts on a new headless backend with newly created buffers and an
// empty call record, and writes its own wave files by relative name. Nothing plays by itself: each
// call of Heard moves playback on by the frames it asks for, so calls in a row hear consecutive
// stretches of one sound. Since the buffers and the record are globals, the fixture resets them
// around each test.
class SoundBufferTest : public testing::Test {
protected:
    void SetUp() override {
        plat::UseHeadlessBackend({});
        CreateSoundBuffers();
        // Cleared last, so that a test counting events from the start sees only its own calls.
        soundLog.Clear();
    }
    void TearDown() override {
        plat::CloseAudio();
        plat::ShutDownBackend();
        soundLog.Clear();
    }

    // The next `frames` frames of output, over silence.
    static std::vector<int16_t> Heard(size_t frames) {
        // Two samples a frame, left then right, zeroed so that whatever comes back is the effects
        // alone.
        std::vector<int16_t> stereo(2 * frames, 0);
        plat::MixAudio(stereo.data(), frames);
        return stereo;
    }
    // How many frames, from the first, hold anything but silence.
    static size_t AudibleFrames(const std::vector<int16_t>& stereo) {
        size_t last = 0;
        for (size_t i = 0; i < stereo.size(); ++i) {
            if (stereo[i] != 0) {
                // Half the sample index is the frame: a last sound at sample 7 is in frame 3,
                // which makes 4 frames. Silent gaps before it are counted, only silence at the end
                // is not.
                last = i / 2 + 1;
            }
        }
        return last;
    }
    static bool Audible(const std::vector<int16_t>& stereo) { return AudibleFrames(stereo) > 0; }
    // The loudest sample on one side (0 left, 1 right).
    static int Peak(const std::vector<int16_t>& stereo, size_t side) {
        int peak = 0;
        for (size_t i = side; i < stereo.size(); i += 2) {
            // Taken as an int, the lowest sample -32768 has a positive counterpart.
            peak = std::max(peak, std::abs(static_cast<int>(stereo[i])));
        }
        return peak;
    }

    TempFolder folder_;
};

TEST_F(SoundBufferTest, LoadsWhatFitsAndLeavesTheRestSilent) {
    struct Case {
        const char* what;
        std::string file; // empty: no file
        bool result;
        bool loaded;
        bool audible;
    };
    // The result and the loaded flag are separate answers: a file with too much data or none is
    // refused with false, yet the buffer counts as loaded and plays silence.
    const Case cases[] = {
        {"missing", "", false, false, false},
        {"not a wave file", "just some text", false, false, false},
        {"fills the buffer exactly", Wave8(Square(33075)), true, true, true},
        {"one byte too long", Wave8(Square(33076)), false, true, false},
        {"empty data", Wave8(""), false, true, false},
        {"16-bit stereo plays as bytes", Riff("WAVE", {Chunk("fmt ", Format(1, 2, 44100, 16, 0)),
                                                       Chunk("data", Square(4000))}),
         true, true, true},
    };
    for (const Case& c : cases) {
        SoundBuffer& buffer = sounds[SndKey];
        // Created anew, so that no case leans on the samples of the one before.
        buffer.Create();
        if (!c.file.empty()) {
            TempFolder::Write("key.wav", c.file);
        }
        EXPECT_EQ(buffer.LoadWave("key.wav"), c.result) << c.what;
        EXPECT_EQ(buffer.loaded, c.loaded) << c.what;
        buffer.Play();
        EXPECT_EQ(Audible(Heard(4000)), c.audible) << c.what;
        buffer.Stop();
        // Otherwise a later case could find this file. Where none was written, remove just returns
        // false.
        std::filesystem::remove("key.wav");
    }
}

TEST_F(SoundBufferTest, PlayRestartsFromTheBeginningAndStopSilences) {
    // Loud for the first 100 samples, silent after them.
    TempFolder::Write("door.wav", Wave8(Square(100) + std::string(1000, '\x80')));
    SoundBuffer& door = sounds[SndDoor];
    ASSERT_TRUE(door.LoadWave("door.wav"));
    // Whole frames for each sample: at 44100 frames a second this is 4, so the loud 100 samples
    // last 400 frames.
    const size_t framesPerSample = plat::AudioRate() / SoundBufferRate;
    door.Play();
    EXPECT_TRUE(Audible(Heard(100 * framesPerSample)));
    EXPECT_FALSE(Audible(Heard(100 * framesPerSample)));
    // The voice is still in its silent tail here, so sound can only come from going back to the
    // first sample.
    door.Play();
    EXPECT_TRUE(Audible(Heard(10)));
    // Only 10 frames of the loud part have gone by, so the silence that follows is due to Stop and
    // not to the data.
    door.Stop();
    EXPECT_FALSE(Audible(Heard(10)));
}

TEST_F(SoundBufferTest, RefusedPanAndVolumeKeepTheSettingBefore) {
    SoundBuffer& buffer = sounds[SndGate];
    struct Pan {
        int32_t asked, inForce;
    };
    // The order matters: each refused value must leave the one before it. 10001 comes after
    // -10000, so clamping it to 10000 would fail. The smallest int32_t has no positive
    // counterpart, which catches a range check made on the absolute value.
    for (Pan p : {Pan{-10000, -10000}, Pan{10001, -10000}, Pan{10000, 10000}, Pan{-10001, 10000},
                  Pan{std::numeric_limits<int32_t>::min(), 10000}, Pan{250, 250}}) {
        buffer.SetPan(p.asked);
        EXPECT_EQ(buffer.pan, p.inForce) << p.asked;
    }
    // One level is 0.3 dB, so -234 would be -100.2 dB and is just out of range. The closing 90
    // shows that a buffer still takes a good value after refusals.
    struct Volume {
        int32_t asked, inForce;
    };
    // Level 100 is 0 dB, 0 is -30 dB, -233 is -99.9 dB; louder than 0 dB or
    // quieter than -100 dB is refused.
    for (Volume v : {Volume{0, 0}, Volume{101, 0}, Volume{100, 100}, Volume{-233, -233}, Volume{-234, -233},
                     Volume{std::numeric_limits<int32_t>::max(), -233}, Volume{std::numeric_limits<int32_t>::min(), -233},
                     Volume{90, 90}}) {
        buffer.SetVolume(v.asked);
        EXPECT_EQ(buffer.level, v.inForce) << v.asked;
    }
}

TEST_F(SoundBufferTest, TheSettingsInForceAreWhatIsHeard) {
    TempFolder::Write("key.wav", Wave8(Square(33075)));
    SoundBuffer& key = sounds[SndKey];
    ASSERT_TRUE(key.LoadWave("key.wav"));
    key.SetPan(10000);
    key.SetPan(-20000); // refused: still full right
    key.Play();
    std::vector<int16_t> right = Heard(1000);
    EXPECT_EQ(Peak(right, 0), 0);
    // The square's 0xE0 is 96 above the midpoint 128, or 24576 in 16 bits, so 20000 leaves some
    // room.
    EXPECT_GT(Peak(right, 1), 20000 * plat::EffectMixGain);

    // Back to the centre, so that both sides can be compared with each other.
    key.SetPan(0);
    key.SetVolume(0); // -30 dB
    key.SetVolume(200); // refused
    key.Play();
    std::vector<int16_t> quiet = Heard(1000);
    // A gain of -30 dB is 10^(-30/20), about 0.032. The earlier right side is the reference
    // because the left was silent then; the 20 allows for rounding.
    EXPECT_NEAR(Peak(quiet, 0), Peak(right, 1) * std::pow(10.0, -1.5), 20);
    EXPECT_EQ(Peak(quiet, 0), Peak(quiet, 1));
}

TEST_F(SoundBufferTest, TheRateChangesWhilePlayingAndRefusesWhatTheDeviceCannot) {
    // One constant loud value with no silent sample in it, so the count of audible frames measures
    // how long the voice lasts.
    TempFolder::Write("die.wav", Wave8(std::string(SoundBufferBytes, '\xE0')));
    SoundBuffer& die = sounds[SndDie];
    ASSERT_TRUE(die.LoadWave("die.wav"));
    for (uint32_t refused : {99u, 100001u}) {
        die.SetFrequency(refused);
        EXPECT_EQ(die.rate, SoundBufferRate) << refused;
    }
    die.SetFrequency(22050);
    die.Play();
    const size_t rate = plat::AudioRate();
    EXPECT_TRUE(Audible(Heard(rate))); // one second: 22050 of the 33075 samples
    die.SetFrequency(0);             // the buffer's own 11025: the last 11025 samples take another second
    EXPECT_EQ(die.rate, SoundBufferRate);
    // Asks for two seconds so that the end falls inside. Had the change of rate restarted the
    // voice, its 33075 samples would last three seconds and fill the whole stretch.
    EXPECT_NEAR(static_cast<double>(AudibleFrames(Heard(2 * rate))), static_cast<double>(rate), 2.0);
}

TEST_F(SoundBufferTest, TheRecordHoldsEachCallWithTheSettingsInForce) {
    // The headless clock moves by just the time waited, which lets the tick be compared exactly
    // below.
    plat::Wait(40);
    SoundBuffer& key = sounds[SndKey];
    key.SetPan(-4000);
    key.SetVolume(90);
    key.SetVolume(500); // refused
    key.Play();
    // Refused calls are recorded too: the argument keeps the 500 asked for, while the level shows
    // the 90 still in force.
    ASSERT_EQ(soundLog.events.size(), 4u);
    const SoundEvent& refused = soundLog.events[2];
    EXPECT_EQ(refused.call, SoundCall::EffectVolume);
    EXPECT_EQ(refused.argument, 500);
    EXPECT_EQ(refused.level, 90);
    const SoundEvent& play = soundLog.events[3];
    EXPECT_EQ(play.call, SoundCall::EffectPlay);
    EXPECT_EQ(play.sound, SndKey);
    EXPECT_EQ(play.pan, -4000);
    EXPECT_EQ(play.level, 90);
    EXPECT_EQ(play.rate, SoundBufferRate);
    EXPECT_EQ(play.tick, 40u);
}

// A run that never clears the record (a fuzzer, a long soak) keeps only the
// latest calls.
TEST_F(SoundBufferTest, TheRecordKeepsTheLatestCallsWithinItsCapacity) {
    SoundBuffer& key = sounds[SndKey];
    for (size_t i = 0; i < 3 * SoundLog::Capacity; ++i) {
        // Values from 0 to 99 are all accepted levels, and they tell neighbouring calls apart.
        key.SetVolume(static_cast<int32_t>(i % 100));
        ASSERT_LE(soundLog.events.size(), SoundLog::Capacity);
    }
    key.Play();
    // Old calls may be dropped in bulk, but at least half the capacity must remain, with the
    // newest at the end.
    ASSERT_GE(soundLog.events.size(), SoundLog::Capacity / 2);
    EXPECT_EQ(soundLog.events.back().call, SoundCall::EffectPlay);
    const SoundEvent& before = soundLog.events[soundLog.events.size() - 2];
    EXPECT_EQ(before.argument, static_cast<int64_t>((3 * SoundLog::Capacity - 1) % 100));
}

TEST_F(SoundBufferTest, StartUpLoadsEveryEffectAndSetsItsRate) {
    for (const char* file : soundFiles) {
        TempFolder::Write(file, Wave8(Square(500)));
    }
    // One missing file must not keep the others from loading.
    std::filesystem::remove("Volcano.wav");
    CreateSoundBuffers();
    LoadSoundFiles();
    SetSoundFrequencies(22050);
    for (int i = 0; i < SoundCount; ++i) {
        // The file names and the buffers share one index. The rate is expected even on the buffer
        // that found no file.
        EXPECT_EQ(sounds[i].loaded, i != SndVolcano) << soundFiles[i];
        EXPECT_EQ(sounds[i].rate, 22050u) << soundFiles[i];
    }
    sounds[SndVolcano].Play();
    EXPECT_FALSE(Audible(Heard(1000)));
    sounds[SndAaah].Play();
    EXPECT_TRUE(Audible(Heard(1000)));
}

} // namespace
