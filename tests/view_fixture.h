// SPDX-License-Identifier: GPL-2.0-or-later
// Small stand-ins for the game's pictures, each cell of each picture one
// distinct colour, so that a test reads which cell landed where; and a
// headless display that keeps every presented frame.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "assets/config.h"
#include "assets/images.h"
#include "assets/tile_layout.h"
#include "game/game_values.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/sound_log.h"
#include "media/texture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "app/install_presentation.h"
#include "view/tile_rect.h"

namespace view_fixture {

inline uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

inline uint32_t SheetColour(int sheet, int col, int row) { return Rgb(0x10 + sheet, col + 1, row + 1); }
inline uint32_t StripColour(int strip, int frame) { return Rgb(0x30 + strip, 0x80 + frame, 1); }
inline uint32_t RunColour(int col, int row) { return Rgb(0x50, col + 1, row + 1); }
inline uint32_t GlyphColour(int col, int row) { return Rgb(0x60, col + 1, row + 1); }
inline uint32_t WarpColour(int frame) { return Rgb(0x70, frame + 1, 2); }
inline uint32_t MessagePictureColour(int id) { return Rgb(0x90, id, 3); }
constexpr uint32_t PanelColour = 0xA0A0A0;
constexpr uint32_t PausedColour = 0xB0B0B0;

// A grid of cols x rows tiles on the 21-pixel pitch, black gutters.
inline void MakeGrid(ImageSurface& image, int cols, int rows, uint32_t (*colour)(int, int, int), int tag) {
    image.surface.Allocate(TilePitch * cols + 1, TilePitch * rows + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const Rect cell = TileRect(c, r);
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) image.surface.Row(y)[x] = colour(tag, c, r);
        }
    image.width = image.surface.width;
    image.height = image.surface.height;
    image.loaded = true;
}

inline void MakeFilled(ImageSurface& image, int w, int h, uint32_t colour) {
    image.surface.Allocate(w, h);
    FillSurface(image.surface, colour);
    image.width = w;
    image.height = h;
    image.loaded = true;
}

inline void MakeAllPictures() {
    for (int s = 0; s < 7; ++s)
        MakeGrid(tileSheets[s], tile_layout::SheetColumns, tile_layout::SheetRows, SheetColour, s);
    for (int s = 0; s < StripCount; ++s)
        MakeGrid(animStrips[s], 7, 1, [](int strip, int c, int) { return StripColour(strip, c); }, s);
    for (ImageSurface& lava : bandLavaStrips) lava = ImageSurface{};
    MakeGrid(runImage, 4, 2, [](int, int c, int r) { return RunColour(c, r); }, 0);
    MakeGrid(lettersImage, 5, 24, [](int, int c, int r) { return GlyphColour(c, r); }, 0);
    MakeGrid(warpinImage, 28, 1, [](int, int c, int) { return WarpColour(c); }, 0);
    MakeFilled(sbarImage, 350, 600, PanelColour);
    for (int i = 0; i < MessageCount; ++i)
        MakeFilled(messagePictures[i], 179, 104, MessagePictureColour(FirstMessage + i));
    // "Paused": a band across the middle, black (transparent) elsewhere.
    MakeFilled(pausedImage, 420, 420, 0);
    for (int y = 300; y < 320; ++y)
        for (int x = 0; x < 420; ++x) pausedImage.surface.Row(y)[x] = PausedColour;
    blankTexture.surface.Allocate(512, 512);
    blankTexture.width = blankTexture.height = 512;
    blankTexture.loaded = true;
}

// The colour at the centre of a field cell, or of any 20 x 20 position.
inline uint32_t At(const Surface& page, int x, int y) { return page.Row(y)[x]; }
inline uint32_t CellCentre(const Surface& page, int px, int py) { return At(page, px + 10, py + 10); }
inline uint32_t FrameAt(const std::vector<uint32_t>& frame, int x, int y) { return frame[y * ScreenWidth + x]; }

// A tile source that notes every call, then draws from the first sheet.
struct TileCall {
    int32_t x, y, col, row;
    bool operator==(const TileCall&) const = default;
};
inline std::vector<TileCall> tileCalls;
inline void RecordTile(int32_t x, int32_t y, int32_t col, int32_t row) {
    tileCalls.push_back({x, y, col, row});
    DrawImage(x, y, tileSheets[0], TileRect(col, row), true);
}
inline int CountCalls(int32_t x, int32_t y, TilePair tile) {
    int n = 0;
    for (const TileCall& c : tileCalls) n += c == TileCall{x, y, tile.col, tile.row};
    return n;
}

class ViewTest : public testing::Test {
protected:
    void SetUp() override { StartHeadless(""); }
    void TearDown() override {
        UseSilentPresentation();
        no3DDevice = false;
        plat::ShutDownBackend();
    }

    // A fresh headless display (an input script may drive the keys), the
    // fixture pictures, the configured tiles, the renderer installed and an
    // empty level of band 0. Long sequences keep no frames.
    void StartHeadless(const std::string& script, bool keepFrames = true) {
        plat::HeadlessOptions options;
        options.keepFrames = keepFrames;
        options.scriptText = script;
        plat::UseHeadlessBackend(options);
        display.CreateSurfaces();
        display.drawingEnabled = true;
        OpenDevice();
        MakeAllPictures();
        config = Config{};
        tile_layout::ApplyTilePairs(config);
        config.ankhFrames = 100;
        config.ringFrames = 100;
        game = GameValues{};
        game.level = 1;
        InstallPresentation();
        ResetLevel();
        tileCalls.clear();
        soundLog.Clear();
    }

    static Surface& Back() { return display.BackBuffer(); }
    static const std::vector<std::vector<uint32_t>>& Frames() { return plat::headless::KeptFrames(); }
};

} // namespace view_fixture
