// SPDX-License-Identifier: GPL-2.0-or-later
// The player's files: how saved games, progress and the record read and
// write, and what start-up, a level exit and a game over do with them.
#include <gtest/gtest.h>

#include <limits>

#include "game/game_values.h"
#include "game/state_files.h"
#include "support/temp_folder.h"

namespace {

// Checks how the saved game, progress and record files are read and written, first as byte strings
// and then on disk. The parsers fill a value the caller passes in and leave alone what they can't
// read, so the tests start from known values and look for those that should survive. On disk, save
// slots and the record go through the global game and progress through playerFiles; the
// PlayerFiles fixture resets both before each test.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

TEST(SavedGameFile, ReadsAsTheGameAlwaysDid) {
    const SavedGame before{9, 77, 5};
    // Here 0x1F4 is 256 + 240 + 4 and 0764 is 448 + 48 + 4, both 500. A level too large for 32
    // bits saturates first and then keeps its low 8 bits, hence 255. A lone sign ends the reading,
    // so score and lives both stay.
    const struct {
        std::string bytes;
        SavedGame read;
    } cases[] = {
        {"12\t500\n2", {12, 500, 2}},
        {"12\t500\r\n2", {12, 500, 2}},         // written on Windows
        {"  12 \t -500 \n\n -1 ", {12, -500, -1}},
        {"12\t0x1F4\n2", {12, 500, 2}},         // the score is read as a C integer
        {"12\t0764\n2", {12, 500, 2}},          // octal
        {"12\t09\n2", {12, 0, 9}},              // octal 0, then 9 is the lives
        {"12\t0x\n2", {12, 0, 5}},             // 0, then an x where the lives are due
        {"268\t500\n2", {12, 500, 2}},          // low 8 bits of the level
        {"-1\t500\n2", {255, 500, 2}},          // an unsigned read wraps a minus
        {"12\t500", {12, 500, 5}},              // short files keep what they miss
        {"12", {12, 77, 5}},
        {"", {9, 77, 5}},
        {"x12\t500\n2", {9, 77, 5}},
        {"12\t+\n2", {12, 77, 5}},
        // Numbers past 32 bits saturate.
        {"99999999999\t99999999999\n-99999999999", {255, Max, Min}},
        {"12\t-2147483648\n2147483647", {12, Min, Max}},
        {"12\t0xFFFFFFFFFFFF\n2", {12, Max, 2}},
    };
    for (const auto& c : cases) {
        SavedGame saved = before;
        ParseSavedGame(c.bytes, saved);
        EXPECT_EQ(saved.level, c.read.level) << c.bytes;
        EXPECT_EQ(saved.score, c.read.score) << c.bytes;
        EXPECT_EQ(saved.lives, c.read.lives) << c.bytes;
    }
}

TEST(SavedGameFile, WritesLevelTabScoreNewlineLivesAndReadsItBack) {
    for (const SavedGame& saved : {SavedGame{12, 500, 2}, SavedGame{151, Min, -3}, SavedGame{0, Max, Max}}) {
        const std::string bytes = FormatSavedGame(saved);
        SavedGame read{1, 1, 1};
        ParseSavedGame(bytes, read);
        EXPECT_EQ(read.level, saved.level);
        EXPECT_EQ(read.score, saved.score);
        EXPECT_EQ(read.lives, saved.lives);
    }
    EXPECT_EQ(FormatSavedGame({12, 500, 2}), "12\t500\n2");
    EXPECT_EQ(FormatSavedGame({3, -40, -1}), "3\t-40\n-1");
}

TEST(ProgressFile, TheFirstByteIsTheLevelAndThirteenTenIsTen) {
    // A carriage return and newline pair reads as one newline, 10, while a carriage return before
    // another byte stays 13. Bytes count as unsigned, so 0x97 is 151 and not -105.
    const struct {
        std::string bytes;
        int32_t progress;
    } cases[] = {
        {"\x0A", 10}, {"\x0D\x0A", 10}, {"\x0D", 13}, {"\x0D\x0B", 13}, {"\x01", 1},
        {"\x97", 151}, {"\xFF", 255}, {std::string(1, '\0'), 0}, {"\x28junk", 40}, {"", 33},
    };
    for (const auto& c : cases) {
        int32_t progress = 33;
        ParseProgress(c.bytes, progress);
        EXPECT_EQ(progress, c.progress) << static_cast<int>(c.bytes.empty() ? -1 : c.bytes[0]);
    }
}

TEST(RecordFile, ReadsASignedDecimal) {
    // Unlike the score of a saved game, the record is read as decimal only: 0x10 stops at the x
    // and gives 0, and 010 is 10 rather than 8. Without a digit the 7 stays.
    const struct {
        std::string bytes;
        int32_t record;
    } cases[] = {
        {"5000", 5000}, {" 5000\r\n", 5000}, {"-12", -12}, {"0x10", 0}, {"010", 10},
        {"", 7}, {"abc", 7}, {"-", 7}, {"99999999999", Max}, {"-99999999999", Min},
    };
    for (const auto& c : cases) {
        int32_t record = 7;
        ParseRecord(c.bytes, record);
        EXPECT_EQ(record, c.record) << c.bytes;
    }
    EXPECT_EQ(FormatRecord(-25), "-25");
}

class PlayerFiles : public testing::Test {
protected:
    void SetUp() override {
        game = GameValues{};
        playerFiles = PlayerFileValues{};
    }
    TempFolder folder_;
};

TEST_F(PlayerFiles, StartUpCreatesOnlyMissingFiles) {
    // Creating the files sets the score to 0, while finding both in place leaves it alone; the 900
    // tells the two apart.
    game.score = 900;
    EXPECT_TRUE(EnsureProgressFile());
    EXPECT_TRUE(EnsureRecordFile());
    EXPECT_EQ(TempFolder::Read("progress.dat"), "\x01");
    EXPECT_EQ(TempFolder::Read("record.dat"), "0");
    EXPECT_EQ(game.score, 0);

    TempFolder::Write("progress.dat", "\x20");
    TempFolder::Write("record.dat", "4500");
    game.score = 900;
    EXPECT_FALSE(EnsureProgressFile());
    EXPECT_FALSE(EnsureRecordFile());
    EXPECT_EQ(TempFolder::Read("progress.dat"), "\x20");
    EXPECT_EQ(TempFolder::Read("record.dat"), "4500");
    EXPECT_EQ(game.score, 900);
}

TEST_F(PlayerFiles, AFolderInPlaceOfAFileCannotBeOpened) {
    std::filesystem::create_directory("progress.dat");
    // The name exists but can't be opened as a file, so slot 2 counts as missing just as slot 3
    // does, where there is nothing at all.
    std::filesystem::create_directory("save.002");
    playerFiles.progress = 6;
    EXPECT_FALSE(ReadProgress());
    EXPECT_EQ(playerFiles.progress, 6);
    EXPECT_FALSE(SavedGameExists(2));
    EXPECT_FALSE(SavedGameExists(3));
    EXPECT_FALSE(ReadSavedGame(2));
    game.level = 4;
    EXPECT_FALSE(WriteSavedGame(2));
    EXPECT_TRUE(std::filesystem::is_directory("save.002"));
}

// A hand-edited file with a long run of white space before its numbers
// reads as a short one does.
TEST_F(PlayerFiles, AreReadWhole) {
    // A reader with a shorter fixed buffer would see only spaces and leave the numbers in game as
    // they were.
    const std::string padding(5000, ' ');
    TempFolder::Write("save.003", padding + "12\t500\n2");
    TempFolder::Write("record.dat", padding + "4500");
    ASSERT_TRUE(ReadSavedGame(3));
    EXPECT_EQ(game.level, 12);
    EXPECT_EQ(game.score, 500);
    EXPECT_EQ(game.lives, 2);
    ReadRecord();
    EXPECT_EQ(game.record, 4500);
}

TEST_F(PlayerFiles, TheRecordIsRewrittenOnlyWhenBeaten) {
    // The space after 5000 shows whether the file was written again, since a fresh write has none.
    // A readable file's old value ends up in game.record, so a score of 5001 goes to the file
    // while the record in memory is 5000.
    const struct {
        const char* file;
        int32_t score;
        const char* after;
        int32_t record;
    } cases[] = {
        {"5000 ", 4000, "5000 ", 5000},
        {"5000 ", 5000, "5000 ", 5000}, // equal: the file is not touched
        {"5000 ", 5001, "5001", 5000},
        {"junk", 10, "10", -1},         // unreadable: the record in memory stands
    };
    for (const auto& c : cases) {
        TempFolder::Write("record.dat", c.file);
        // The junk file leaves this -1 in place, so a score of 10 beats it and is written.
        game.record = -1;
        game.score = c.score;
        UpdateRecord();
        EXPECT_EQ(TempFolder::Read("record.dat"), c.after) << c.file << " " << c.score;
        EXPECT_EQ(game.record, c.record);
    }
}

TEST_F(PlayerFiles, SlotsMapToTheirThreeDigitFilesAndReadIntoTheGame) {
    EXPECT_EQ(SaveFileName(1), "save.001");
    EXPECT_EQ(SaveFileName(5), "save.005");
    game.level = 12, game.score = 500, game.lives = 2;
    ASSERT_TRUE(WriteSavedGame(4));
    EXPECT_EQ(TempFolder::Read("save.004"), "12\t500\n2");
    // Overwrites the game so that the values checked below can only have come from the file.
    game.level = 1, game.score = 0, game.lives = 0;
    ASSERT_TRUE(ReadSavedGame(4));
    EXPECT_EQ(game.level, 12);
    EXPECT_EQ(game.score, 500);
    EXPECT_EQ(game.lives, 2);
}

} // namespace
