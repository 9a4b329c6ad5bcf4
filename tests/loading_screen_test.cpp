// SPDX-License-Identifier: GPL-2.0-or-later
// The loading screen: the real program's presented frames show the growing
// bar, the fading text and the eighteen progress tiles; the visible page
// keeps the bar, tiles and text when there is no closing shrink; a missing
// library or broken bitmaps leave only their own pictures unloaded.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/images.h"
#include "assets/loading_screen.h"
#include "media/bitmap.h"
#include "media/display.h"
#include "media/sound_log.h"
#include "mkdata/canvas.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path GameDir = QUARN_GAME_DIR;
constexpr int32_t BarLeft = 150, BarTop = 390, ProgressY = 400;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Surface ReadBitmap(const fs::path& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    Surface surface;
    EXPECT_TRUE(DecodeBitmap(bytes.data(), bytes.size(), surface)) << path;
    return surface;
}

// The pictures the screen is made of, as the build wrote them.
struct Pictures {
    Surface bar = ReadBitmap(GameDir / "Quarn" / "Loadbar.bmp");
    Surface tile;
    Pictures() {
        const Surface sheet = ReadBitmap(GameDir / "TileSet" / "Images.bmp");
        tile.Allocate(20, 20);
        Blit(tile, 0, 0, sheet, Rect{64, 253, 84, 273}, false);
    }
};

using Frame = std::vector<uint32_t>;

uint32_t At(const Frame& frame, int32_t x, int32_t y) { return frame[static_cast<size_t>(y) * 800 + x]; }

// Every pixel of the tile that is not see-through shows at (x, 400).
bool TileAt(const Frame& frame, const Surface& tile, int32_t x) {
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t i = 0; i < 20; ++i)
            if (tile.Row(y)[i] != 0 && At(frame, x + i, ProgressY + y) != tile.Row(y)[i]) return false;
    return true;
}

// The 20 x 20 square at (x, 400) shows the bar itself.
bool BarAt(const Frame& frame, const Surface& bar, int32_t x) {
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t i = 0; i < 20; ++i)
            if (At(frame, x + i, ProgressY + y) != bar.Row(ProgressY - BarTop + y)[x - BarLeft + i]) return false;
    return true;
}

// Which of the places 150, 175, ... 625 along the bar hold a progress tile.
std::vector<int32_t> TilesShown(const Frame& frame, const Pictures& pictures) {
    std::vector<int32_t> shown;
    for (int32_t x = BarLeft; x < BarLeft + 500; x += 25)
        if (TileAt(frame, pictures.tile, x)) shown.push_back(x);
    return shown;
}

std::vector<int32_t> EighteenPlaces() {
    std::vector<int32_t> places;
    for (int32_t x = 175; x <= 600; x += 25) places.push_back(x);
    return places;
}

// The brightest blue of the text around the screen's centre (the text is
// drawn in pure blue, so its fully covered pixels carry the colour itself).
uint32_t TextBlue(const Frame& frame) {
    uint32_t blue = 0;
    for (int32_t y = 280; y < 320; ++y)
        for (int32_t x = 340; x < 460; ++x) {
            const uint32_t p = At(frame, x, y);
            if ((p & 0xFFFF00) == 0) blue = std::max(blue, p & 0xFF);
        }
    return blue;
}

// The frames our PNG writer makes: 8-bit RGB, one IDAT, filter 0 on every row.
Frame ReadFrame(const fs::path& path) {
    const std::vector<uint8_t> file = ReadBytes(path);
    auto big32 = [&](size_t at) {
        return (uint32_t{file[at]} << 24) | (uint32_t{file[at + 1]} << 16) | (uint32_t{file[at + 2]} << 8) | file[at + 3];
    };
    std::vector<uint8_t> packed;
    for (size_t at = 8; at + 8 <= file.size();) {
        const uint32_t length = big32(at);
        if (std::string(file.begin() + at + 4, file.begin() + at + 8) == "IDAT")
            packed.insert(packed.end(), file.begin() + at + 8, file.begin() + at + 8 + length);
        at += 12 + length;
    }
    std::vector<uint8_t> raw(600 * (1 + 3 * 800));
    uLongf rawSize = raw.size();
    Frame frame;
    if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK || rawSize != raw.size()) return frame;
    frame.resize(800 * 600);
    for (int32_t y = 0; y < 600; ++y) {
        const uint8_t* row = raw.data() + static_cast<size_t>(y) * (1 + 3 * 800);
        if (row[0] != 0) return Frame{};
        for (int32_t x = 0; x < 800; ++x)
            frame[static_cast<size_t>(y) * 800 + x] = (uint32_t{row[1 + 3 * x]} << 16) | (row[2 + 3 * x] << 8) | row[3 + 3 * x];
    }
    return frame;
}

bool WholeBarShown(const Frame& frame, const Surface& bar) {
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 500; ++x)
            if (At(frame, BarLeft + x, BarTop + y) != bar.Row(y)[x]) return false;
    return true;
}

