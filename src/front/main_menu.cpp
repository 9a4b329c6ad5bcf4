#include "front/main_menu.h"

#include "game/game_values.h"

// The menu screens are not in the game yet: the menu opens at once and
// offers nothing to choose.
void DrawMenuBackground() {}
void MenuZoomIn() { game.gamestate = 2; }
int32_t MainMenuFrame() { return ChoiceNone; }
void MenuZoomOut() {}
void ShrinkToCentre(ImageSurface&) {}
void GrowFromCentre(ImageSurface&) {}
