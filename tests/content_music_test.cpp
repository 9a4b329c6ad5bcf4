// The music, read back from the built game folder: no piece opens like
// another, no part drones on one note for long, every part has dynamics,
// and the pieces stay as loud overall as the game's mix expects. The
// measures themselves are checked on a small score.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content_music.h"
#include "mkdata/music_midi.h"
#include "mkdata/music_styles.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t Bar = 4 * TicksPerQuarter;

ScorePart Part(uint8_t channel, uint8_t program, std::vector<ScoreNote> notes) {
    ScorePart part;
    part.channel = channel;
    part.program = program;
    part.notes = std::move(notes);
    return part;
}

MidiSong ReadPiece(const std::string& name) {
    std::ifstream in(fs::path(QUARN_GAME_DIR) / name, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadMidiSong(bytes);
}

TEST(ContentMusic, MeasuresSeeRepeatsDronesDynamicsAndOpenings) {
    // Four bars of 4/4 at 120: a bass on E for three bars, then A; a tune
    // whose first two bars are the same notes at other loudness; a drum on
    // the first beat of the first two bars.
    Score score;
    score.lengthTicks = 4 * Bar;
    std::vector<ScoreNote> bass;
    for (uint32_t bar = 0; bar < 4; ++bar) bass.push_back({bar * Bar, Bar / 2, uint8_t(bar < 3 ? 40 : 45), 90});
    score.parts = {Part(0, 73, {{0, 480, 72, 60}, {Bar, 480, 72, 100}, {2 * Bar, 480, 74, 80}, {3 * Bar, 480, 76, 80}}),
                   Part(4, 33, bass), Part(9, 0, {{0, 120, 36, 110}, {Bar, 120, 36, 100}})};
    const MidiSong song = ReadMidiSong(EncodeMidiFile(score));
    ASSERT_TRUE(song.valid);
    const PieceFigures f = MeasurePiece(song);
    EXPECT_EQ(f.bars, 4);
    EXPECT_EQ(f.distinctBars, 3); // the second bar repeats the first but for its loudness
    EXPECT_EQ(f.parts, 3);
    EXPECT_DOUBLE_EQ(f.bpm, 120.0);
    EXPECT_DOUBLE_EQ(f.seconds, 8.0);
    EXPECT_EQ(f.longestOneNoteRun, 3);
    EXPECT_EQ(f.softest, 60);
    EXPECT_EQ(f.loudest, 110);
    EXPECT_EQ(f.narrowestPart, 0); // the bass plays at one level
    EXPECT_EQ(f.programs, (std::set<int32_t>{33, 73}));
    EXPECT_EQ(OpeningPlan(song, 4), (std::vector<uint32_t>{1u | 1u << 4 | 1u << 9, 1u | 1u << 4 | 1u << 9, 1u | 1u << 4,
                                                           1u | 1u << 4}));
    EXPECT_EQ(OpeningDrums(song, 10), (std::set<std::pair<uint32_t, uint32_t>>{{36, 0}}));
    EXPECT_FALSE(ReadMidiSong(std::vector<uint8_t>{'M', 'T', 'h', 'd', 0, 0}).valid);
}

TEST(ContentMusic, NinePiecesThatOpenApartAndBreathe) {
    std::vector<std::string> names;
    std::vector<MidiSong> songs;
    for (const MusicPiece& piece : MusicPieces()) {
        names.push_back(piece.fileName);
        songs.push_back(ReadPiece(piece.fileName));
        ASSERT_TRUE(songs.back().valid) << piece.fileName;
    }
    ASSERT_EQ(songs.size(), 9u);
    for (size_t a = 0; a < songs.size(); ++a) {
        SCOPED_TRACE(names[a]);
        const PieceFigures f = MeasurePiece(songs[a]);
        EXPECT_LE(f.longestOneNoteRun, 8);
        EXPECT_GE(f.narrowestPart, 10); // every part louder in some places than in others
        EXPECT_GE(f.loudest - f.softest, 50);
        // As loud overall as the mix was set for: not raised across the board.
        EXPECT_GE(f.meanVelocity, 65.0);
        EXPECT_LE(f.meanVelocity, 90.0);
        EXPECT_GE(f.distinctBars * 3, f.bars * 2);
        for (size_t b = a + 1; b < songs.size(); ++b) {
            EXPECT_NE(OpeningPlan(songs[a], 8), OpeningPlan(songs[b], 8)) << "the same plan as " << names[b];
            EXPECT_NE(OpeningDrums(songs[a], 10), OpeningDrums(songs[b], 10)) << "the same drums as " << names[b];
            EXPECT_NE(f.programs, MeasurePiece(songs[b]).programs) << "the same instruments as " << names[b];
        }
    }
}

} // namespace
