// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/state_files.h"

#include <cstdio>
#include <filesystem>
#include <limits>

#include "game/game_values.h"
#include "platform/player_files.h"
#include "platform/read_file.h"

// Keeps progress, the record and the saved games in files of the player's folder. Format functions
// build the text, parse functions change only the values they manage to read, and the remaining
// functions move those values between the files and the globals game and playerFiles. Progress is
// a single raw byte, while the record and saved games are text read through NumberReader.
PlayerFileValues playerFiles;

namespace {

constexpr const char* ProgressFile = "progress.dat";
constexpr const char* RecordFile = "record.dat";

// Reads the numbers of a text file as the C library's scanf conversions
// would, but a number too long for 32 bits saturates instead of being
// undefined.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    // "%u": a value with a minus sign wraps as an unsigned one does.
    bool Unsigned(uint32_t& value) {
        Magnitude number;
        if (!Read(10, number)) {
            return false;
        }
        constexpr uint64_t max = std::numeric_limits<uint32_t>::max();
        // Too large a magnitude gives the maximum whatever its sign.
        if (number.value > max) {
            value = static_cast<uint32_t>(max);
        } else {
            // "-1" becomes 4294967295: the 64-bit subtraction wraps and the cast keeps its low 32
            // bits.
            value = static_cast<uint32_t>(number.negative ? 0 - number.value : number.value);
        }
        return true;
    }

    // "%d" with base 10, "%i" with base 0 (a 0x prefix means hexadecimal,
    // a leading 0 octal).
    bool Signed(int base, int32_t& value) {
        Magnitude number;
        if (!Read(base, number)) {
            return false;
        }
        constexpr uint64_t max = std::numeric_limits<int32_t>::max();
        if (number.negative) {
            // The negative range reaches one further, to a magnitude of 2147483648. Negating in 64
            // bits keeps that value representable.
            value = number.value > max + 1 ? std::numeric_limits<int32_t>::min()
                                           : static_cast<int32_t>(-static_cast<int64_t>(number.value));
        } else {
            value = number.value > max ? static_cast<int32_t>(max) : static_cast<int32_t>(number.value);
        }
        return true;
    }

private:
    struct Magnitude {
        bool negative = false;
        uint64_t value = 0; // held at Cap once past it
    };
    // Far above both 32-bit limits, so a capped number still reads as too large, yet small enough
    // that another multiplication by 16 cannot overflow 64 bits.
    static constexpr uint64_t Cap = uint64_t{1} << 40;

    static int DigitValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        // Larger than any base used, so DigitAt rejects the character.
        return 99;
    }
    bool DigitAt(size_t at, int base) const { return at < text_.size() && DigitValue(text_[at]) < base; }
    // Reads as a null character past the end, which lets Read look ahead without checking bounds.
    char At(size_t at) const { return at < text_.size() ? text_[at] : '\0'; }

    void SkipSpace() {
        // The range from tab to carriage return also covers newline, vertical tab and form feed.
        while (at_ < text_.size() && (text_[at_] == ' ' || (text_[at_] >= '\t' && text_[at_] <= '\r'))) {
            ++at_;
        }
    }

    bool Read(int base, Magnitude& number) {
        SkipSpace();
        // Works on a copy, so a failed read consumes the leading white space but not a sign or
        // prefix.
        size_t at = at_;
        if (At(at) == '+' || At(at) == '-') {
            number.negative = At(at) == '-';
            ++at;
        }
        if (base == 0) {
            // The prefix counts only with a hexadecimal digit behind it: "0x10" is 16, while "0x"
            // alone reads as 0 and stops before the x.
            if (At(at) == '0' && (At(at + 1) == 'x' || At(at + 1) == 'X') && DigitAt(at + 2, 16)) {
                base = 16;
                at += 2;
            } else {
                // The leading 0 stays in place as a digit, so a plain "0" still reads as a number;
                // "010" gives 8.
                base = At(at) == '0' ? 8 : 10;
            }
        }
        if (!DigitAt(at, base)) {
            return false;
        }
        for (; DigitAt(at, base); ++at) {
            number.value = number.value * base + DigitValue(text_[at]);
            if (number.value > Cap) {
                number.value = Cap;
            }
        }
        at_ = at;
        return true;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// The whole of a player's file; false when it is missing or is not one.
bool ReadPlayerFile(const std::string& name, std::string& bytes) {
    return plat::ReadRegularFile(plat::PlayerFilePath(name), plat::PlayerFileLimit, bytes);
}

// Reads the file whole, so a directory or an unreadable file under this name counts as absent.
bool PlayerFileOpens(const std::string& name) {
    std::string bytes;
    return ReadPlayerFile(name, bytes);
}

} // namespace

