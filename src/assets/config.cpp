// SPDX-License-Identifier: GPL-2.0-or-later
#include <cctype>
#include <cstdio>

#include "assets/config_layout.h"
#include "platform/player_files.h"
#include "platform/read_file.h"

// Reads the settings file into `config` by position. The table `configEntries` lists the values in
// file order, each with its section, kind and target member; ParseConfig walks it and has
// ConfigReader skip the label words and take the values. Labels are never compared with the
// table's names, so the order of the rows alone decides which member a value lands in.
// ReadConfigFile finds the file, replaces `config` as a whole and reports the first value that
// could not be read.
Config config;

namespace {

// Each entry has one member pointer set and the other two null; ParseConfig uses the one that
// `kind` selects, so the two must agree.
constexpr ConfigEntry Number(char section, const char* name, int32_t Config::*member) {
    return {section, name, ConfigKind::Number, member, nullptr, nullptr};
}
// The section comes last here, unlike in Number, and must be given because pairs appear in both C
// and D.
constexpr ConfigEntry Pair(const char* name, TilePair Config::*member, char section) {
    return {section, name, ConfigKind::Pair, nullptr, member, nullptr};
}
constexpr ConfigEntry Name(const char* name, std::string Config::*member) {
    return {'E', name, ConfigKind::Name, nullptr, nullptr, member};
}

} // namespace

