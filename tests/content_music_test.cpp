// SPDX-License-Identifier: GPL-2.0-or-later
// The music, read back from the built game folder through the game's own
// MIDI reader: the band pieces play three minutes before they repeat, their
// accompaniment changes its rhythm, no part echoes another, their dynamics
// rise and fall and each loop closes on a bar line; no two pieces open
// alike or share their instruments; played through the game's synthesiser
// they stand within 3 dB of each other and seldom reach the soft ceiling.
// The measures themselves are checked on a small score made as the game's
// are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content_music.h"
#include "mkdata/config_file.h"
#include "platform/audio_midi.h"
#include "platform/music_synth.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ContentMusic, ReaderSeesTheMeterTempoNotesAndAHangingNote) {
    // 3/4 at 120 a quarter, a drum note released and a piano note left
    // sounding, ending after one bar.
    const std::vector<uint8_t> file = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
        'M', 'T', 'r', 'k', 0, 0, 0, 35,
        0, 0xFF, 0x58, 4, 3, 2, 24, 8,
        0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20,
        0, 0xC0, 19,
        0, 0x99, 36, 100,
        48, 0x89, 36, 0,
        0, 0x90, 60, 90,
        0x81, 0x70, 0xFF, 0x2F, 0};
    plat::MidiScore song;
    ASSERT_TRUE(plat::ReadMidiScore(file, song));
    EXPECT_EQ(song.beatsPerBar, 3);
    EXPECT_EQ(song.beatUnit, 4);
    EXPECT_EQ(song.division, 96);
    EXPECT_EQ(song.microsPerQuarter, 500000u);
    EXPECT_EQ(song.endTick, 288u);
    EXPECT_EQ(song.lengthMs, 1500u);
    EXPECT_EQ(song.hanging, 1);
    EXPECT_EQ(song.program[0], 19);
    ASSERT_EQ(song.notes.size(), 2u);
    EXPECT_EQ(song.notes[0].channel, 9);
    EXPECT_EQ(song.notes[0].length, 48u);
    EXPECT_EQ(song.notes[1].pitch, 60);
    EXPECT_EQ(song.notes[1].tick, 48u);
    EXPECT_EQ(song.notes[1].velocity, 90);
}

TEST(ContentMusic, MeasuresSeeCopiesRhythmsRepeatsDronesAndDynamics) {
    plat::MidiScore song;
    ASSERT_TRUE(plat::ReadMidiScore(ReadFile(QUARN_MUSIC_FIXTURE), song));
    const PieceFigures f = MeasurePiece(song);
    EXPECT_EQ(f.beatsPerBar, 3);
    EXPECT_EQ(f.beatUnit, 4);
    EXPECT_DOUBLE_EQ(f.bpm, 120.0);
    EXPECT_NEAR(f.seconds, 24.0, 0.05);
    EXPECT_EQ(f.bars, 16);
    EXPECT_EQ(f.parts, 4);
    EXPECT_EQ(f.distinctBars, 8); // bars 9 to 16 play bars 1 to 8 again, louder
    EXPECT_EQ(f.copyChannel, 1);
    EXPECT_EQ(f.copiedChannel, 0);
    EXPECT_DOUBLE_EQ(f.copyDelayQuarters, 1.0);
    EXPECT_EQ(f.commonestRhythmChannel, 2);
    EXPECT_DOUBLE_EQ(f.commonestRhythmShare, 10.0 / 16);
    EXPECT_EQ(f.longestOneNoteRun, 3);
    EXPECT_GT(f.dynamicSwing, 30); // soft, then loud
    EXPECT_EQ(f.leadLowest, 60);
    EXPECT_EQ(f.leadHighest, 69);
    EXPECT_EQ(f.programs, (std::set<int32_t>{32, 71, 73}));
    EXPECT_TRUE(f.soundEndsOnBarLine);
    EXPECT_LT(f.tailMs, 50);
    const uint32_t all = 1u | 1u << 1 | 1u << 2, kick = 1u << 9;
    EXPECT_EQ(OpeningPlan(song, 4), (std::vector<uint32_t>{all | kick, all, all, all}));
    EXPECT_EQ(OpeningDrums(song, 10), (std::set<std::pair<uint32_t, uint32_t>>{{36, 0}}));
    EXPECT_FALSE(plat::ReadMidiScore(std::vector<uint8_t>{'M', 'T', 'h', 'd', 0, 0}, song));
}

struct Piece {
    std::string name;
    bool band;
    plat::MidiScore song;
    PieceFigures figures;
};

std::vector<Piece> ShippedPieces() {
    const Config shipped = ShippedConfig();
    const std::pair<std::string, bool> named[] = {
        {shipped.menuMusicName, false}, {shipped.bandMusicName1, true}, {shipped.bandMusicName2, true},
        {shipped.bandMusicName3, true}, {shipped.bandMusicName4, true}, {shipped.bandMusicName5, true},
        {shipped.bandMusicName6, true}, {shipped.helpMusicName, false}, {"Warp.mid", false}};
    std::vector<Piece> pieces;
    for (const auto& [name, band] : named) pieces.push_back({name, band, {}, {}});
    for (Piece& p : pieces) {
        EXPECT_TRUE(plat::ReadMidiScore(ReadFile(fs::path(QUARN_GAME_DIR) / p.name), p.song)) << p.name;
        p.figures = MeasurePiece(p.song);
    }
    return pieces;
}

