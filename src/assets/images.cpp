// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/images.h"

#include <algorithm>
#include <vector>

#include "assets/tile_layout.h"
#include "media/tile_grid.h"

ImageSurface loadbarImage;
ImageSurface tileSheets[7];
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
ImageSurface bandLavaStrips[7];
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

int32_t Brightness(uint32_t p) { return 299 * (p >> 16 & 255) + 587 * (p >> 8 & 255) + 114 * (p & 255); }

// Where the pixels of one cell on the tile pitch lie in its surface, the
// darkest first (ties in reading order, so the result never depends on the
// sort).
std::vector<size_t> CellByBrightness(const Surface& s, int64_t left, int64_t top) {
    std::vector<size_t> at;
    for (int64_t y = top; y < top + TileSize; ++y)
        for (int64_t x = left; x < left + TileSize; ++x) at.push_back(static_cast<size_t>(y * s.width + x));
    std::stable_sort(at.begin(), at.end(),
                     [&](size_t a, size_t b) { return Brightness(s.pixels[a]) < Brightness(s.pixels[b]); });
    return at;
}

bool HoldsCell(const Surface& s, int64_t left, int64_t top) {
    return left >= 0 && top >= 0 && left + TileSize <= s.width && top + TileSize <= s.height;
}

void MakeBandLavaStrips() {
    for (int32_t band = 0; band < 7; ++band) {
        ImageSurface& tinted = bandLavaStrips[band];
        tinted = ImageSurface{};
        if (!tileSheets[band].loaded ||
            !TintLavaStrip(animStrips[StripLava].surface, tileSheets[band].surface, config.lavaTile, tinted.surface))
            continue;
        tinted.width = tinted.surface.width;
        tinted.height = tinted.surface.height;
        tinted.name = animStrips[StripLava].name;
        tinted.loaded = true;
    }
}

} // namespace

bool TintLavaStrip(const Surface& strip, const Surface& sheet, TilePair lava, Surface& out) {
    const int64_t tileLeft = int64_t{TilePitch} * lava.col + 1, tileTop = int64_t{TilePitch} * lava.row + 1;
    if (!HoldsCell(sheet, tileLeft, tileTop) || !HoldsCell(strip, TilePitch * (StripFrames - 1) + 1, 1)) return false;
    const std::vector<size_t> colours = CellByBrightness(sheet, tileLeft, tileTop);
    out = strip;
    for (int32_t frame = 0; frame < StripFrames; ++frame) {
        const std::vector<size_t> pixels = CellByBrightness(strip, TilePitch * frame + 1, 1);
        for (size_t rank = 0; rank < pixels.size(); ++rank) out.pixels[pixels[rank]] = sheet.pixels[colours[rank]];
    }
    return true;
}

