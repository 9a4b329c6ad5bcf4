#include "assets/images.h"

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
