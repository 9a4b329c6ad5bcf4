// SPDX-License-Identifier: GPL-2.0-or-later
// MIDI music: how long a file plays, and the segments on the headless
// backend, where music is timed on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "assets/config.h"
#include "media/sound.h"
#include "media/sound_log.h"
#include "platform/audio.h"
#include "platform/audio_midi.h"
#include "platform/platform.h"
#include "sound_fixtures.h"
#include "support/temp_folder.h"

namespace {

using namespace sound_fixture;

// Builds small MIDI files in memory and checks two things with them: the length in milliseconds
// that the reader finds, and how music segments behave when that length runs down on the virtual
// clock. Track and the helpers after it put a file together chunk by chunk, with big-endian sizes.
// The segment tests write such files into a temporary folder, load them by relative name, and then
// watch either the playing state or the shared sound log.
std::string Track(const std::string& events) {
    return "MTrk" + Be(static_cast<uint32_t>(events.size()), 4) + events;
}
std::string Header(uint16_t tracks, uint16_t division) {
    return "MThd" + Be(6, 4) + Be(1, 2) + Be(tracks, 2) + Be(division, 2);
}
// The event alone, without the delta time that every track event needs before it, so callers put
// one in front. The value is microseconds per quarter note: 500000 gives half a second.
std::string Tempo(uint32_t micros) { return std::string("\xFF\x51\x03", 3) + Be(micros, 3); }
// The length is given because the last byte is zero, and a plain literal would end before it.
const std::string EndOfTrack("\xFF\x2F\x00", 3);

TEST(MidiLength, FollowsTheTicksAndTheTempoMap) {
    // A second track: a tempo map alone, halving the speed at tick 96.
    const std::string tempoTrack = Track(std::string(1, '\0') + Tempo(500000) + "\x60" + Tempo(1000000) +
                                         std::string(1, '\0') + EndOfTrack);
    // The delta \x81\x40 is a variable-length number: 1 * 128 + 64 = 192 ticks. The note then ends
    // by running status, as key 3C with velocity 0.
    const std::string notes = Track(std::string("\x00\x90\x3C\x64", 4) + "\x81\x40\x3C" + std::string(1, '\0') +
                                    std::string(1, '\0') + EndOfTrack); // 192 ticks
    struct Case {
        const char* what;
        std::string file;
        uint32_t ms;
    };
    // At 96 ticks a quarter, 9600 ticks are 100 quarters, or 100000 ms at a second each. The
    // two-track case has 96 ticks at 500 ms and 96 at 1000 ms, 1500 in all, although the tempo
    // track comes after the notes. In 0xE728 the high byte is -25 and the low one 40: 25 * 40 =
    // 1000 ticks a second.
    const Case cases[] = {
        {"one quarter at the default tempo", Midi(96), 500},
        {"a set tempo", Midi(192, 250000), 500},
        {"a long note", Midi(9600, 1000000), 100000},
        {"tempo change in another track", Header(2, 96) + notes + tempoTrack, 1500},
        {"25 frames of 40 ticks a second", Midi(1000, 0, 0xE728), 1000},
        {"other chunks are passed over", Header(1, 96) + "XFIH" + Be(3, 4) + "abc" + Track(EndOfTrack), 0},
        {"a track cut short counts its whole events", Midi(96).substr(0, Midi(96).size() - 6), 0},
    };
    for (const Case& c : cases) {
        // Not zero, so that the cases expecting 0 show that the reader really stores its result.
        uint32_t ms = 12345;
        ASSERT_TRUE(plat::ReadMidiLength(Bytes(c.file), ms)) << c.what;
        EXPECT_EQ(ms, c.ms) << c.what;
    }
}

TEST(MidiLength, RefusesWhatIsNotAMidiFile) {
    // The fourth case declares a header of 5 bytes, too short for its three 16-bit fields. A zero
    // division, or zero ticks a frame, would leave no tick length to reckon with.
    const std::string cases[] = {
        "",
        "MThd",
        Riff("WAVE", {Chunk("data", "abc")}),
        "MThd" + Be(5, 4) + Be(0, 2) + Be(1, 2) + Be(96, 2) + Track(EndOfTrack),
        Header(1, 0) + Track(EndOfTrack),      // no time division
        Header(1, 0xE700) + Track(EndOfTrack), // 25 frames a second of no ticks
        Header(1, 96),                         // no track
        Header(1, 96) + "MTr",
    };
    for (const std::string& file : cases) {
        uint32_t ms = 0;
        EXPECT_FALSE(plat::ReadMidiLength(Bytes(file), ms)) << testing::PrintToString(file);
    }
}

class MusicTest : public testing::Test {
protected:
    // The backend comes first, since the device and the music are opened on it. The log is cleared
    // last, so a test counts only its own calls.
    void SetUp() override {
        plat::UseHeadlessBackend({});
        OpenSoundDevice();
        OpenMusic();
        soundLog.Clear();
    }
    void TearDown() override {
        plat::CloseAudio();
        plat::ShutDownBackend();
        soundLog.Clear();
    }
    // Made before SetUp and destroyed after TearDown, so the relative file names in a test stay
    // valid throughout.
    TempFolder folder_;
};

TEST_F(MusicTest, ASegmentPlaysItsLengthOnTheClockOneAtATime) {
    TempFolder::Write("a.mid", Midi(96));       // half a second
    TempFolder::Write("b.mid", Midi(96, 1000000)); // a second
    MusicSegment a, b;
    ASSERT_TRUE(a.LoadMusic("a.mid"));
    ASSERT_TRUE(b.LoadMusic("b.mid"));
    EXPECT_FALSE(a.IsPlaying());
    a.Play();
    // The file lasts 500 ms: still playing at 499, over one millisecond later. The virtual clock
    // makes this exact.
    plat::Wait(499);
    EXPECT_TRUE(a.IsPlaying());
    plat::Wait(1);
    EXPECT_FALSE(a.IsPlaying());

    a.Play();
    b.Play();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    a.Stop(); // not the one playing
    EXPECT_TRUE(b.IsPlaying());
    b.Stop();
    EXPECT_FALSE(b.IsPlaying());
    // Started again so that StopAllMusic has something to stop; otherwise the last check would
    // hold without it.
    b.Play();
    StopAllMusic();
    EXPECT_FALSE(b.IsPlaying());
}

TEST_F(MusicTest, AMissingOrBrokenFileStaysSilentAndIsAskedForAgain) {
    TempFolder::Write("text.mid", "not music at all");
    for (const char* file : {"missing.mid", "text.mid"}) {
        MusicSegment segment;
        EXPECT_FALSE(segment.LoadMusic(file)) << file;
        EXPECT_FALSE(segment.loaded) << file;
        // A screen that wants it continuous asks on every frame.
        soundLog.Clear();
        // IsPlaying stays false, so each of the three frames calls Play, and each call must be
        // logged even though nothing is loaded.
        for (int frame = 0; frame < 3; ++frame) {
            if (!segment.IsPlaying()) {
                segment.Play();
            }
        }
        EXPECT_EQ(soundLog.events.size(), 3u) << file;
        EXPECT_EQ(soundLog.events.back().call, SoundCall::MusicPlay) << file;
        EXPECT_EQ(soundLog.events.back().name, file);
    }
}

TEST_F(MusicTest, StartUpLoadsTheConfiguredFilesAndWarp) {
    config.menuMusicName = "menu.mid";
    config.bandMusicName1 = "one.mid";
    // Five segments share a name that is never written, to show that their failure does not keep
    // the help music after them from loading.
    config.bandMusicName2 = config.bandMusicName3 = config.bandMusicName4 = config.bandMusicName5 =
        config.bandMusicName6 = "missing.mid";
    config.helpMusicName = "help.mid";
    for (const char* file : {"menu.mid", "one.mid", "help.mid", "Warp.mid"}) {
        TempFolder::Write(file, Midi(96));
    }
    LoadAllMusic({config.menuMusicName, config.bandMusicName1, config.bandMusicName2, config.bandMusicName3,
                  config.bandMusicName4, config.bandMusicName5, config.bandMusicName6, config.helpMusicName});
    const MusicSegment* expectLoaded[] = {&menuMusic, &bandMusic1, &helpMusic, &warpMusic};
    for (const MusicSegment* segment : expectLoaded) {
        EXPECT_TRUE(segment->loaded) << segment->fileName;
    }
    for (const MusicSegment* segment : {&bandMusic2, &bandMusic3, &bandMusic4, &bandMusic5, &bandMusic6}) {
        EXPECT_FALSE(segment->loaded) << segment->fileName;
    }
    // This name is not in the list passed in, yet the segment must be loaded too.
    EXPECT_EQ(warpMusic.fileName, "Warp.mid");
    // The configuration is global, so the defaults go back for the tests that follow in this
    // process.
    config = Config{};
}

} // namespace
