// SPDX-License-Identifier: GPL-2.0-or-later
// The game folder the build made: every picture of the catalogue loads the
// way the game loads it and is big enough for what the game draws from it;
// the textures, the icon, the effects, the music and the WAVE resources are
// there; and the generator draws the same pictures on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/config.h"
#include "assets/images.h"
#include "media/bitmap.h"
#include "media/tile_grid.h"
#include "media/sound.h"
#include "mkdata/parts.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path GameDir = QUARN_GAME_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path Folder(const std::string& library) {
    return library.empty() ? fs::path("Quarn") : fs::path(library.substr(0, library.size() - 4));
}

// Runs in the built game folder, as the game does.
class GameFolder : public testing::Test {
protected:
    void SetUp() override { fs::current_path(GameDir); }
    void TearDown() override {
        for (const CatalogueEntry& entry : imageCatalogue) *entry.image = ImageSurface{};
        for (ImageSurface& lava : bandLavaStrips) lava = ImageSurface{};
        config = Config{};
        fs::current_path(previous_);
    }

private:
    fs::path previous_ = fs::current_path();
};

TEST_F(GameFolder, EveryCataloguePictureLoadsBigEnoughAndShowsSomething) {
    // Grids of tiles, glyphs or frames carry a gutter beyond the last cell;
    // everything else is shown whole and has exactly the size it is shown at.
    const std::set<std::string> grids = {"Images", "Images2", "Images3", "Images4", "Images5", "Images6", "Images7",
                                         "Letters", "SBar", "Warpin", "Run", "end", "mapedit", "slider"};
    for (const CatalogueEntry& entry : imageCatalogue) {
        SCOPED_TRACE(entry.bitmap);
        ASSERT_TRUE(LoadCatalogueEntry(entry));
        const ImageSurface& image = *entry.image;
        const bool grid = grids.count(entry.bitmap) || std::string(entry.library) == "Animation.dll" ||
                          std::string(entry.library) == "StatusMessage.dll";
        if (!grid) {
            EXPECT_EQ(image.width, entry.width);
            EXPECT_EQ(image.height, entry.height);
        }
        size_t visible = 0;
        for (uint32_t p : image.surface.pixels) visible += p != 0;
        EXPECT_GT(visible, image.surface.pixels.size() / 50) << "a picture that shows (almost) nothing";
    }
}

std::vector<uint32_t> SortedCell(const Surface& s, TilePair cell) {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < TileSize; ++y)
        for (int32_t x = 0; x < TileSize; ++x)
            pixels.push_back(s.Row(TilePitch * cell.row + 1 + y)[TilePitch * cell.col + 1 + x]);
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

// Loading the lava strip gives each band its lava in the colours of its own
// still lava tile, in every frame; a band whose sheet is missing gets none.
TEST_F(GameFolder, EachBandsLavaInPlayHasTheColoursOfItsStillTile) {
    config = ParseConfig(ReadFile("VivirAriveve.txt"));
    for (const CatalogueEntry& entry : imageCatalogue) ASSERT_TRUE(LoadCatalogueEntry(entry)) << entry.bitmap;
    for (int32_t band = 0; band < 7; ++band) {
        SCOPED_TRACE(band);
        ASSERT_TRUE(bandLavaStrips[band].loaded);
        const std::vector<uint32_t> tile = SortedCell(tileSheets[band].surface, config.lavaTile);
        for (int32_t frame = 0; frame < 7; ++frame)
            EXPECT_EQ(SortedCell(bandLavaStrips[band].surface, {frame, 0}), tile) << frame;
        if (band > 0) {
            EXPECT_NE(bandLavaStrips[band].surface.pixels, bandLavaStrips[0].surface.pixels);
        }
    }
    tileSheets[4] = ImageSurface{};
    animStrips[StripLava] = ImageSurface{};
    const auto lava = std::find_if(imageCatalogue.begin(), imageCatalogue.end(),
                                   [](const CatalogueEntry& e) { return e.image == &animStrips[StripLava]; });
    ASSERT_TRUE(LoadCatalogueEntry(*lava));
    for (int32_t band = 0; band < 7; ++band) EXPECT_EQ(bandLavaStrips[band].loaded, band != 4) << band;
}

TEST_F(GameFolder, TexturesAndIconAreThere) {
    const struct {
        const char* name;
        int32_t width, height;
        bool black;
    } textures[] = {{"Logo", 128, 128, false}, {"Death", 128, 128, false}, {"Blank", 512, 512, true}};
    for (const auto& t : textures) {
        SCOPED_TRACE(t.name);
        ImageSurface texture;
        ASSERT_TRUE(texture.Load(t.name, ""));
        EXPECT_EQ(texture.width, t.width);
        EXPECT_EQ(texture.height, t.height);
        size_t black = 0;
        for (uint32_t p : texture.surface.pixels) black += p == 0;
        if (t.black) {
            EXPECT_EQ(black, texture.surface.pixels.size());
        } else {
            // A disc on transparent black: the corners outside it are about a
            // quarter of the texture.
            EXPECT_LT(black, texture.surface.pixels.size() * 3 / 10);
        }
    }
    ImageSurface icon;
    EXPECT_TRUE(icon.Load("Icon", ""));
}

TEST_F(GameFolder, EffectsMusicAndWaveResourcesAreThere) {
    std::vector<fs::path> waves, music;
    for (const char* file : soundFiles) waves.push_back(file);
    for (const char* name : {"Load", "Pelwin", "BGM", "EnterLevel", "exitLevel", "gem", "NoTime", "Deep", "ZoomOut",
                             "DEnd", "gameover", "timecrunch"})
        waves.push_back(fs::path("Quarn") / (std::string(name) + ".wav"));
    const Config shipped = ParseConfig(ReadFile("VivirAriveve.txt"));
    for (const std::string& name : {shipped.menuMusicName, shipped.bandMusicName1, shipped.bandMusicName2,
                                    shipped.bandMusicName3, shipped.bandMusicName4, shipped.bandMusicName5,
                                    shipped.bandMusicName6, shipped.helpMusicName, std::string("Warp.mid")})
        music.push_back(name);
    EXPECT_EQ(waves.size(), 30u);
    EXPECT_EQ(std::set<fs::path>(music.begin(), music.end()).size(), 9u) << "nine different music files";
    for (const fs::path& wave : waves) {
        const std::string bytes = ReadFile(wave);
        EXPECT_TRUE(bytes.size() > 44 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
            << wave;
    }
    for (const fs::path& midi : music) EXPECT_EQ(ReadFile(midi).substr(0, 4), "MThd") << midi;
}

TEST(GameData, TheGeneratorDrawsTheSamePicturesEveryTime) {
    TempFolder folder;
    ASSERT_TRUE(WriteFieldPictures(folder.Path()));
    ASSERT_TRUE(WriteScreenPictures(folder.Path()));
    std::vector<fs::path> pictures;
    for (const CatalogueEntry& entry : imageCatalogue)
        pictures.push_back(Folder(entry.library) / (std::string(entry.bitmap) + ".bmp"));
    for (const char* extra : {"Logo", "Death", "Blank", "Icon"}) pictures.push_back(fs::path("Quarn") / (std::string(extra) + ".bmp"));
    for (const fs::path& picture : pictures) {
        const std::string made = ReadFile(folder.Path() / picture);
        ASSERT_FALSE(made.empty()) << picture;
        EXPECT_TRUE(made == ReadFile(GameDir / picture)) << picture << " differs from the build's";
    }
}

} // namespace