// The row order is the file format: adding, removing or swapping a row shifts the values read
// after it. Rows of one section must stay together, as each change of letter makes ParseConfig
// skip one more word.
const ConfigEntry configEntries[ConfigEntryCount] = {
    Number('A', "reserved1", &Config::reserved1),
    Number('A', "reserved2", &Config::reserved2),
    Number('B', "reserved3", &Config::reserved3),
    Number('B', "reserved4", &Config::reserved4),
    Pair("wallTile", &Config::wallTile, 'C'),
    Pair("barrier2Tile", &Config::barrier2Tile, 'C'),
    Pair("lavaTile", &Config::lavaTile, 'C'),
    Pair("barrierTile", &Config::barrierTile, 'C'),
    Pair("crumblingFloorTile", &Config::crumblingFloorTile, 'C'),
    Pair("wallTrapTile", &Config::wallTrapTile, 'C'),
    Pair("goldCoinTile", &Config::goldCoinTile, 'C'),
    Pair("silverCoinTile", &Config::silverCoinTile, 'C'),
    Pair("copperCoinTile", &Config::copperCoinTile, 'C'),
    Pair("scrollTile", &Config::scrollTile, 'C'),
    Pair("vaultTile", &Config::vaultTile, 'C'),
    Pair("bootTile", &Config::bootTile, 'C'),
    Pair("ankhTile", &Config::ankhTile, 'C'),
    Pair("zapperOffTile", &Config::zapperOffTile, 'C'),
    Pair("zapperOnTile", &Config::zapperOnTile, 'C'),
    Pair("arrowUpTile", &Config::arrowUpTile, 'C'),
    Pair("arrowDownTile", &Config::arrowDownTile, 'C'),
    Pair("arrowRightTile", &Config::arrowRightTile, 'C'),
    Pair("arrowLeftTile", &Config::arrowLeftTile, 'C'),
    Pair("ringTile", &Config::ringTile, 'C'),
    Pair("ornamentTile", &Config::ornamentTile, 'C'),
    Pair("floorTile", &Config::floorTile, 'C'),
    Pair("key2Tile", &Config::key2Tile, 'D'),
    Pair("teleTile", &Config::teleTile, 'D'),
    Pair("mushTile", &Config::mushTile, 'D'),
    Pair("gemTile", &Config::gemTile, 'D'),
    Pair("buttonTile", &Config::buttonTile, 'D'),
    Pair("gateTile", &Config::gateTile, 'D'),
    Pair("keyTile", &Config::keyTile, 'D'),
    Pair("doorTile", &Config::doorTile, 'D'),
    Pair("door2Tile", &Config::door2Tile, 'D'),
    Pair("monTile", &Config::monTile, 'D'),
    Pair("xmonTile", &Config::xmonTile, 'D'),
    Name("menuMusicName", &Config::menuMusicName),
    Name("bandMusicName1", &Config::bandMusicName1),
    Name("bandMusicName2", &Config::bandMusicName2),
    Name("bandMusicName3", &Config::bandMusicName3),
    Name("bandMusicName4", &Config::bandMusicName4),
    Name("bandMusicName5", &Config::bandMusicName5),
    Name("bandMusicName6", &Config::bandMusicName6),
    Name("helpMusicName", &Config::helpMusicName),
    Number('F', "gemScore", &Config::gemScore),
    Number('F', "keyScore", &Config::keyScore),
    Number('F', "copperScore", &Config::copperScore),
    Number('F', "silverScore", &Config::silverScore),
    Number('F', "goldScore", &Config::goldScore),
    Number('F', "ankhScore", &Config::ankhScore),
    Number('F', "ringScore", &Config::ringScore),
    Number('F', "bootScore", &Config::bootScore),
    Number('F', "timeBonus", &Config::timeBonus),
    Number('G', "frameStepMs", &Config::frameStepMs),
    Number('G', "ringFrames", &Config::ringFrames),
    Number('G', "ankhFrames", &Config::ankhFrames),
    Number('G', "zapperFrames", &Config::zapperFrames),
    Number('H', "panOffset", &Config::panOffset),
    Number('H', "panPerColumn", &Config::panPerColumn),
    Number('I', "soundFrequency", &Config::soundFrequency),
    Number('J', "volumeBase", &Config::volumeBase),
    Number('J', "volumeDivisor", &Config::volumeDivisor),
    Number('K', "zoomStepX", &Config::zoomStepX),
    Number('K', "zoomStepY", &Config::zoomStepY),
    Number('L', "forceStretch", &Config::forceStretch),
    Number('M', "screenWidth", &Config::screenWidth),
    Number('M', "screenHeight", &Config::screenHeight),
    Number('M', "colourDepth1", &Config::colourDepth1),
    Number('M', "colourDepth2", &Config::colourDepth2),
    Number('M', "colourDepth3", &Config::colourDepth3),
    Number('N', "force3D", &Config::force3D),
    Number('N', "reserved5", &Config::reserved5),
    Number('N', "reserved6", &Config::reserved6),
    Number('N', "reserved7", &Config::reserved7),
    Number('N', "reserved8", &Config::reserved8),
    Number('N', "reserved9", &Config::reserved9),
};

namespace {

// Formatted reading over the file's text, with the conversions the file
// format is defined by: a word is a run of non-blank characters, a number is
// read as "%i" reads it (sign, then decimal, 0x hexadecimal or 0 octal).
class ConfigReader {
public:
    explicit ConfigReader(const std::string& text) : text_(text) {}

    void SkipWord() { ReadWord(); }

