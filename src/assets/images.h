// SPDX-License-Identifier: GPL-2.0-or-later
// Every picture of the game, loaded once by the loading screen from the
// program's own resources (Quarn/) and the five resource libraries.
#pragma once

#include <array>
#include <cstdint>

#include "assets/config.h"
#include "assets/status_message_ids.h"
#include "level/level_builder.h"
#include "media/display.h"

extern ImageSurface loadbarImage;
// "Images", "Images2" ... "Images7", in that order (index = number - 1):
// one tile sheet a band.
extern ImageSurface tileSheets[BandCount];
extern ImageSurface lettersImage;
extern ImageSurface sbarImage;
extern ImageSurface helpPages[13];
// Three images of the one bitmap "Back".
extern ImageSurface menuBackground, scratchImage, snapshotImage;
extern ImageSurface creditsImage;
// The status-message pictures by message, at MessageIndex(id).
extern ImageSurface messagePictures[MessageCount];
extern ImageSurface saveGameImage, loadGameImage, loadGameErrorImage;
extern ImageSurface leftImage, rightImage, cursorImage, leftSelImage, rightSelImage, selectImage, selectSelImage,
    toMenuImage, toMenuSelImage;
extern ImageSurface warpinImage, runImage;
extern ImageSurface bookImages[5];
extern ImageSurface pausedImage, endImage;
extern ImageSurface diagImages[5];
extern ImageSurface petcImage;
extern ImageSurface mapeditImage, editbackImage, sliderImage, clearImage, savemapImage, loadmapImage,
    loadmaperrorImage;

// The seven-frame animation strips of the play field.
enum AnimStrip {
    StripLava,
    StripDoor2,
    StripMon,
    StripXmon,
    StripAnkh,
    StripRing,
    StripKey2,
    StripKey,
    StripGem,
    StripBoot,
    StripVault,
    StripDoor,
    StripCode,
    StripTele,
    StripCount
};
extern ImageSurface animStrips[StripCount];
// The lava strip as each band's field shows it, by tile sheet (index =
// sheet number - 1): made when the strip is loaded, unloaded where the
// strip or the band's sheet is missing.
extern ImageSurface bandLavaStrips[BandCount];
// Gives every frame of `strip` (seven cells on the tile pitch) the colours of
// the still lava tile `lava` of `sheet`, placed by brightness: the darkest
// pixel of a frame takes the tile's darkest colour, and so on up, so the
// strip keeps its flow and takes the band's look. False, with `out` left
// alone, when either picture lacks its cells.
bool TintLavaStrip(const Surface& strip, const Surface& sheet, TilePair lava, Surface& out);

// "one" ... "five".
extern ImageSurface digitImages[5];
// "_new", "_go", "_load", "_map", "_help", "_quit".
extern ImageSurface menuIcons[6];

// One picture of the catalogue: the bitmap, the container it comes from ("" is
// the program's own resources, else a library such as "TileSet.dll"), the
// image it fills, the area the game draws from it, and whether the loading
// screen's progress row advances once it is loaded.
struct CatalogueEntry {
    const char* bitmap;
    const char* library;
    ImageSurface* image;
    int32_t width;
    int32_t height;
    bool progressStep;
};

// Every picture in loading order; "Loadbar" comes first.
extern const std::array<CatalogueEntry, 106> imageCatalogue;

// Loads one entry (the lava strip also makes bandLavaStrips from the sheets
// loaded before it). A bitmap that is missing, unreadable or smaller than the
// area the game draws from leaves its image unloaded.
bool LoadCatalogueEntry(const CatalogueEntry& entry);
