// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/images.h"

#include <algorithm>
#include <vector>

#include "assets/tile_layout.h"
#include "media/tile_grid.h"

// Defines the global pictures and a compile-time table that gives each one's bitmap, container,
// least size and place in the loading order. The loading screen walks the table and hands each
// entry to LoadCatalogueEntry, which fills the image the entry points at. Loading the lava strip
// also derives a recoloured strip for each band from the tile sheets and config.lavaTile, so both
// must be in place by then. Static asserts hold the order that the rest of the code relies on.
ImageSurface loadbarImage;
ImageSurface tileSheets[BandCount];
ImageSurface lettersImage;
ImageSurface sbarImage;
ImageSurface helpPages[13];
ImageSurface menuBackground, scratchImage, snapshotImage;
ImageSurface creditsImage;
ImageSurface messagePictures[MessageCount];
ImageSurface saveGameImage, loadGameImage, loadGameErrorImage;
ImageSurface leftImage, rightImage, cursorImage, leftSelImage, rightSelImage, selectImage, selectSelImage, toMenuImage,
    toMenuSelImage;
ImageSurface warpinImage, runImage;
ImageSurface bookImages[5];
ImageSurface pausedImage, endImage;
ImageSurface diagImages[5];
ImageSurface petcImage;
ImageSurface mapeditImage, editbackImage, sliderImage, clearImage, savemapImage, loadmapImage, loadmaperrorImage;
ImageSurface animStrips[StripCount];
ImageSurface bandLavaStrips[BandCount];
ImageSurface digitImages[5];
ImageSurface menuIcons[6];

namespace {

constexpr const char* Program = "";
constexpr const char* TileSet = "TileSet.dll";
constexpr const char* Help = "Help.dll";
constexpr const char* MessageFolder = "StatusMessage.dll";
constexpr const char* MapEditor = "MapEditor.dll";
constexpr const char* Animation = "Animation.dll";

// The sizes follow from the rectangles the game copies: tiles and glyphs on
// the tile pitch, "end" frames on a 101-pixel pitch, the editor's tool
// pointer taken with its gutter.
constexpr int32_t SheetWidth = TilePitch * tile_layout::SheetColumns, SheetHeight = TilePitch * tile_layout::SheetRows;
constexpr int32_t StripWidth = TilePitch * 7, StripHeight = TilePitch;
constexpr int32_t MessageWidth = 179, MessageHeight = 104;
constexpr int32_t StripFrames = 7;

// The weights add up to 1000, so the result is a thousandfold luma: white gives 255000, which fits
// easily in 32 bits. The top byte of the pixel is ignored.
int32_t Brightness(uint32_t p) { return 299 * (p >> 16 & 255) + 587 * (p >> 8 & 255) + 114 * (p & 255); }

// Where the pixels of one cell on the tile pitch lie in its surface, the
// darkest first (ties in reading order, so the result never depends on the
// sort).
std::vector<size_t> CellByBrightness(const Surface& s, int64_t left, int64_t top) {
    // Nothing is checked against the surface here; the cell must first have passed HoldsCell, or
    // the indices point outside the pixels.
    std::vector<size_t> at;
    for (int64_t y = top; y < top + TileSize; ++y)
        for (int64_t x = left; x < left + TileSize; ++x) at.push_back(static_cast<size_t>(y * s.width + x));
    std::stable_sort(at.begin(), at.end(),
                     [&](size_t a, size_t b) { return Brightness(s.pixels[a]) < Brightness(s.pixels[b]); });
    return at;
}

// Right and bottom are exclusive edges, so a cell may end exactly at the surface's border. The
// 64-bit arguments keep a far-off tile position from wrapping round into range.
bool HoldsCell(const Surface& s, int64_t left, int64_t top) {
    return left >= 0 && top >= 0 && left + TileSize <= s.width && top + TileSize <= s.height;
}

void MakeBandLavaStrips() {
    for (int32_t band = 0; band < BandCount; ++band) {
        ImageSurface& tinted = bandLavaStrips[band];
        // Clearing first means that a band skipped below stays unloaded and keeps no strip from an
        // earlier load.
        tinted = ImageSurface{};
        if (!tileSheets[band].loaded ||
            !TintLavaStrip(animStrips[StripLava].surface, tileSheets[band].surface, config.lavaTile, tinted.surface))
            continue;
        // TintLavaStrip fills only the pixel surface, so the size, name and loaded flag of the
        // image around it are set here.
        tinted.width = tinted.surface.width;
        tinted.height = tinted.surface.height;
        tinted.name = animStrips[StripLava].name;
        tinted.loaded = true;
    }
}

} // namespace

