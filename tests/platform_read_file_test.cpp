// SPDX-License-Identifier: GPL-2.0-or-later
// What the game reads from outside: the sounds, the music, the pictures, the
// configuration, the player's files and the editor's maps. Whatever stands
// under a file's name, each reader gets a regular file of sane size or
// treats the name as missing; none of them hangs, grows without end or
// throws.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assets/config.h"
#include "editor/map_file.h"
#include "game/state_files.h"
#include "media/sound.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/read_file.h"
#include "sound_fixtures.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace sound_fixture;

TEST(ReadRegularFile, ReadsAWholeFileUpToItsLimit) {
    TempFolder folder;
    TempFolder::Write("ten", "0123456789");
    TempFolder::Write("empty", "");
    const struct {
        const char* name;
        size_t limit;
        bool read;
        std::string bytes;
    } cases[] = {
        {"ten", 10, true, "0123456789"},
        {"ten", 100, true, "0123456789"},
        {"ten", 9, false, ""},
        {"empty", 0, true, ""},
        {"missing", 100, false, ""},
    };
    for (const auto& c : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(plat::ReadRegularFile(c.name, c.limit, bytes), c.read) << c.name << " " << c.limit;
        EXPECT_EQ(bytes, c.bytes) << c.name << " " << c.limit;
    }
}

// One reader of the game: a valid file under its name, the most such a file
// may hold, and whether the reader takes what stands there.
struct Reader {
    const char* label;
    const char* name;
    std::function<std::string()> file;
    size_t limit;
    std::function<bool()> read;
};

enum class Stand { Valid, Directory, Fifo, DevZero, PastLimit };

const Reader readers[] = {
    {"Effect", "key.wav", [] { return Wave8(Square(500)); }, plat::DataFileLimit,
     [] {
         SoundBuffer buffer;
         buffer.Create();
         return buffer.LoadWave("key.wav");
     }},
    {"Music", "Warp.mid", [] { return Midi(96); }, plat::DataFileLimit,
     [] { return MusicSegment().LoadMusic("Warp.mid"); }},
    {"Resource", "Quarn/Load.wav", [] { return Wave8(Square(500)); }, plat::DataFileLimit,
     [] {
         std::vector<uint8_t> bytes;
         return plat::ReadResource("", "Load", ".wav", bytes);
     }},
    {"Configuration", "VivirAriveve.txt", [] { return std::string("[A]\n"); }, plat::DataFileLimit,
     [] { return ReadConfigFile(); }},
    {"SavedGame", "save.001", [] { return FormatSavedGame({12, 500, 2}); }, plat::PlayerFileLimit,
     [] { return SavedGameExists(1) && ReadSavedGame(1); }},
    {"Progress", "progress.dat", [] { return std::string("\x05"); }, plat::PlayerFileLimit,
     [] { return ReadProgress(); }},
    {"Map", "map.001", [] { return MapFileText(); }, plat::MapFileLimit,
     [] { return MapFileExists(1) && ReadMapFile(1); }},
};

class OutsideFile : public testing::TestWithParam<std::tuple<size_t, Stand>> {
protected:
    void SetUp() override {
        plat::UseHeadlessBackend({});
        OpenSoundDevice();
        OpenMusic();
        fs::create_directory("Quarn");
    }
    void TearDown() override {
        plat::CloseAudio();
        plat::ShutDownBackend();
    }
    TempFolder folder_;
};

TEST_P(OutsideFile, IsReadOnlyWhenItIsARegularFileOfSaneSize) {
    const Reader& reader = readers[std::get<0>(GetParam())];
    const Stand stand = std::get<1>(GetParam());
    switch (stand) {
    case Stand::Valid: TempFolder::Write(reader.name, reader.file()); break;
    case Stand::Directory: fs::create_directory(reader.name); break;
    case Stand::Fifo: ASSERT_EQ(::mkfifo(reader.name, 0600), 0); break;
    case Stand::DevZero: fs::create_symlink("/dev/zero", reader.name); break;
    case Stand::PastLimit:
        // The valid file, padded past the limit without using the disk.
        TempFolder::Write(reader.name, reader.file());
        fs::resize_file(reader.name, reader.limit + 1);
        break;
    }
    EXPECT_EQ(reader.read(), stand == Stand::Valid);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<size_t, Stand>>& info) {
    static const char* const stands[] = {"Valid", "Directory", "Fifo", "DevZero", "PastLimit"};
    return std::string(readers[std::get<0>(info.param)].label) + stands[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Readers, OutsideFile,
                         testing::Combine(testing::Range<size_t>(0, std::size(readers)),
                                          testing::Values(Stand::Valid, Stand::Directory, Stand::Fifo,
                                                          Stand::DevZero, Stand::PastLimit)),
                         CaseName);

} // namespace
