// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "assets/config_layout.h"
#include "assets/tile_layout.h"
#include "mkdata/config_file.h"

namespace {

// Writes a configuration in the file's layout with the given label word and
// the values of `c`.
std::string Render(const Config& c, const std::string& label = "label") {
    std::ostringstream out;
    // Starts at a value that differs from the first entry's section, so that section gets its
    // heading word too.
    char section = 0;
    for (const ConfigEntry& entry : configEntries) {
        if (entry.section != section) {
            section = entry.section;
            out << "heading\n";
        }
        out << label << ' ';
        switch (entry.kind) {
        case ConfigKind::Number: out << c.*entry.number; break;
        case ConfigKind::Pair: out << (c.*entry.pair).col << ' ' << (c.*entry.pair).row; break;
        case ConfigKind::Name: out << c.*entry.text; break;
        }
        out << '\n';
    }
    // One closing word after the last value; it is the single 1 in the token sum of the layout
    // test.
    out << "end\n";
    return out.str();
}

// Numbers count up from 1 in file order and a pair takes two of them: with next at 5 it becomes
// {5, 6} and next moves on to 7. Names have their own counter, giving music0.mid, music1.mid and
// so on.
Config Distinct() {
    // Every number different, so a value read from the wrong place shows.
    Config c;
    int32_t next = 1;
    int name = 0;
    for (const ConfigEntry& entry : configEntries) {
        switch (entry.kind) {
        case ConfigKind::Number: c.*entry.number = next++; break;
        case ConfigKind::Pair: c.*entry.pair = TilePair{next, next + 1}; next += 2; break;
        case ConfigKind::Name: c.*entry.text = "music" + std::to_string(name++) + ".mid"; break;
        }
    }
    return c;
}

TEST(Config, LayoutHas202Tokens) {
    int numbers = 0, names = 0, sections = 0;
    char section = 0;
    for (const ConfigEntry& entry : configEntries) {
        if (entry.section != section) {
            section = entry.section;
            ++sections;
        }
        numbers += entry.kind == ConfigKind::Pair ? 2 : entry.kind == ConfigKind::Number ? 1 : 0;
        names += entry.kind == ConfigKind::Name ? 1 : 0;
    }
    EXPECT_EQ(sections, 14);
    EXPECT_EQ(numbers, 102);
    EXPECT_EQ(names, 8);
    // One heading per section, one label per entry, the closing word, then the values themselves:
    // 14 + 77 + 1 + 102 + 8.
    EXPECT_EQ(sections + ConfigEntryCount + 1 + numbers + names, 202);
}

TEST(Config, ReadsEveryValueInOrderWhateverTheLabelsSay) {
    const Config expected = Distinct();
    EXPECT_EQ(ParseConfig(Render(expected)), expected);
    EXPECT_EQ(ParseConfig(Render(expected, "anything_at_all:")), expected);
}

TEST(Config, NumbersReadLikePercentI) {
    struct Case {
        // As with scanf's %i, the prefix chooses the base: 0x1F is hexadecimal 31 and 010 is octal
        // 8, not ten.
        const char* token;
        int32_t value;
    } cases[] = {{"0x1F", 31}, {"010", 8}, {"-12", -12}, {"+7", 7}, {"0", 0}, {"0XfF", 255}};
    for (const Case& c : cases) {
        std::string text = "A label " + std::string(c.token);
        EXPECT_EQ(ParseConfig(text).reserved1, c.value) << c.token;
    }
}

TEST(Config, EmptyOrShortFileLeavesZeros) {
    EXPECT_EQ(ParseConfig(""), Config{});
    // A and B are headings and each l is a label, so 5 and 6 fill the first two values and 7 the
    // third. Everything after the end of the text keeps its zero.
    Config partial = ParseConfig("A l 5 l 6 B l 7");
    EXPECT_EQ(partial.reserved1, 5);
    EXPECT_EQ(partial.reserved3, 7);
    EXPECT_EQ(partial.reserved4, 0);
    EXPECT_EQ(partial.screenWidth, 0);
}

TEST(Config, AWordWhereANumberBelongsShiftsLaterValues) {
    Config c = Distinct();
    std::string text = Render(c);
    // Replace reserved1's value by a word: it keeps 0 and the word is taken
    // as reserved2's label, so every later token is read one place early.
    text.replace(text.find("label 1\n"), 8, "label oops\n");
    Config shifted = ParseConfig(text);
    EXPECT_EQ(shifted.reserved1, 0);
    EXPECT_EQ(shifted.reserved2, 0); // "label" read as its number: not a number
    EXPECT_NE(shifted.screenWidth, c.screenWidth);
}

TEST(Config, LongNamesNeverOverflowAndKeepTheFileInStep) {
    Config c = Distinct();
    // 35 characters is the longest name kept. One of 36 is dropped to an empty string and not cut
    // short, but its word is still consumed, so the next name and the later force3D are read from
    // their right places.
    c.bandMusicName2 = std::string(36, 'x');
    Config read = ParseConfig(Render(c));
    EXPECT_EQ(read.bandMusicName2, "");
    EXPECT_EQ(read.bandMusicName3, c.bandMusicName3);
    EXPECT_EQ(read.force3D, c.force3D);
    c.bandMusicName2 = std::string(35, 'y');
    EXPECT_EQ(ParseConfig(Render(c)).bandMusicName2, c.bandMusicName2);
}

TEST(Config, ShippedFileReadsBackAsWritten) {
    std::string path = testing::TempDir() + "/VivirAriveve.txt";
    ASSERT_TRUE(WriteConfigFile(path));
    FILE* in = std::fopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    std::string text;
    // fgetc returns an int so that EOF stays distinct from every byte; held in a char, the end
    // could be mistaken for data.
    for (int ch; (ch = std::fgetc(in)) != EOF;) text.push_back(static_cast<char>(ch));
    std::fclose(in);
    Config shipped = ShippedConfig();
    // Compares the file as written with the values it was made from, so the writer and the reader
    // must agree on the order of all the entries.
    EXPECT_EQ(ParseConfig(text), shipped);
    EXPECT_EQ(shipped.wallTile, tile_layout::wallTile);
    std::istringstream words(text);
    int tokens = 0;
    for (std::string word; words >> word;) ++tokens;
    // The same total as the layout test, this time counted in the real file: a stray or missing
    // word would shift the values after it.
    EXPECT_EQ(tokens, 202);
}

} // namespace
