// SPDX-License-Identifier: GPL-2.0-or-later
// Reading wave files: the effect files, step by step as the game reads them,
// and the WAVE resources in any PCM format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/sound_wave.h"
#include "platform/audio_wave.h"
#include "sound_fixtures.h"

namespace {

using namespace sound_fixture;

// Feeds hand-built RIFF files to two separate readers. ParseWaveFile serves the effects: it looks
// for the form, the format and the data in that order, reports the step that failed, and leaves
// the sample bytes as they are. DecodeWave serves the resources: it accepts or refuses a file as a
// whole and turns its samples into 16-bit stereo. Both sets of tests run tables of cases, each
// naming itself or its bytes on failure.
const std::string PcmFormat = Chunk("fmt ", Format(1, 1, 11025, 8, 0));
const std::string SomeData = Chunk("data", "abc");

// Each call replaces the bytes kept from the last one, so a WaveFile must be examined before the
// next Parse.
WaveLoad Parse(const std::string& bytes, WaveFile& wave) {
    static std::vector<uint8_t> kept; // the span in `wave` points into it
    kept = Bytes(bytes);
    return ParseWaveFile(kept, wave);
}

TEST(EffectFile, UnsuitableFilesFailAtTheirStep) {
    // The declared size of 100 is more than these cases hold, so it is the file's end and not the
    // RIFF chunk's that cuts them short.
    const std::string riffHeader = "RIFF" + Le(100, 4) + "WAVE";
    struct Case {
        const char* what;
        std::string bytes;
        WaveLoad expected;
    };
    // The format must directly follow the form, so a LIST chunk before it already fails. The case
    // cut short ends after a 16-byte format, while 18 bytes are read. In the last case the
    // format's body starts at byte 20, and 20 + 0xFFFFFFF0 would wrap to 4 in 32 bits; the search
    // must end there instead of going back into the file.
    const Case cases[] = {
        {"empty", "", WaveLoad::NoWaveForm},
        {"RIFF header cut short", "RIFF" + Le(4, 4) + "WA", WaveLoad::NoWaveForm},
        {"another form", Riff("AVI ", {PcmFormat, SomeData}), WaveLoad::NoWaveForm},
        {"not RIFF at all", Chunk("JUNK", "12345678"), WaveLoad::NoWaveForm},
        {"nothing after the form", riffHeader, WaveLoad::NoFormat},
        {"format not the first chunk", Riff("WAVE", {Chunk("LIST", "info"), PcmFormat, SomeData}), WaveLoad::NoFormat},
        {"format cut short by the file's end", riffHeader + "fmt " + Le(16, 4) + Format(1, 1, 11025, 8).substr(0, 17),
         WaveLoad::ShortFormat},
        {"ADPCM", Riff("WAVE", {Chunk("fmt ", Format(2, 1, 11025, 4, 0)), SomeData}), WaveLoad::NotPcm},
        {"no data chunk", Riff("WAVE", {PcmFormat, Chunk("LIST", "info")}), WaveLoad::NoData},
        {"data chunk after the RIFF chunk's end", Riff("WAVE", {PcmFormat}) + SomeData, WaveLoad::NoData},
        {"data header cut short", "RIFF" + Le(4 + static_cast<uint32_t>(PcmFormat.size()) + 3, 4) + "WAVE" + PcmFormat + "dat",
         WaveLoad::NoData},
        {"format size runs past the file", riffHeader + "fmt " + Le(0xFFFFFFF0u, 4) + Format(1, 1, 11025, 8, 0) + SomeData,
         WaveLoad::NoData},
    };
    for (const Case& c : cases) {
        WaveFile wave;
        EXPECT_EQ(Parse(c.bytes, wave), c.expected) << c.what;
    }
}

TEST(EffectFile, TakesTheDataChunkAsItStandsWhateverTheFormatSays) {
    const std::string stereo16 = Chunk("fmt ", Format(1, 2, 44100, 16, 0));
    struct Case {
        const char* what;
        std::string bytes;
        uint32_t fileRate;
        // The size the chunk header declares, which can be more than the bytes present: the last
        // case declares 100 and holds 3.
        uint32_t dataSize;
        std::string data;
    };
    // Other chunks may stand before the RIFF chunk or between format and data. The extra size of
    // 0xFFFF must not move the search, which goes by the chunk's own size.
    const Case cases[] = {
        // A 16-byte format: the 18 bytes read run on into the data header.
        {"plain 16-byte format", Riff("WAVE", {Chunk("fmt ", Format(1, 1, 8000, 8)), SomeData}), 8000, 3, "abc"},
        {"huge extra size", Riff("WAVE", {Chunk("fmt ", Format(1, 1, 11025, 8, 0xFFFF)), SomeData}), 11025, 3, "abc"},
        {"odd chunk between format and data", Riff("WAVE", {PcmFormat, Chunk("LIST", "odd"), SomeData}), 11025, 3,
         "abc"},
        {"other chunk before the RIFF chunk", Chunk("JUNK", "x") + Riff("WAVE", {PcmFormat, SomeData}), 11025, 3,
         "abc"},
        {"16-bit stereo kept as bytes", Riff("WAVE", {stereo16, Chunk("data", "\x01\x02\x03\x04")}), 44100, 4,
         "\x01\x02\x03\x04"},
        {"data cut short by the file's end", "RIFF" + Le(200, 4) + "WAVE" + PcmFormat + "data" + Le(100, 4) + "xyz", 11025,
         100, "xyz"},
    };
    for (const Case& c : cases) {
        WaveFile wave;
        // Stops the test on failure, as the fields read below mean something only after a
        // successful load.
        ASSERT_EQ(Parse(c.bytes, wave), WaveLoad::Loaded) << c.what;
        EXPECT_EQ(wave.fileRate, c.fileRate) << c.what;
        EXPECT_EQ(wave.dataSize, c.dataSize) << c.what;
        EXPECT_EQ(std::string(wave.data.begin(), wave.data.end()), c.data) << c.what;
    }
}

TEST(ResourceWave, DecodesEveryPcmSizeAndChannelCountToStereo) {
    struct Case {
        const char* what;
        std::string format;
        std::string data;
        // Left and right samples in turn, so a mono sample appears twice.
        std::vector<int16_t> frames;
    };
    // An extensible format whose sub-format is PCM.
    const std::string extensible = Format(0xFFFE, 2, 22050, 16, 22) + Le(16, 2) + Le(3, 4) + Le(1, 2) +
                                   std::string(14, '\0');
    // 8-bit samples are unsigned around 0x80: 0xFF gives 127 * 256 = 32512 and 0x00 gives -128 *
    // 256 = -32768. Wider ones are signed and little-endian, so 0xFC18 is -1000, and only their
    // top 16 bits are kept. In the cut-short case a frame takes 4 bytes, so 6 bytes make one frame
    // and the 7 is dropped.
    const Case cases[] = {
        {"8-bit mono", Format(1, 1, 11025, 8), std::string("\xFF\x80\x00", 3), {32512, 32512, 0, 0, -32768, -32768}},
        {"16-bit stereo", Format(1, 2, 22050, 16), Le(1000, 2) + Le(0xFC18, 2), {1000, -1000}},
        {"24-bit mono keeps the top 16 bits", Format(1, 1, 48000, 24), std::string("\x55\x34\x12", 3), {0x1234, 0x1234}},
        {"32-bit stereo", Format(1, 2, 48000, 32), Le(0x7FFF0000, 4) + Le(0x80000000, 4), {32767, -32768}},
        {"three channels: the first two", Format(1, 3, 8000, 8), "\xC0\x40\x80", {16384, -16384}},
        {"the lowest rate played", Format(1, 1, 4000, 8), "\x80", {0, 0}},
        {"the highest rate played", Format(1, 1, 96000, 8), "\x80", {0, 0}},
        {"a last frame cut short is left out", Format(1, 2, 8000, 16), Le(5, 2) + Le(6, 2) + Le(7, 2), {5, 6}},
        {"extensible PCM", extensible, Le(7, 2) + Le(8, 2), {7, 8}},
    };
    for (const Case& c : cases) {
        plat::DecodedWave wave;
        ASSERT_TRUE(plat::DecodeWave(Bytes(Riff("WAVE", {Chunk("fmt ", c.format), Chunk("data", c.data)})), wave))
            << c.what;
        EXPECT_EQ(wave.frames, c.frames) << c.what;
    }
}

// The rates 3999 and 96001 lie just outside the limits of 4000 and 96000 that the test above
// accepts, so the two tests together pin both ends of the range.
TEST(ResourceWave, RefusesWhatItCannotPlay) {
    const std::string data = Chunk("data", "\x01\x02");
    // Zero channels would make a frame of no bytes, and a rate of zero a sound of no definite
    // length. The last format is cut to 12 bytes, before its bits per sample.
    const std::string cases[] = {
        "",
        Riff("AVI ", {Chunk("fmt ", Format(1, 1, 8000, 8)), data}),
        Riff("WAVE", {data}),
        Riff("WAVE", {Chunk("fmt ", Format(1, 1, 8000, 8))}),
        Riff("WAVE", {Chunk("fmt ", Format(3, 1, 8000, 32)), data}), // floating point
        Riff("WAVE", {Chunk("fmt ", Format(1, 1, 8000, 12)), data}),
        Riff("WAVE", {Chunk("fmt ", Format(1, 0, 8000, 8)), data}),
        Riff("WAVE", {Chunk("fmt ", Format(1, 1, 0, 8)), data}),
        // rates no sound card plays: a header that is broken
        Riff("WAVE", {Chunk("fmt ", Format(1, 1, 1, 8)), data}),
        Riff("WAVE", {Chunk("fmt ", Format(1, 1, 3999, 8)), data}),
        Riff("WAVE", {Chunk("fmt ", Format(1, 1, 96001, 8)), data}),
        Riff("WAVE", {Chunk("fmt ", Format(1, 1, 8000, 8).substr(0, 12)), data}),
    };
    for (const std::string& bytes : cases) {
        plat::DecodedWave wave;
        // PrintToString escapes the unprintable bytes, so a failing file can be told from the
        // message.
        EXPECT_FALSE(plat::DecodeWave(Bytes(bytes), wave)) << testing::PrintToString(bytes);
    }
}

} // namespace