bool TintLavaStrip(const Surface& strip, const Surface& sheet, TilePair lava, Surface& out) {
    // The added 1 steps over the gutter line at the left and top of each cell. On a pitch of 21,
    // lava tile (7, 0) starts at x = 148, y = 1.
    const int64_t tileLeft = int64_t{TilePitch} * lava.col + 1, tileTop = int64_t{TilePitch} * lava.row + 1;
    // The seven frames lie side by side in one row, so a strip that holds the last frame holds the
    // others too. Both tests come before out is touched.
    if (!HoldsCell(sheet, tileLeft, tileTop) || !HoldsCell(strip, TilePitch * (StripFrames - 1) + 1, 1)) return false;
    const std::vector<size_t> colours = CellByBrightness(sheet, tileLeft, tileTop);
    // Copying the whole strip gives out its size and keeps the gutter pixels, which the loop below
    // does not write.
    out = strip;
    for (int32_t frame = 0; frame < StripFrames; ++frame) {
        const std::vector<size_t> pixels = CellByBrightness(strip, TilePitch * frame + 1, 1);
        // Both lists hold one index for each pixel of a cell, so a rank is valid in both. Each
        // frame ends up with exactly the tile's colours, each as often as the tile has it; only
        // their places differ.
        for (size_t rank = 0; rank < pixels.size(); ++rank) out.pixels[pixels[rank]] = sheet.pixels[colours[rank]];
    }
    return true;
}

// The catalogue in loading order. Numbered pictures come in runs that fill
// an array of images in order; a run's steps are the positions in it after
// which the progress row advances.
constexpr std::array<CatalogueEntry, 106> MakeCatalogue() {
    std::array<CatalogueEntry, 106> c{};
    // The index of the next free entry. Because the table is built at compile time, writing past
    // the 106th entry stops the build; a new picture needs the array size raised here and in the
    // header.
    size_t n = 0;
    auto one = [&](const char* bitmap, const char* library, ImageSurface* image, int32_t w, int32_t h,
                   bool step = false) { c[n++] = {bitmap, library, image, w, h, step}; };
    auto run = [&](std::initializer_list<const char*> bitmaps, const char* library, ImageSurface* images, int32_t w,
                   int32_t h, std::initializer_list<size_t> steps = {}) {
        size_t k = 0;
        for (const char* bitmap : bitmaps) {
            one(bitmap, library, images + k, w, h, std::find(steps.begin(), steps.end(), k) != steps.end());
            ++k;
        }
    };
    // The picture's place comes from its id and not from the order of the calls: HBoot is loaded
    // fifth, but its id 61 puts it at index 61 - 55 = 6.
    auto message = [&](const char* bitmap, int32_t id, bool step = false) {
        one(bitmap, MessageFolder, &messagePictures[MessageIndex(id)], MessageWidth, MessageHeight, step);
    };
    // Must stay at index 0: LoadingScreen loads that entry alone to draw the opening bar, and
    // LoadPictures goes on from index 1.
    one("Loadbar", Program, &loadbarImage, 500, 40);
    // The progress row is drawn with a tile of the first sheet, so the sheets stand before the
    // first entry that advances it.
    run({"Images", "Images2", "Images3", "Images4", "Images5", "Images6", "Images7"}, TileSet, tileSheets, SheetWidth,
        SheetHeight);
    one("Letters", Program, &lettersImage, TilePitch * 5, TilePitch * 24);
    one("SBar", Program, &sbarImage, 350, 600, true);
    // Steps count from 0 within the run, so the row advances after Help1, Help4, Help7, Help11 and
    // Help13.
    run({"Help1", "Help2", "Help3", "Help4", "Help5", "Help6", "Help7", "Help8", "Help9", "Help10", "Help11", "Help12",
         "Help13"},
        Help, helpPages, 800, 600, {0, 3, 6, 10, 12});
    one("Back", Program, &menuBackground, 800, 600);
    one("Back", Program, &scratchImage, 800, 600, true);
    one("Back", Program, &snapshotImage, 800, 600, true);
    one("Credits", Program, &creditsImage, 800, 600);
    message("HGem", MsgGotGem);
    message("HKey", MsgGotKey);
    message("HKey2", MsgGotKeycard);
    message("HScroll", MsgGotScroll);
    message("HBoot", MsgGotBoot, true);
    message("HAnkh", MsgGotAnkh);
    message("HRing", MsgGotRing);
    message("HExtra", MsgExtraLife);
    message("HGateClosed", MsgGateClosed);
    message("HGateOpen", MsgGateOpened, true);
    message("HGold", MsgGotGold);
    message("HSilver", MsgGotSilver);
    message("HCopper", MsgGotCopper);
    message("HNoAnkh", MsgAnkhWoreOff);
    message("HNoRing", MsgRingWoreOff);
    message("HLockOpen", MsgLockOpened);
    message("HELevel", MsgExitingLevel);
    message("HDeath", MsgDeath);
    message("HDeathZap", MsgDeathZap);
    message("HVolcano", MsgVolcano, true);
    one("SaveGame", Program, &saveGameImage, 213, 137);
    one("LoadGame", Program, &loadGameImage, 400, 400);
    one("LoadGameError", Program, &loadGameErrorImage, 400, 400, true);
    one("Left", Program, &leftImage, 30, 30);
    one("Right", Program, &rightImage, 30, 30, true);
    one("Cursor", Program, &cursorImage, 30, 30);
    one("LeftSel", Program, &leftSelImage, 30, 30);
    one("RightSel", Program, &rightSelImage, 30, 30);
    one("Select", Program, &selectImage, 64, 35, true);
    one("SelectSel", Program, &selectSelImage, 64, 35);
    one("ToMenu", Program, &toMenuImage, 95, 33);
    one("ToMenuSel", Program, &toMenuSelImage, 95, 33);
    one("Warpin", Program, &warpinImage, TilePitch * 28, TilePitch);
    one("Run", Program, &runImage, TilePitch * 4, TilePitch * 2);
    run({"Book1", "Book2", "Book3", "Book4", "Book5"}, Program, bookImages, 400, 200, {4});
    one("Paused", Program, &pausedImage, 420, 420);
    // 27 frames on the 101-pixel pitch and a last one of 100 pixels without its gutter make 2827
    // pixels.
    one("end", Program, &endImage, 101 * 27 + 100, 101);
    run({"diag1", "diag2", "diag3", "diag4", "diag5"}, Program, diagImages, 800, 200);
    one("petc", Program, &petcImage, 200, 20);
    // One cell for each tool, ToolColumns by ToolRows; a larger palette needs this size changed as
    // well.
    one("mapedit", MapEditor, &mapeditImage, TilePitch * 4, TilePitch * 9);
    one("editback", MapEditor, &editbackImage, 100, 200);
    one("slider", MapEditor, &sliderImage, 293, TilePitch);
    one("clear", MapEditor, &clearImage, 100, 40);
    one("savemap", MapEditor, &savemapImage, 213, 137);
    one("loadmap", MapEditor, &loadmapImage, 400, 400);
    one("loadmaperror", MapEditor, &loadmaperrorImage, 400, 400, true);
    // In the order of AnimStrip.
    run({"lava", "door2", "mon", "xmon", "ankh", "ring", "key2", "key", "gem", "boot", "vault", "door", "code", "tele"},
        Animation, animStrips, StripWidth, StripHeight, {StripTele});
    run({"one", "two", "three", "four", "five"}, Program, digitImages, 32, 32);
    run({"_new", "_go", "_load", "_map", "_help", "_quit"}, Program, menuIcons, 100, 100, {5});
    return c;
}

