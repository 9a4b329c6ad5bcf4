#pragma once

#include <cstdint>

class ImageSurface;

enum MenuChoice : int32_t { ChoiceNone = 0, ChoiceNew, ChoiceGoTo, ChoiceLoad, ChoiceEditor, ChoiceHelp, ChoiceQuit };

void DrawMenuBackground();
// Plays the menu music and the ten-frame opening of the icons; sets gamestate 2.
void MenuZoomIn();
// One frame of the menu; the choice made, or ChoiceNone.
int32_t MainMenuFrame();
void MenuZoomOut();
void ShrinkToCentre(ImageSurface& image);
void GrowFromCentre(ImageSurface& image);
