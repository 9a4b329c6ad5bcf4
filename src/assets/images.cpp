#include "assets/images.h"

#include <algorithm>

#include "assets/tile_layout.h"
#include "media/tile_grid.h"

ImageSurface loadbarImage;
ImageSurface tileSheets[7];
ImageSurface lettersImage;
ImageSurface sbarImage;
ImageSurface helpPages[13];
ImageSurface menuBackground, scratchImage, snapshotImage;
ImageSurface creditsImage;
ImageSurface messagePictures[20];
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
ImageSurface digitImages[5];
ImageSurface menuIcons[6];

namespace {

constexpr const char* Program = "";
constexpr const char* TileSet = "TileSet.dll";
constexpr const char* Help = "Help.dll";
constexpr const char* StatusMessage = "StatusMessage.dll";
constexpr const char* MapEditor = "MapEditor.dll";
constexpr const char* Animation = "Animation.dll";

// The sizes follow from the rectangles the game copies: tiles and glyphs on
// the tile pitch, "end" frames on a 101-pixel pitch, the editor's tool
// pointer taken with its gutter.
constexpr int32_t SheetWidth = TilePitch * tile_layout::SheetColumns, SheetHeight = TilePitch * tile_layout::SheetRows;
constexpr int32_t StripWidth = TilePitch * 7, StripHeight = TilePitch;
constexpr int32_t MessageWidth = 179, MessageHeight = 104;

// Message pictures by id (index = id - 55), in the order they are loaded.
constexpr int HGem = 0, HKey = 1, HKey2 = 2, HScroll = 3, HRing = 4, HAnkh = 5, HBoot = 6, HELevel = 7,
              HLockOpen = 8, HNoRing = 9, HNoAnkh = 10, HGateOpen = 11, HGateClosed = 12, HGold = 13, HSilver = 14,
              HCopper = 15, HExtra = 16, HDeath = 17, HDeathZap = 18, HVolcano = 19;

} // namespace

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
    {"HGem", StatusMessage, &messagePictures[HGem], MessageWidth, MessageHeight, false},
    {"HKey", StatusMessage, &messagePictures[HKey], MessageWidth, MessageHeight, false},
    {"HKey2", StatusMessage, &messagePictures[HKey2], MessageWidth, MessageHeight, false},
    {"HScroll", StatusMessage, &messagePictures[HScroll], MessageWidth, MessageHeight, false},
    {"HBoot", StatusMessage, &messagePictures[HBoot], MessageWidth, MessageHeight, true},
    {"HAnkh", StatusMessage, &messagePictures[HAnkh], MessageWidth, MessageHeight, false},
    {"HRing", StatusMessage, &messagePictures[HRing], MessageWidth, MessageHeight, false},
    {"HExtra", StatusMessage, &messagePictures[HExtra], MessageWidth, MessageHeight, false},
    {"HGateClosed", StatusMessage, &messagePictures[HGateClosed], MessageWidth, MessageHeight, false},
    {"HGateOpen", StatusMessage, &messagePictures[HGateOpen], MessageWidth, MessageHeight, true},
    {"HGold", StatusMessage, &messagePictures[HGold], MessageWidth, MessageHeight, false},
    {"HSilver", StatusMessage, &messagePictures[HSilver], MessageWidth, MessageHeight, false},
    {"HCopper", StatusMessage, &messagePictures[HCopper], MessageWidth, MessageHeight, false},
    {"HNoAnkh", StatusMessage, &messagePictures[HNoAnkh], MessageWidth, MessageHeight, false},
    {"HNoRing", StatusMessage, &messagePictures[HNoRing], MessageWidth, MessageHeight, false},
    {"HLockOpen", StatusMessage, &messagePictures[HLockOpen], MessageWidth, MessageHeight, false},
    {"HELevel", StatusMessage, &messagePictures[HELevel], MessageWidth, MessageHeight, false},
    {"HDeath", StatusMessage, &messagePictures[HDeath], MessageWidth, MessageHeight, false},
    {"HDeathZap", StatusMessage, &messagePictures[HDeathZap], MessageWidth, MessageHeight, false},
    {"HVolcano", StatusMessage, &messagePictures[HVolcano], MessageWidth, MessageHeight, true},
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
    {"slider", MapEditor, &sliderImage, 233, TilePitch, false},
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
    return true;
}