TEST(ContentMusic, EveryPieceLoopsCleanlyAndBreathes) {
    for (const Piece& p : ShippedPieces()) {
        SCOPED_TRACE(p.name);
        const PieceFigures& f = p.figures;
        EXPECT_EQ(p.song.hanging, 0);
        EXPECT_TRUE(f.soundEndsOnBarLine);
        EXPECT_LT(f.tailMs, 50); // no gap before the piece starts again
        EXPECT_EQ(f.copyChannel, -1) << "part " << f.copyChannel + 1 << " echoes part " << f.copiedChannel + 1;
        EXPECT_LE(f.longestOneNoteRun, 8);
        EXPECT_GE(f.narrowestPart, 10); // every part louder in some places than in others
        EXPECT_GE(f.loudest - f.softest, 40);
        // As loud overall as the mix was set for: not raised across the board.
        EXPECT_GE(f.meanVelocity, 60.0);
        EXPECT_LE(f.meanVelocity, 95.0);
        EXPECT_GE(f.distinctBars * 3, f.bars * 2);
        if (p.band) {
            EXPECT_GE(f.seconds, 180.0);
            EXPECT_LE(f.seconds, 360.0);
            EXPECT_GE(f.parts, 4);
            EXPECT_LE(f.commonestRhythmShare, 0.5) << "part " << f.commonestRhythmChannel + 1;
            EXPECT_GE(f.dynamicSwing, 12.0);
        } else {
            EXPECT_GE(f.seconds, 30.0);
            EXPECT_LE(f.seconds, 150.0);
        }
    }
}

TEST(ContentMusic, NoTwoPiecesOpenAlikeOrShareTheirSound) {
    const std::vector<Piece> pieces = ShippedPieces();
    int notCommonTime = 0;
    double lowestLead = 127, highestLead = 0;
    for (size_t a = 0; a < pieces.size(); ++a) {
        SCOPED_TRACE(pieces[a].name);
        const PieceFigures& f = pieces[a].figures;
        if (pieces[a].band) {
            notCommonTime += f.beatsPerBar != 4 || f.beatUnit != 4;
            lowestLead = std::min(lowestLead, f.leadMeanPitch);
            highestLead = std::max(highestLead, f.leadMeanPitch);
        }
        for (size_t b = a + 1; b < pieces.size(); ++b) {
            const std::string other = pieces[b].name;
            EXPECT_NE(OpeningPlan(pieces[a].song, 8), OpeningPlan(pieces[b].song, 8)) << "the same plan as " << other;
            const auto drums = OpeningDrums(pieces[a].song, 10), otherDrums = OpeningDrums(pieces[b].song, 10);
            if (!drums.empty()) {
                EXPECT_NE(drums, otherDrums) << "the same drums as " << other;
            }
            EXPECT_NE(f.programs, pieces[b].figures.programs) << "the same instruments as " << other;
        }
    }
    EXPECT_GE(notCommonTime, 2);
    EXPECT_GE(highestLead - lowestLead, 12.0); // the leads do not all sing in one register
}

TEST(ContentMusic, PiecesPlayWithinThreeDecibelsOfEachOtherAndSeldomReachTheCeiling) {
    constexpr uint32_t Rate = 44100;
    constexpr size_t Block = 4096;
    plat::MusicSynth synth;
    if (!synth.Open(Rate)) GTEST_SKIP() << "no TimGM6mb soundfont on this machine";
    double loudest = -INFINITY, softest = INFINITY;
    std::vector<int16_t> block(2 * Block);
    for (const Piece& p : ShippedPieces()) {
        SCOPED_TRACE(p.name);
        const int music = synth.Load(ReadFile(fs::path(QUARN_GAME_DIR) / p.name));
        synth.Play(music);
        double squares = 0;
        size_t samples = 0, overKnee = 0;
        while (synth.Playing(music) && samples < 2 * Rate * 600) {
            synth.Render(block.data(), Block);
            for (int16_t s : block) {
                squares += static_cast<double>(s) * s;
                overKnee += std::abs(s) > plat::MusicKnee * 32768 ? 1 : 0;
            }
            samples += block.size();
        }
        const double seconds = static_cast<double>(samples) / 2 / Rate;
        const double decibels = 10 * std::log10(squares / static_cast<double>(samples) / (32768.0 * 32768.0));
        EXPECT_LE(overKnee / seconds, 5.0);
        EXPECT_GT(decibels, -32.0); // heard clearly over the effects' mix
        loudest = std::max(loudest, decibels);
        softest = std::min(softest, decibels);
    }
    EXPECT_LE(loudest - softest, 3.0);
}

} // namespace
