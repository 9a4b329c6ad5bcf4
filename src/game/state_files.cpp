#include "game/state_files.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/game_values.h"
#include "platform/player_files.h"

namespace {

const std::string ProgressFile = "progress.dat";
const std::string RecordFile = "record.dat";

// The player's files live in the player's folder.
FILE* Open(const std::string& name, const char* mode) { return std::fopen(plat::PlayerFilePath(name).c_str(), mode); }

bool CanRead(const std::string& name) {
    std::error_code error;
    if (std::filesystem::is_directory(plat::PlayerFilePath(name), error)) {
        return false;
    }
    FILE* file = Open(name, "r");
    if (!file) {
        return false;
    }
    std::fclose(file);
    return true;
}

void WriteText(const std::string& name, const char* format, int32_t value) {
    FILE* file = Open(name, "w");
    if (!file) {
        return;
    }
    std::fprintf(file, format, value);
    std::fclose(file);
}

} // namespace

bool EnsureProgressFile() {
    if (CanRead(ProgressFile)) {
        return false;
    }
    WriteProgress(1);
    return true;
}

bool EnsureRecordFile() {
    if (CanRead(RecordFile)) {
        return false;
    }
    game.score = 0;
    WriteText(RecordFile, "%d", game.score);
    return true;
}

void MakeStateFilesWritable() {
    namespace fs = std::filesystem;
    for (const std::string& name : {ProgressFile, RecordFile}) {
        std::error_code error;
        const std::string path = plat::PlayerFilePath(name);
        if (fs::is_regular_file(path, error)) {
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
        }
    }
}

int32_t ReadProgress() {
    if (!CanRead(ProgressFile)) {
        return -1;
    }
    FILE* file = Open(ProgressFile, "rb");
    int first = std::fgetc(file);
    int second = std::fgetc(file);
    std::fclose(file);
    if (first == EOF) {
        return 0;
    }
    // A file written on Windows stores the level 10 as the line end 13 10.
    if (first == 13 && second == 10) {
        return 10;
    }
    return first;
}

void WriteProgress(uint8_t level) {
    FILE* file = Open(ProgressFile, "wb");
    if (!file) {
        return;
    }
    std::fputc(level, file);
    std::fclose(file);
}

void ReadRecord() {
    if (!CanRead(RecordFile)) {
        return;
    }
    FILE* file = Open(RecordFile, "r");
    int value = 0;
    if (std::fscanf(file, "%d", &value) == 1) {
        game.record = value;
    }
    std::fclose(file);
}

void UpdateRecord() {
    ReadRecord();
    if (game.record < game.score) {
        WriteText(RecordFile, "%d", game.score);
    }
}