// The extern declaration in the header gives this constant external linkage, so the loading screen
// can use it.
constexpr std::array<CatalogueEntry, 106> imageCatalogue = MakeCatalogue();

// The lava strip is tinted by the sheets, so they load before it.
static_assert(std::find_if(imageCatalogue.begin(), imageCatalogue.end(),
                           [](const CatalogueEntry& e) { return e.image == &tileSheets[6]; }) <
              std::find_if(imageCatalogue.begin(), imageCatalogue.end(),
                           [](const CatalogueEntry& e) { return e.image == &animStrips[StripLava]; }));
// Every entry filled in, the strips where AnimStrip puts them, and the loading screen's eighteen steps.
static_assert(imageCatalogue.back().image == &menuIcons[5]);
// 81 entries come before the strips and StripTele is 13, hence 81 + 13 = 94. Adding or removing a
// picture ahead of the strips shifts both numbers.
static_assert(imageCatalogue[81].image == &animStrips[StripLava] && imageCatalogue[94].image == &animStrips[StripTele]);
// With a start of 150 and a pitch of 25, eighteen steps put the tiles of the progress row at x =
// 175 to 600.
static_assert(std::count_if(imageCatalogue.begin(), imageCatalogue.end(),
                            [](const CatalogueEntry& e) { return e.progressStep; }) == 18);

bool LoadCatalogueEntry(const CatalogueEntry& entry) {
    ImageSurface& image = *entry.image;
    // LoadPictures ignores the result, so a picture that fails neither stops the loading nor holds
    // back the progress row.
    if (!image.Load(entry.bitmap, entry.library)) {
        return false;
    }
    if (image.width < entry.width || image.height < entry.height) {
        // Load has already filled the image by now; resetting it makes a bitmap that is too small
        // look the same as a missing one.
        image = ImageSurface{};
        return false;
    }
    // Reached only once the strip has passed the size test. If the strip fails, the band strips
    // are not made at all.
    if (entry.image == &animStrips[StripLava]) MakeBandLavaStrips();
    return true;
}
