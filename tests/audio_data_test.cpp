// The generated sounds and music, read back from the game folder the build
// wrote: what the game's readers accept, what a player would hear as
// silence or a hanging note, and that the generator repeats itself exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content_music.h"
#include "media/sound.h"
#include "media/sound_wave.h"
#include "mkdata/config_file.h"
#include "mkdata/music_compose.h"
#include "mkdata/music_midi.h"
#include "mkdata/music_styles.h"
#include "mkdata/sound_files.h"
#include "mkdata/sound_jingles.h"
#include "platform/audio_midi.h"

namespace {

const std::filesystem::path gameFolder = QUARN_GAME_DIR;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Read16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) { return Read16(b, at) | (Read16(b, at + 2) << 16); }

// The format fields of a file whose first chunk is "fmt ".
struct Format {
    uint32_t channels, rate, bits;
};

Format FormatOf(const std::vector<uint8_t>& file) {
    return {Read16(file, 22), Read32(file, 24), Read16(file, 34)};
}

// Samples as -1..1, from 8-bit unsigned or 16-bit signed data.
std::vector<double> Levels(std::span<const uint8_t> data, uint32_t bits) {
    std::vector<double> out;
    if (bits == 8) {
        for (uint8_t b : data) out.push_back((b - 128) / 128.0);
    } else {
        for (size_t i = 0; i + 1 < data.size(); i += 2) {
            out.push_back(static_cast<int16_t>(data[i] | (data[i + 1] << 8)) / 32768.0);
        }
    }
    return out;
}