TEST(LoadingScreen, TheRealProgramPresentsTheBarTheFadingTextAndEighteenTiles) {
    TempFolder frames;
    const std::string command = std::string(QUARN_HEADLESS) + " --dir " + GameDir.string() + " --frames " +
                                frames.Path().string() + " --max-ms 2500 > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Pictures pictures;
    // The frame where the bar first stands whole is the last of the opening.
    int32_t whole = -1;
    for (int32_t n = 0; n < 80 && whole < 0; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "frame%06d.png", n);
        const Frame frame = ReadFrame(frames.Path() / name);
        ASSERT_FALSE(frame.empty()) << name;
        if (WholeBarShown(frame, pictures.bar)) whole = n;
    }
    ASSERT_GE(whole, 50) << "the opening has 51 frames after the blank screen";
    auto frameAt = [&](int32_t n) {
        char name[32];
        std::snprintf(name, sizeof name, "frame%06d.png", n);
        return ReadFrame(frames.Path() / name);
    };

    // Half-way (i = 125) the bar spans 275 to 525, grown from the centre.
    const Frame half = frameAt(whole - 25);
    for (int32_t x = 275; x < 525; ++x) {
        const int32_t barX = x < 400 ? x - 275 : x - 400 + 375;
        ASSERT_EQ(At(half, x, 410), pictures.bar.Row(20)[barX]) << x;
    }
    EXPECT_EQ(At(half, 274, 410), 0u);
    EXPECT_EQ(At(half, 525, 410), 0u);
    // The text fades in from black to blue.
    EXPECT_EQ(TextBlue(frameAt(whole - 50)), 0u);
    EXPECT_EQ(TextBlue(half), 125u);
    EXPECT_EQ(TextBlue(frameAt(whole)), 250u);
    EXPECT_TRUE(TilesShown(frameAt(whole), pictures).empty()) << "tiles are never flipped in during loading";

    // The first frame of the closing shrink is the visible page at full size.
    const Frame closing = frameAt(whole + 1);
    EXPECT_EQ(TilesShown(closing, pictures), EighteenPlaces());
    EXPECT_TRUE(BarAt(closing, pictures.bar, 150));
    EXPECT_TRUE(BarAt(closing, pictures.bar, 625));
    EXPECT_EQ(TextBlue(closing), 250u);
}

// Runs the loading screen in a game folder made of links to the built one,
// with the closing shrink off, so the visible page is what stays on screen.
class LoadingInFolder : public testing::Test {
protected:
    void Link(const fs::path& from, const fs::path& to, const std::set<std::string>& leaveOut) {
        fs::create_directories(to);
        for (const fs::directory_entry& entry : fs::directory_iterator(from))
            if (!leaveOut.count(entry.path().filename().string()))
                fs::create_symlink(entry.path(), to / entry.path().filename());
    }
    void Run() {
        plat::UseHeadlessBackend(plat::HeadlessOptions{});
        display.CreateSurfaces();
        stretchEffects = false;
        soundLog.Clear();
        LoadingScreen();
        visible = display.Primary().pixels;
    }
    static void Unload() {
        for (const CatalogueEntry& entry : imageCatalogue) *entry.image = ImageSurface{};
        plat::ShutDownBackend();
    }
    void TearDown() override { Unload(); }
    TempFolder folder;
    Frame visible;
};

TEST_F(LoadingInFolder, TheVisiblePageKeepsBarTextAndTilesAndAMissingTileSetShowsNone) {
    const struct {
        bool withTileSet;
        std::vector<int32_t> tiles;
    } cases[] = {{true, EighteenPlaces()}, {false, {}}};
    const Pictures pictures;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withTileSet ? "with TileSet" : "without TileSet");
        fs::remove_all("game");
        Link(GameDir, "game", c.withTileSet ? std::set<std::string>{} : std::set<std::string>{"TileSet"});
        fs::current_path("game");
        Run();
        fs::current_path(folder.Path());
        ASSERT_FALSE(soundLog.events.empty());
        EXPECT_EQ(soundLog.events.front().call, SoundCall::ResourcePlay);
        EXPECT_EQ(soundLog.events.front().name, "Load");
        EXPECT_EQ(soundLog.events.front().mode, SoundMode::Looping);
        EXPECT_EQ(TilesShown(visible, pictures), c.tiles);
        for (int32_t x = BarLeft; x < BarLeft + 500; x += 25) {
            const bool tile = std::find(c.tiles.begin(), c.tiles.end(), x) != c.tiles.end();
            if (!tile) {
                EXPECT_TRUE(BarAt(visible, pictures.bar, x)) << x;
            }
        }
        EXPECT_EQ(TextBlue(visible), 250u);
        // Loading went on to the last picture either way.
        EXPECT_TRUE(menuIcons[5].loaded);
        EXPECT_EQ(tileSheets[0].loaded, c.withTileSet);
        Unload();
    }
}

TEST_F(LoadingInFolder, BrokenBitmapsAndAMissingLibraryLeaveOnlyTheirPicturesUnloaded) {
    Link(GameDir, ".", {"Quarn", "Help"});
    Link(GameDir / "Quarn", "Quarn", {"Loadbar.bmp", "Cursor.bmp", "SBar.bmp"});
    ASSERT_TRUE(WriteBmp("Quarn/Loadbar.bmp", Canvas(400, 40, 0x203040)));
    TempFolder::Write("Quarn/Cursor.bmp", "this is not a bitmap");
    const std::vector<uint8_t> sbar = ReadBytes(GameDir / "Quarn" / "SBar.bmp");
    TempFolder::Write("Quarn/SBar.bmp", std::string(sbar.begin(), sbar.begin() + sbar.size() / 2));
    Run();
    std::set<const ImageSurface*> broken = {&loadbarImage, &cursorImage, &sbarImage};
    for (const ImageSurface& page : helpPages) broken.insert(&page);
    for (const CatalogueEntry& entry : imageCatalogue) {
        const std::string library = entry.library;
        const fs::path built = GameDir / (library.empty() ? "Quarn" : library.substr(0, library.size() - 4)) /
                               (std::string(entry.bitmap) + ".bmp");
        EXPECT_EQ(entry.image->loaded, fs::exists(built) && !broken.count(entry.image)) << entry.bitmap;
    }
    const Pictures pictures;
    EXPECT_EQ(TilesShown(visible, pictures), EighteenPlaces());
}

} // namespace
