// SPDX-License-Identifier: GPL-2.0-or-later
// One full play frame of a busy level (every terrain code, every object,
// both overlays, four messages, the status panel), composed by the normal
// renderer without the present; and the memory floor it is measured against
// in the same run: clearing and copying one whole 800 x 600 frame. Also the
// captured field drawn as the dimmed 512 x 512 quad of a fade or pause frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "assets/config.h"
#include "assets/images.h"
#include "assets/tile_layout.h"
#include "game/game_values.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/texture.h"
#include "view/field_renderer.h"
#include "app/install_presentation.h"
#include "view/transitions.h"

namespace {

// Pictures of the real sizes whose tiles, like the art, leave a black
// (transparent) margin around the objects.
void MakeGrid(ImageSurface& image, int cols, int rows) {
    // Cells are 21 pixels apart, a separator line and 20 pixels of tile, and the extra pixel
    // closes the last cell: 18 x 19 cells make 379 x 400.
    image.surface.Allocate(21 * cols + 1, 21 * rows + 1);
    for (int32_t y = 0; y < image.surface.height; ++y)
        for (int32_t x = 0; x < image.surface.width; ++x) {
            const int32_t cx = x % 21, cy = y % 21;
            // Within a cell 0 is the separator and 1 to 20 the tile, so the margin takes two tile
            // pixels on each side and leaves 16 x 16 in the middle.
            const bool margin = cx < 3 || cx > 18 || cy < 3 || cy > 18;
            // Only every third diagonal of cells gets the see-through margin, for example cells
            // (0, 0) and (1, 2); the others are opaque throughout, so both kinds of tile are
            // drawn.
            const bool transparent = margin && (x / 21 + y / 21) % 3 == 0;
            // The sum cannot come out as 0, so an opaque pixel is never mistaken for a transparent
            // one.
            image.surface.Row(y)[x] = transparent ? 0 : 0x00406080u + static_cast<uint32_t>(x ^ y);
        }
    image.width = image.surface.width;
    image.height = image.surface.height;
    image.loaded = true;
}

void MakeFilled(ImageSurface& image, int32_t w, int32_t h, uint32_t colour) {
    image.surface.Allocate(w, h);
    FillSurface(image.surface, colour);
    image.width = w;
    image.height = h;
    image.loaded = true;
}

// The benchmark library may call a benchmark function several times while it settles the iteration
// count, so this set-up can run repeatedly in one process. ResetLevel comes before the terrain,
// objects and flags, which are written on top of it.
void SetUpBusyLevel() {
    display.CreateSurfaces();
    for (ImageSurface& sheet : tileSheets) MakeGrid(sheet, 18, 19);
    for (ImageSurface& strip : animStrips) MakeGrid(strip, 7, 1);
    MakeGrid(runImage, 4, 2);
    MakeGrid(lettersImage, 5, 24);
    MakeFilled(sbarImage, 350, 600, 0x00304050);
    for (ImageSurface& picture : messagePictures) MakeFilled(picture, 179, 104, 0x00605040);
    tile_layout::ApplyTilePairs(config);
    config.ankhFrames = config.ringFrames = 100;
    InstallPresentation();
    ResetLevel();
    // All 31 codes from 0 to 30 turn up among the 361 interior cells: cell (1, 1) gets 10 and cell
    // (4, 1) gets 31 % 31 = 0.
    for (int32_t cy = 1; cy < 20; ++cy)
        for (int32_t cx = 1; cx < 20; ++cx) SetTerrain(cx, cy, (cx * 7 + cy * 3) % 31);
    struct Placement {
        int32_t *x, *y;
    } placements[] = {{&lm.keyx, &lm.keyy},         {&lm.doorx, &lm.doory},     {&lm.keyx2, &lm.keyy2},
                      {&lm.door2x, &lm.door2y},     {&lm.gatex, &lm.gatey},     {&lm.buttonx, &lm.buttony},
                      {&lm.gemx, &lm.gemy},         {&lm.outx, &lm.outy},       {&lm.mushx, &lm.mushy},
                      {&lm.telex[0], &lm.teley[0]}, {&lm.telex[1], &lm.teley[1]}, {&lm.monx, &lm.mony},
                      {&lm.xmonx, &lm.xmony}};
    // Positions are multiples of 20. The first object lands at (40, 120) and the thirteenth at
    // (280, 180); the x values all differ, so no two objects share a cell.
    int32_t n = 1;
    for (const Placement& p : placements) {
        *p.x = 20 * (n % 19 + 1);
        *p.y = 20 * (n * 5 % 19 + 1);
        ++n;
    }
    lm.exitOpen = lm.ankhActive = lm.ringActive = lm.levelStarted = true;
    lm.haveKey = lm.haveScroll = true;
    lm.ankhStart = lm.ringStart = lm.timeLeft = 480;
    lm.walkFrame = 1;
    lm.x = lm.y = 9;
    lm.ex = lm.ey = 12;
    lm.messageQueue[0] = 56, lm.messageQueue[1] = 63, lm.messageQueue[2] = 68, lm.messageQueue[3] = 71;
    // Must match the number of queue entries filled just above.
    lm.messageCount = 4;
    game.level = 12;
    game.score = 123450;
    game.lives = 3;
    game.record = 987650;
    game.animPhase = 4;
}

void PlayFieldFrame(benchmark::State& state) {
    SetUpBusyLevel();
    for (auto _ : state) {
        // Nothing is changed between passes, so each one composes the level as set up before the
        // loop.
        ComposePlayField(FieldStyle::Normal, 0, 0);
        benchmark::DoNotOptimize(display.BackBuffer().pixels.data());
        benchmark::ClobberMemory();
    }
}

void DimmedCaptureQuad(benchmark::State& state) {
    SetUpBusyLevel();
    OpenDevice();
    // The 512 x 512 surface is made ready before the field is composed and captured. Both of those
    // happen once, outside the loop, so the time is that of DrawCapture alone.
    blankTexture.surface.Allocate(512, 512);
    blankTexture.width = blankTexture.height = 512;
    blankTexture.loaded = true;
    ComposePlayField(FieldStyle::Still, 0, 0);
    CaptureField();
    for (auto _ : state) {
        DrawCapture(63);
        benchmark::DoNotOptimize(display.BackBuffer().pixels.data());
        benchmark::ClobberMemory();
    }
}

void MemoryFloor(benchmark::State& state) {
    std::vector<uint32_t> frame(800 * 600), source(800 * 600, 0x00112233);
    for (auto _ : state) {
        std::memset(frame.data(), 0, frame.size() * sizeof(uint32_t));
        std::memcpy(frame.data(), source.data(), frame.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(PlayFieldFrame);
BENCHMARK(MemoryFloor);
BENCHMARK(DimmedCaptureQuad);

} // namespace

BENCHMARK_MAIN();