constexpr std::array<CatalogueEntry, 106> imageCatalogue = {{
    {"Loadbar", Program, &loadbarImage, 500, 40, false},
    {"Images", TileSet, &tileSheets[0], SheetWidth, SheetHeight, false},
    {"Images2", TileSet, &tileSheets[1], SheetWidth, SheetHeight, false},
    {"Images3", TileSet, &tileSheets[2], SheetWidth, SheetHeight, false},
    {"Images4", TileSet, &tileSheets[3], SheetWidth, SheetHeight, false},
    {"Images5", TileSet, &tileSheets[4], SheetWidth, SheetHeight, false},
    {"Images6", TileSet, &tileSheets[5], SheetWidth, SheetHeight, false},
    {"Images7", TileSet, &tileSheets[6], SheetWidth, SheetHeight, false},
    {"Letters", Program, &lettersImage, TilePitch * 5, TilePitch * 24, false},
    {"SBar", Program, &sbarImage, 350, 600, true},
    {"Help1", Help, &helpPages[0], 800, 600, true},
    {"Help2", Help, &helpPages[1], 800, 600, false},
    {"Help3", Help, &helpPages[2], 800, 600, false},
    {"Help4", Help, &helpPages[3], 800, 600, true},
    {"Help5", Help, &helpPages[4], 800, 600, false},
    {"Help6", Help, &helpPages[5], 800, 600, false},
    {"Help7", Help, &helpPages[6], 800, 600, true},
    {"Help8", Help, &helpPages[7], 800, 600, false},
    {"Help9", Help, &helpPages[8], 800, 600, false},
    {"Help10", Help, &helpPages[9], 800, 600, false},
    {"Help11", Help, &helpPages[10], 800, 600, true},
    {"Help12", Help, &helpPages[11], 800, 600, false},
    {"Help13", Help, &helpPages[12], 800, 600, true},
    {"Back", Program, &menuBackground, 800, 600, false},
    {"Back", Program, &scratchImage, 800, 600, true},
    {"Back", Program, &snapshotImage, 800, 600, true},
    {"Credits", Program, &creditsImage, 800, 600, false},
    {"HGem", MessageFolder, &messagePictures[MessageIndex(MsgGotGem)], MessageWidth, MessageHeight, false},
    {"HKey", MessageFolder, &messagePictures[MessageIndex(MsgGotKey)], MessageWidth, MessageHeight, false},
    {"HKey2", MessageFolder, &messagePictures[MessageIndex(MsgGotKeycard)], MessageWidth, MessageHeight, false},
    {"HScroll", MessageFolder, &messagePictures[MessageIndex(MsgGotScroll)], MessageWidth, MessageHeight, false},
    {"HBoot", MessageFolder, &messagePictures[MessageIndex(MsgGotBoot)], MessageWidth, MessageHeight, true},
    {"HAnkh", MessageFolder, &messagePictures[MessageIndex(MsgGotAnkh)], MessageWidth, MessageHeight, false},
    {"HRing", MessageFolder, &messagePictures[MessageIndex(MsgGotRing)], MessageWidth, MessageHeight, false},
    {"HExtra", MessageFolder, &messagePictures[MessageIndex(MsgExtraLife)], MessageWidth, MessageHeight, false},
    {"HGateClosed", MessageFolder, &messagePictures[MessageIndex(MsgGateClosed)], MessageWidth, MessageHeight, false},
    {"HGateOpen", MessageFolder, &messagePictures[MessageIndex(MsgGateOpened)], MessageWidth, MessageHeight, true},
    {"HGold", MessageFolder, &messagePictures[MessageIndex(MsgGotGold)], MessageWidth, MessageHeight, false},
    {"HSilver", MessageFolder, &messagePictures[MessageIndex(MsgGotSilver)], MessageWidth, MessageHeight, false},
    {"HCopper", MessageFolder, &messagePictures[MessageIndex(MsgGotCopper)], MessageWidth, MessageHeight, false},
    {"HNoAnkh", MessageFolder, &messagePictures[MessageIndex(MsgAnkhWoreOff)], MessageWidth, MessageHeight, false},
    {"HNoRing", MessageFolder, &messagePictures[MessageIndex(MsgRingWoreOff)], MessageWidth, MessageHeight, false},
    {"HLockOpen", MessageFolder, &messagePictures[MessageIndex(MsgLockOpened)], MessageWidth, MessageHeight, false},
    {"HELevel", MessageFolder, &messagePictures[MessageIndex(MsgExitingLevel)], MessageWidth, MessageHeight, false},
    {"HDeath", MessageFolder, &messagePictures[MessageIndex(MsgDeath)], MessageWidth, MessageHeight, false},
    {"HDeathZap", MessageFolder, &messagePictures[MessageIndex(MsgDeathZap)], MessageWidth, MessageHeight, false},
    {"HVolcano", MessageFolder, &messagePictures[MessageIndex(MsgVolcano)], MessageWidth, MessageHeight, true},
    {"SaveGame", Program, &saveGameImage, 213, 137, false},
    {"LoadGame", Program, &loadGameImage, 400, 400, false},
    {"LoadGameError", Program, &loadGameErrorImage, 400, 400, true},
    {"Left", Program, &leftImage, 30, 30, false},
    {"Right", Program, &rightImage, 30, 30, true},
    {"Cursor", Program, &cursorImage, 30, 30, false},
    {"LeftSel", Program, &leftSelImage, 30, 30, false},
    {"RightSel", Program, &rightSelImage, 30, 30, false},
    {"Select", Program, &selectImage, 64, 35, true},
    {"SelectSel", Program, &selectSelImage, 64, 35, false},
    {"ToMenu", Program, &toMenuImage, 95, 33, false},
    {"ToMenuSel", Program, &toMenuSelImage, 95, 33, false},
    {"Warpin", Program, &warpinImage, TilePitch * 28, TilePitch, false},
    {"Run", Program, &runImage, TilePitch * 4, TilePitch * 2, false},
    {"Book1", Program, &bookImages[0], 400, 200, false},
    {"Book2", Program, &bookImages[1], 400, 200, false},
    {"Book3", Program, &bookImages[2], 400, 200, false},
    {"Book4", Program, &bookImages[3], 400, 200, false},
    {"Book5", Program, &bookImages[4], 400, 200, true},
    {"Paused", Program, &pausedImage, 420, 420, false},
    {"end", Program, &endImage, 101 * 27 + 100, 101, false},
    {"diag1", Program, &diagImages[0], 800, 200, false},
    {"diag2", Program, &diagImages[1], 800, 200, false},
    {"diag3", Program, &diagImages[2], 800, 200, false},
    {"diag4", Program, &diagImages[3], 800, 200, false},
    {"diag5", Program, &diagImages[4], 800, 200, false},
    {"petc", Program, &petcImage, 200, 20, false},
    {"mapedit", MapEditor, &mapeditImage, TilePitch * 4, TilePitch * 9, false},
    {"editback", MapEditor, &editbackImage, 100, 200, false},
    {"slider", MapEditor, &sliderImage, 293, TilePitch, false},
    {"clear", MapEditor, &clearImage, 100, 40, false},
    {"savemap", MapEditor, &savemapImage, 213, 137, false},
    {"loadmap", MapEditor, &loadmapImage, 400, 400, false},
    {"loadmaperror", MapEditor, &loadmaperrorImage, 400, 400, true},
    {"lava", Animation, &animStrips[StripLava], StripWidth, StripHeight, false},
    {"door2", Animation, &animStrips[StripDoor2], StripWidth, StripHeight, false},
    {"mon", Animation, &animStrips[StripMon], StripWidth, StripHeight, false},
    {"xmon", Animation, &animStrips[StripXmon], StripWidth, StripHeight, false},
    {"ankh", Animation, &animStrips[StripAnkh], StripWidth, StripHeight, false},
    {"ring", Animation, &animStrips[StripRing], StripWidth, StripHeight, false},
    {"key2", Animation, &animStrips[StripKey2], StripWidth, StripHeight, false},
    {"key", Animation, &animStrips[StripKey], StripWidth, StripHeight, false},
    {"gem", Animation, &animStrips[StripGem], StripWidth, StripHeight, false},
    {"boot", Animation, &animStrips[StripBoot], StripWidth, StripHeight, false},
    {"vault", Animation, &animStrips[StripVault], StripWidth, StripHeight, false},
    {"door", Animation, &animStrips[StripDoor], StripWidth, StripHeight, false},
    {"code", Animation, &animStrips[StripCode], StripWidth, StripHeight, false},
    {"tele", Animation, &animStrips[StripTele], StripWidth, StripHeight, true},
    {"one", Program, &digitImages[0], 32, 32, false},
    {"two", Program, &digitImages[1], 32, 32, false},
    {"three", Program, &digitImages[2], 32, 32, false},
    {"four", Program, &digitImages[3], 32, 32, false},
    {"five", Program, &digitImages[4], 32, 32, false},
    {"_new", Program, &menuIcons[0], 100, 100, false},
    {"_go", Program, &menuIcons[1], 100, 100, false},
    {"_load", Program, &menuIcons[2], 100, 100, false},
    {"_map", Program, &menuIcons[3], 100, 100, false},
    {"_help", Program, &menuIcons[4], 100, 100, false},
    {"_quit", Program, &menuIcons[5], 100, 100, true},
}};

// The lava strip is tinted by the sheets, so they load before it.
static_assert(std::find_if(imageCatalogue.begin(), imageCatalogue.end(),
                           [](const CatalogueEntry& e) { return e.image == &tileSheets[6]; }) <
              std::find_if(imageCatalogue.begin(), imageCatalogue.end(),
                           [](const CatalogueEntry& e) { return e.image == &animStrips[StripLava]; }));
// Every entry filled in, and the loading screen's eighteen steps.
static_assert(imageCatalogue.back().image == &menuIcons[5]);
static_assert(std::count_if(imageCatalogue.begin(), imageCatalogue.end(),
                            [](const CatalogueEntry& e) { return e.progressStep; }) == 18);

bool LoadCatalogueEntry(const CatalogueEntry& entry) {
    ImageSurface& image = *entry.image;
    if (!image.Load(entry.bitmap, entry.library)) {
        return false;
    }
    if (image.width < entry.width || image.height < entry.height) {
        image = ImageSurface{};
        return false;
    }
    if (entry.image == &animStrips[StripLava]) MakeBandLavaStrips();
    return true;
}