double Rms(const std::vector<double>& s) {
    double sum = 0.0;
    for (double v : s) sum += v * v;
    return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

double Peak(const std::vector<double>& s) {
    double peak = 0.0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

TEST(AudioData, EffectsLoadIntoTheGamesFixedBufferAndAreHeard) {
    for (int id = 0; id < SoundCount; ++id) {
        SCOPED_TRACE(soundFiles[id]);
        const std::vector<uint8_t> file = ReadFile(gameFolder / soundFiles[id]);
        WaveFile wave;
        ASSERT_EQ(ParseWaveFile(file, wave), WaveLoad::Loaded);
        ASSERT_EQ(std::memcmp(file.data() + 12, "fmt ", 4), 0);
        EXPECT_GE(Read32(file, 16), 18u); // the game reads 18 bytes of format
        const Format f = FormatOf(file);
        EXPECT_EQ(f.channels, 1u);
        EXPECT_EQ(f.bits, 8u);
        EXPECT_EQ(f.rate, 11025u);
        EXPECT_EQ(wave.dataSize, wave.data.size());
        EXPECT_LE(wave.dataSize, 33075u);
        const std::vector<double> s = Levels(wave.data, 8);
        // How loud each one sounds is held by the content figures; the
        // warnings are the quietest.
        EXPECT_GT(Peak(s), 0.15);
        EXPECT_GT(Rms(s), 0.05);
        EXPECT_LT(Peak(s), 0.99); // no clipping
    }
}

TEST(AudioData, ResourceSoundsArePlayablePcmAndTheLoadingTuneLoopsWithoutAClick) {
    for (size_t i = 0; i < JingleCount; ++i) {
        const std::string name = jingleNames[i];
        SCOPED_TRACE(name);
        const std::vector<uint8_t> file = ReadFile(gameFolder / "Quarn" / (name + ".wav"));
        WaveFile wave;
        ASSERT_EQ(ParseWaveFile(file, wave), WaveLoad::Loaded);
        const Format f = FormatOf(file);
        EXPECT_EQ(f.channels, 1u);
        EXPECT_EQ(f.bits, 16u);
        const std::vector<double> s = Levels(wave.data, f.bits);
        const double seconds = static_cast<double>(s.size()) / f.rate;
        EXPECT_GT(seconds, 0.3);
        EXPECT_LT(seconds, 20.0);
        EXPECT_GT(Rms(s), 0.05);
        EXPECT_LT(Peak(s), 0.99);
        if (name == "Load") {
            // The step from the last sample back to the first is no bigger
            // than the steps inside the tune.
            std::vector<double> steps;
            for (size_t k = 1; k < s.size(); ++k) steps.push_back(std::fabs(s[k] - s[k - 1]));
            std::sort(steps.begin(), steps.end());
            EXPECT_LE(std::fabs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
            EXPECT_GT(Rms({s.begin(), s.begin() + f.rate / 10}), 0.02); // it does not fade in
        }
    }
}

// What a walk through a MIDI file finds, in the terms these tests use.
struct MidiFacts {
    bool valid = false;
    uint16_t format = 0;
    double seconds = 0.0;
    bool drums = false; // notes on channel 10
    int notes = 0;
    int hanging = 0;
    uint32_t endTick = 0;
    uint32_t ticksPerBar = 0;
};

MidiFacts ReadMidi(const std::vector<uint8_t>& b) {
    const MidiSong song = ReadMidiSong(b);
    MidiFacts facts{song.valid, song.format, song.seconds, false, static_cast<int>(song.notes.size()), song.hanging,
                    song.endTick, song.ticksPerBar};
    for (const MidiNote& n : song.notes) facts.drums = facts.drums || n.channel == 9;
    return facts;
}

TEST(AudioData, ReaderSeesTheMetreTempoAndAHangingNote) {
    // A minimal file: 3/4 at 120 per quarter, one drum note released and a
    // piano note left sounding, ending after one bar.
    const std::vector<uint8_t> file = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
        'M', 'T', 'r', 'k', 0, 0, 0, 32,
        0, 0xFF, 0x58, 4, 3, 2, 24, 8,
        0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20,
        0, 0x99, 36, 100,
        48, 0x89, 36, 0,
        0, 0x90, 60, 90,
        0x81, 0x70, 0xFF, 0x2F, 0};
    const MidiFacts facts = ReadMidi(file);
    ASSERT_TRUE(facts.valid);
    EXPECT_TRUE(facts.drums);
    EXPECT_EQ(facts.notes, 2);
    EXPECT_EQ(facts.hanging, 1);
    EXPECT_EQ(facts.ticksPerBar, 288u);
    EXPECT_EQ(facts.endTick, 288u);
    EXPECT_DOUBLE_EQ(facts.seconds, 1.5);
}

TEST(AudioData, MusicIsLongEnoughHasDrumsAndEndsCleanlyOnABarLine) {
    const Config shipped = ShippedConfig();
    const std::vector<std::string> names = {shipped.menuMusicName,  shipped.bandMusicName1, shipped.bandMusicName2,
                                            shipped.bandMusicName3, shipped.bandMusicName4, shipped.bandMusicName5,
                                            shipped.bandMusicName6, shipped.helpMusicName,  "Warp.mid"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> file = ReadFile(gameFolder / name);
        uint32_t lengthMs = 0;
        ASSERT_TRUE(plat::ReadMidiLength(file, lengthMs)); // the game's own reader
        EXPECT_GE(lengthMs, 45000u);
        const MidiFacts facts = ReadMidi(file);
        ASSERT_TRUE(facts.valid);
        EXPECT_EQ(facts.format, 1);
        EXPECT_GE(facts.seconds, 45.0);
        EXPECT_TRUE(facts.drums);
        EXPECT_GT(facts.notes, 300);
        EXPECT_EQ(facts.hanging, 0);
        ASSERT_GT(facts.ticksPerBar, 0u);
        EXPECT_EQ(facts.endTick % facts.ticksPerBar, 0u);
    }
}

TEST(AudioData, ChordNamesReadAsTheirNotes) {
    struct Case {
        const char* text;
        bool ok;
        int root;
        std::vector<int> intervals;
    };
    const Case cases[] = {
        {"I", true, 0, {0, 4, 7}},       {"vi", true, 9, {0, 3, 7}},      {"VII", true, 11, {0, 4, 7}},
        {"iv", true, 5, {0, 3, 7}},      {"bVII5", true, 10, {0, 7, 12}}, {"viio", true, 11, {0, 3, 6}},
        {"#iv", true, 6, {0, 3, 7}},     {"IVs2", true, 5, {0, 2, 7}},    {"V7", true, 7, {0, 4, 7, 10}},
        {"IM7", true, 0, {0, 4, 7, 11}}, {"X", false, 0, {}},             {"Iq", false, 0, {}},
        {"", false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Chord chord;
        ASSERT_EQ(ParseChord(c.text, chord), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(chord.root, c.root);
        EXPECT_EQ(chord.intervals, c.intervals);
    }
}

TEST(AudioData, GeneratingAgainGivesTheSameBytes) {
    // The build wrote the folder in another process; this one makes every
    // file again and must match it byte for byte.
    for (int id = 0; id < SoundCount; ++id) {
        EXPECT_EQ(EffectFile(static_cast<SoundId>(id)), ReadFile(gameFolder / soundFiles[id])) << soundFiles[id];
    }
    for (size_t i = 0; i < JingleCount; ++i) {
        EXPECT_EQ(JingleFile(i), ReadFile(gameFolder / "Quarn" / (std::string(jingleNames[i]) + ".wav")))
            << jingleNames[i];
    }
    for (const MusicPiece& piece : MusicPieces()) {
        EXPECT_EQ(EncodeMidiFile(Compose(piece.style)), ReadFile(gameFolder / piece.fileName)) << piece.fileName;
    }
}

} // namespace
