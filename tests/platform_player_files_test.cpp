// SPDX-License-Identifier: GPL-2.0-or-later
// The player's files are written so that a crash can never lose one: a
// child process writes in a loop and is killed at random moments; after
// every kill the file holds a complete content the game wrote, never an
// empty or a partial one, and never an older one than already seen, and the
// next write clears the temporaries the kills left. A failed write leaves the
// old file as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "game/game_values.h"
#include "game/state_files.h"
#include "platform/player_files.h"
#include "support/temp_folder.h"

namespace {

// The values written are all nine digits long, so a partial write can never
// pass for one of them.
constexpr int32_t FirstValue = 100000000;
// A fork costs a few milliseconds on a busy machine, more under the
// sanitizers, which have nothing to find in the rename anyway.
#if defined(__SANITIZE_ADDRESS__)
constexpr int32_t Kills = 50;
#else
constexpr int32_t Kills = 200;
#endif

struct Writer {
    const char* file;
    void (*write)(int32_t value);
    std::string (*content)(int32_t value);
    void (*read)(const std::string& bytes, int32_t& value);
};

void WriteSave(int32_t value) {
    game.level = 12, game.score = value, game.lives = 2;
    WriteSavedGame(3);
}
std::string SaveContent(int32_t value) { return FormatSavedGame({12, value, 2}); }
void ReadSave(const std::string& bytes, int32_t& value) {
    SavedGame saved{0, 0, 0};
    ParseSavedGame(bytes, saved);
    value = saved.score;
}

void WriteRecord(int32_t value) {
    game.score = value;
    UpdateRecord();
}
void ReadRecordValue(const std::string& bytes, int32_t& value) { ParseRecord(bytes, value); }

// progress.dat holds one byte: the writer alternates two levels.
void WriteProgressOf(int32_t value) { WriteProgress(value % 2 ? 7 : 200); }
std::string ProgressContent(int32_t value) { return std::string(1, static_cast<char>(value % 2 ? 7 : 200)); }
void ReadProgressValue(const std::string& bytes, int32_t& value) {
    value = bytes.size() == 1 && (bytes[0] == 7 || bytes[0] == static_cast<char>(200)) ? bytes[0] == 7 : -1;
}

double MicrosPerWrite(const Writer& writer) {
    const auto start = std::chrono::steady_clock::now();
    for (int32_t value = 1; value <= 20; ++value) writer.write(FirstValue - value);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 20;
}

// Forks a child that writes FirstValue, + 1, + 2, ... until it is killed,
// at a random moment after its first write; after every kill the file must
// hold the whole content of one of those values.
void KillWhileWriting(const Writer& writer) {
    std::mt19937 random(12);
    std::uniform_real_distribution<double> delay(0, 2 * MicrosPerWrite(writer) + 100);
    int32_t from = FirstValue;
    for (int32_t kill = 0; kill < Kills; ++kill) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            writer.write(from);
            const char byte = 1;
            if (write(started[1], &byte, 1) != 1) _exit(1);
            for (int32_t value = from + 1;; ++value) writer.write(value);
        }
        char byte = 0;
        ASSERT_EQ(read(started[0], &byte, 1), 1);
        close(started[0]);
        close(started[1]);
        usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const std::string bytes = TempFolder::Read(writer.file);
        int32_t value = -1;
        writer.read(bytes, value);
        ASSERT_EQ(writer.content(value), bytes) << "after kill " << kill;
        if (writer.write != WriteProgressOf) {
            ASSERT_GE(value, from) << "an older content came back after kill " << kill;
            from = value + 1;
        }
    }
    // Kills between the temporary file and the rename leave temporaries;
    // the next write that succeeds clears them.
    writer.write(from);
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

// A folder in memory when there is one: a killed process leaves the files
// as on a disk, and the test does not wait for the disk's flushes.
class PlayerFileCrash : public testing::Test {
protected:
    void SetUp() override { game = GameValues{}; }
    TempFolder folder_{std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp"};
};

TEST_F(PlayerFileCrash, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
    const Writer writers[] = {
        {"save.003", WriteSave, SaveContent, ReadSave},
        {"record.dat", WriteRecord, FormatRecord, ReadRecordValue},
        {"progress.dat", WriteProgressOf, ProgressContent, ReadProgressValue},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.file);
        KillWhileWriting(writer);
    }
}

TEST_F(PlayerFileCrash, AFailedWriteLeavesTheOldFileAndNoTemporaryOne) {
    ASSERT_TRUE(plat::WritePlayerFile("record.dat", "12"));
    ASSERT_TRUE(plat::WritePlayerFile("record.dat", "345"));
    EXPECT_EQ(TempFolder::Read("record.dat"), "345");
    std::filesystem::create_directory("save.001");
    EXPECT_FALSE(plat::WritePlayerFile("save.001", "1\t2\n3"));
    EXPECT_FALSE(plat::WritePlayerFile("no-such-folder/save.002", "1\t2\n3"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"record.dat", "save.001"}));
}

} // namespace