    // Returns an empty string only at the end of the text, since the blanks before a word are
    // skipped first; ReadName relies on that.
    std::string ReadWord() {
        SkipBlanks();
        size_t start = pos_;
        while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // A token that is not a number is left where it is (and the value kept),
    // so the reads after it fall out of step, as with "%i"; false then.
    bool ReadNumber(int32_t& value) {
        SkipBlanks();
        // Works on a copy of the position, so that a failed read can return without having
        // consumed the sign or any other character.
        size_t p = pos_;
        bool negative = false;
        if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) {
            negative = text_[p] == '-';
            ++p;
        }
        int base = 10;
        // A leading 0 selects octal, so "012" gives 10, and "08" gives 0 with the 8 left for the
        // next read.
        if (p < text_.size() && text_[p] == '0') {
            base = 8;
            // The prefix counts only with a hexadecimal digit behind it: "0x1F" gives 1 * 16 + 15
            // = 31, while "0x" alone is read as 0 and leaves the x unread.
            if (p + 2 < text_.size() && (text_[p + 1] == 'x' || text_[p + 1] == 'X') &&
                std::isxdigit(static_cast<unsigned char>(text_[p + 2]))) {
                base = 16;
                p += 2;
            }
        }
        // Unsigned, so that too long a number wraps modulo 2^32 where signed overflow would be
        // undefined: "4294967295" ends up as -1.
        uint32_t magnitude = 0;
        size_t digits = 0;
        while (p < text_.size()) {
            int digit = DigitValue(text_[p]);
            // DigitValue knows the letters up to f whatever the base, so the base is checked here.
            // "12abc" gives 12 and leaves "abc", which is then skipped in place of the next label.
            if (digit < 0 || digit >= base) break;
            magnitude = magnitude * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
            ++digits;
            ++p;
        }
        // A lone sign, a word or the end of the text ends here, with `value` untouched.
        if (digits == 0) {
            return false;
        }
        // Negated while still unsigned, which also covers the lowest value: "-2147483648" has a
        // magnitude that does not fit in int32_t.
        value = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
        pos_ = p;
        return true;
    }

    // Names are at most 35 characters; a longer word is taken whole (so the
    // file stays in step) but names no file, and is stored empty. False at
    // the end of the text.
    bool ReadName(std::string& name) {
        std::string word = ReadWord();
        if (word.empty()) return false;
        // A name of 35 characters is kept and one of 36 becomes empty. Both return true, so an
        // overlong name is not reported as unread.
        name = word.size() <= MaxNameLength ? word : std::string();
        return true;
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    static int DigitValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    }

    // Held by reference, so the text must outlive the reader.
    const std::string& text_;
    size_t pos_ = 0;
};

} // namespace

// Starts from a default Config, so a value that cannot be read stays 0 or empty and does not keep
// an earlier setting.
Config ParseConfig(const std::string& text, std::string* firstUnread) {
    Config result;
    ConfigReader reader(text);
    char section = 0;
    for (const ConfigEntry& entry : configEntries) {
        // `section` starts at 0, which matches no letter, so the heading before the first entry is
        // skipped too. For "A reserved1 5 reserved2 7" the words A and reserved1 are skipped, 5 is
        // read, reserved2 is skipped and 7 is read.
        if (entry.section != section) {
            section = entry.section;
            reader.SkipWord();
        }
        reader.SkipWord();
        bool read = true;
        switch (entry.kind) {
        case ConfigKind::Number: read = reader.ReadNumber(result.*entry.number); break;
        case ConfigKind::Pair:
            read = reader.ReadNumber((result.*entry.pair).col);
            // The call stands left of the && so that the row is consumed even when the column
            // failed; the other way round it would be skipped and the later reads would shift.
            read = reader.ReadNumber((result.*entry.pair).row) && read;
            break;
        case ConfigKind::Name: read = reader.ReadName(result.*entry.text); break;
        }
        // Only the first failure is kept, because one bad token puts the reads after it out of
        // step and they may fail merely as a result.
        if (!read && firstUnread && firstUnread->empty()) {
            *firstUnread = entry.name;
        }
    }
    reader.SkipWord();
    return result;
}

// Only a file that cannot be read counts as failure, and `config` is then left as it was. An
// unreadable value is reported on stderr and the program goes on with what was parsed.
bool ReadConfigFile() {
    const std::string path = plat::PlayerOrGameFile("VivirAriveve.txt");
    std::string text;
    if (!plat::ReadRegularFile(path, plat::DataFileLimit, text)) {
        return false;
    }
    std::string firstUnread;
    config = ParseConfig(text, &firstUnread);
    if (!firstUnread.empty()) {
        std::fprintf(stderr, "%s: the value of %s cannot be read\n", path.c_str(), firstUnread.c_str());
    }
    return true;
}