std::string FormatSavedGame(const SavedGame& saved) {
    // At most 3 digits, two numbers of 11 characters, two separators and the terminator: 28 bytes.
    char text[40];
    std::snprintf(text, sizeof text, "%u\t%i\n%i", static_cast<unsigned>(saved.level), saved.score, saved.lives);
    return text;
}

std::string FormatRecord(int32_t record) { return std::to_string(record); }

void ParseSavedGame(std::string_view bytes, SavedGame& saved) {
    NumberReader reader(bytes);
    uint32_t level = 0;
    if (!reader.Unsigned(level)) {
        return;
    }
    // Keeps the low byte only, so 300 becomes 44.
    saved.level = static_cast<uint8_t>(level);
    // Each value is read only if the one before it was, so a file cut short leaves the later
    // fields as the caller set them. The score also accepts hexadecimal and octal; the lives are
    // decimal.
    if (reader.Signed(0, saved.score)) {
        reader.Signed(10, saved.lives);
    }
}

void ParseRecord(std::string_view bytes, int32_t& record) { NumberReader(bytes).Signed(10, record); }

void ParseProgress(std::string_view bytes, int32_t& progress) {
    if (bytes.empty()) {
        return;
    }
    // A text-mode write on Windows turns the byte 10 into 13 and 10, so that pair means level 10.
    // A 13 without a 10 after it is still level 13.
    const bool windowsLineEnd = bytes.size() >= 2 && bytes[0] == 13 && bytes[1] == 10;
    progress = windowsLineEnd ? 10 : static_cast<uint8_t>(bytes[0]);
}

std::string SlotFileName(const char* kind, int32_t slot) {
    char number[16];
    // Pads to three digits, so slot 7 gives ".007"; longer numbers are not cut.
    std::snprintf(number, sizeof number, ".%03d", slot);
    return kind + std::string(number);
}

std::string SaveFileName(int32_t slot) { return SlotFileName("save", slot); }

std::string ProgressFileLocation() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(plat::PlayerFilePath(ProgressFile), error);
    // If the absolute path cannot be found, the path as given is returned instead.
    return error ? plat::PlayerFilePath(ProgressFile) : path.string();
}

bool EnsureProgressFile() {
    if (PlayerFileOpens(ProgressFile)) {
        return false;
    }
    WriteProgress(1);
    return true;
}

bool EnsureRecordFile() {
    if (PlayerFileOpens(RecordFile)) {
        return false;
    }
    // Changes the game's score too, not just the file, but only when the record has to be created.
    game.score = 0;
    plat::WritePlayerFile(RecordFile, FormatRecord(game.score));
    return true;
}

void MakeStateFilesWritable() {
    namespace fs = std::filesystem;
    for (const char* name : {ProgressFile, RecordFile}) {
        const std::string path = plat::PlayerFilePath(name);
        std::error_code error;
        if (fs::is_regular_file(path, error)) {
            // add leaves the other permission bits alone, and passing error keeps a failure from
            // throwing.
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
        }
    }
}

bool ReadProgress() {
    std::string bytes;
    if (!ReadPlayerFile(ProgressFile, bytes)) {
        return false;
    }
    ParseProgress(bytes, playerFiles.progress);
    return true;
}

// The level is stored as one byte of that value, not as digits, which is what ParseProgress
// expects.
void WriteProgress(uint8_t level) { plat::WritePlayerFile(ProgressFile, std::string(1, static_cast<char>(level))); }

void ReadRecord() {
    std::string bytes;
    if (ReadPlayerFile(RecordFile, bytes)) {
        ParseRecord(bytes, game.record);
    }
}

void UpdateRecord() {
    // Reads the file again so the comparison uses the stored record. After a write, game.record
    // still holds the old one until the next ReadRecord.
    ReadRecord();
    if (game.record < game.score) {
        plat::WritePlayerFile(RecordFile, FormatRecord(game.score));
    }
}

bool SavedGameExists(int32_t slot) { return PlayerFileOpens(SaveFileName(slot)); }

bool PeekSavedGame(int32_t slot, SavedGame& saved) {
    std::string bytes;
    if (!ReadPlayerFile(SaveFileName(slot), bytes)) {
        return false;
    }
    // Starts from the game in play, so fields missing from a damaged file keep their current
    // values.
    saved = {game.level, game.score, game.lives};
    ParseSavedGame(bytes, saved);
    return true;
}

bool ReadSavedGame(int32_t slot) {
    SavedGame saved;
    // Goes through a local copy, so a missing file leaves the game unchanged.
    if (!PeekSavedGame(slot, saved)) {
        return false;
    }
    game.level = saved.level;
    game.score = saved.score;
    game.lives = saved.lives;
    return true;
}

bool WriteSavedGame(int32_t slot) {
    return plat::WritePlayerFile(SaveFileName(slot), FormatSavedGame({game.level, game.score, game.lives}));
}
