// SPDX-License-Identifier: GPL-2.0-or-later
// The real device's music synthesiser with the system's soundfont (the
// set-up script installs one): a piece is heard, ends after its last event,
// stops at once when told, starts again from its beginning, and its loudest
// moments stay under the ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/music_synth.h"
#include "sound_fixtures.h"

namespace {

using namespace sound_fixture;

constexpr uint32_t Rate = 44100;
constexpr size_t Block = 1024;

// A delta time of up to 14 bits.
std::string Delta(uint32_t ticks) {
    return std::string(1, static_cast<char>(0x80 | (ticks >> 7))) + static_cast<char>(ticks & 0x7F);
}

// One track: `notes` keys from middle C up, at `velocity`, on all together
// for `ticks` after a rest of `restTicks` (96 a quarter, 120 quarters a
// minute: 0.5 s a quarter).
std::vector<uint8_t> Chord(int notes, int velocity, uint32_t ticks, uint32_t restTicks = 0) {
    std::string track = std::string("\x00\xC0\x00", 3); // a piano
    for (int i = 0; i < notes; ++i) {
        track += Delta(i == 0 ? restTicks : 0) + '\x90' + static_cast<char>(60 + i) + static_cast<char>(velocity);
    }
    for (int i = 0; i < notes; ++i) {
        track += Delta(i == 0 ? ticks : 0) + '\x80' + static_cast<char>(60 + i) + '\0';
    }
    track += std::string("\x00\xFF\x2F\x00", 4);
    return Bytes("MThd" + Be(6, 4) + Be(0, 2) + Be(1, 2) + Be(96, 2) + "MTrk" +
                 Be(static_cast<uint32_t>(track.size()), 4) + track);
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

class MusicSynthTest : public testing::Test {
protected:
    void SetUp() override {
        if (!synth.Open(Rate)) {
            GTEST_SKIP() << "no General MIDI soundfont on this machine";
        }
    }
    // The next `blocks` blocks of music, one after the other.
    std::vector<int16_t> Render(size_t blocks) {
        std::vector<int16_t> out(blocks * Block * 2, 1);
        for (size_t i = 0; i < blocks; ++i) {
            synth.Render(out.data() + i * Block * 2, Block);
        }
        return out;
    }

    plat::MusicSynth synth;
};

TEST_F(MusicSynthTest, APieceIsHeardUntilItsLastSoundHasFadedThenSilence) {
    const int music = synth.Load(Chord(3, 100, 96)); // half a second, then the piano's release
    ASSERT_GE(music, 0);
    EXPECT_FALSE(synth.Playing(music));
    EXPECT_EQ(Peak(Render(2)), 0);

    synth.Play(music);
    EXPECT_TRUE(synth.Playing(music));
    EXPECT_GT(Peak(Render(10)), 1000); // the first quarter second
    const size_t halfSecond = Rate / 2 / Block, tenSeconds = 10 * Rate / Block;
    size_t blocks = 10;
    for (; synth.Playing(music) && blocks < tenSeconds; ++blocks) {
        Render(1);
    }
    EXPECT_FALSE(synth.Playing(music));
    EXPECT_GT(blocks, halfSecond);
    EXPECT_EQ(Peak(Render(2)), 0);
}

TEST_F(MusicSynthTest, StoppingSilencesAtOnceAndOnlyThePiecePlaying) {
    const int first = synth.Load(Chord(3, 100, 960));
    const int second = synth.Load(Chord(2, 100, 960));
    ASSERT_GE(second, 0);
    synth.Play(first);
    Render(4);
    synth.Stop(second);
    EXPECT_TRUE(synth.Playing(first));
    EXPECT_GT(Peak(Render(1)), 1000);

    synth.Stop(first);
    EXPECT_FALSE(synth.Playing(first));
    EXPECT_EQ(Peak(Render(3)), 0);

    synth.Play(second); // in place of any other
    EXPECT_FALSE(synth.Playing(first));
    EXPECT_TRUE(synth.Playing(second));
    synth.StopAll();
    EXPECT_FALSE(synth.Playing(second));
    EXPECT_EQ(Peak(Render(1)), 0);
}

TEST_F(MusicSynthTest, PlayingAgainStartsFromTheBeginningWithNothingLeftOver) {
    const int music = synth.Load(Chord(4, 110, 960, 48)); // a quarter second of rest first
    synth.Play(music);
    EXPECT_LT(Peak(Render(8)), 300); // the rest: at most a whisper of the filter
    EXPECT_GT(Peak(Render(8)), 3000);
    synth.Play(music); // while it sounds
    // The old notes are cut off: the rest again, with at most the faint echo
    // of the old ones.
    EXPECT_LT(Peak(Render(8)), 300);
    EXPECT_GT(Peak(Render(8)), 3000);
}

TEST_F(MusicSynthTest, TheLoudestMomentsStayUnderTheCeiling) {
    const int music = synth.Load(Chord(24, 127, 192));
    synth.Play(music);
    const int peak = Peak(Render(40));
    EXPECT_GT(peak, plat::MusicKnee * 32768); // loud enough to be rounded off
    EXPECT_LE(peak, plat::MusicCeiling * 32768);
}

TEST_F(MusicSynthTest, WhatCannotBePlayedIsRefusedOrIgnored) {
    EXPECT_EQ(synth.Load({}), -1);
    synth.Play(5);
    synth.Play(-1);
    EXPECT_FALSE(synth.Playing(5));
    EXPECT_EQ(Peak(Render(1)), 0);
}

TEST(MusicCeiling, QuietSamplesPassAndLoudOnesBendUnderTheCeiling) {
    const float knee = plat::MusicKnee, ceiling = plat::MusicCeiling;
    EXPECT_EQ(plat::UnderCeiling(0), 0);
    EXPECT_EQ(plat::UnderCeiling(0.25f), 8192);
    EXPECT_EQ(plat::UnderCeiling(-0.25f), -8192);
    EXPECT_EQ(plat::UnderCeiling(knee), std::lrint(knee * 32768));
    // Just over the knee it still follows the straight line.
    EXPECT_NEAR(plat::UnderCeiling(knee + 0.01f), (knee + 0.01f) * 32768, 10);
    int last = plat::UnderCeiling(knee);
    for (float sample : {0.4f, 0.5f, 0.7f, 1.0f, 4.0f, 1e9f}) {
        SCOPED_TRACE(sample);
        const int out = plat::UnderCeiling(sample);
        EXPECT_GE(out, last);
        EXPECT_LE(out, std::lrint(ceiling * 32768));
        EXPECT_EQ(plat::UnderCeiling(-sample), -out);
        last = out;
    }
    EXPECT_GT(last, std::lrint(ceiling * 32768) - 10);
}

} // namespace
