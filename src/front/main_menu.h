// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu: the background with the title banner, six icons in a row
// chosen with the mouse, their opening and closing animations, the pointer
// the menu shares with the level selection and the editor, and the two
// screen transitions that shrink a frame to the centre or grow it from there.
#pragma once

#include <cstdint>

class ImageSurface;

enum MenuChoice : int32_t { ChoiceNone = 0, ChoiceNew, ChoiceGoTo, ChoiceLoad, ChoiceEditor, ChoiceHelp, ChoiceQuit };

constexpr int32_t MenuIcons = 6;
constexpr int32_t MenuIconY = 350;
constexpr int32_t MenuIconSize = 100;
// The icons' resting x and how far each moves on each of the ten steps of
// the opening, by option 1 to 6.
constexpr int32_t menuIconFinalX[MenuIcons] = {50, 170, 290, 410, 530, 650};
constexpr int32_t menuIconZoomStep[MenuIcons] = {-30, -18, -6, 6, 18, 30};

struct MenuState {
    int32_t cursorX = 400, cursorY = 300; // the pointer, never reset
    int32_t titleFrame = 0;               // the banner frame shown next, 0..4
    int32_t menuItemX[MenuIcons] = {};    // the icons' x during the animations
    int32_t chosen = ChoiceNone;          // the option the closing animation lifts on top
};

extern MenuState menu;

// "Back" over the whole back buffer and the next banner frame; no present.
void DrawMenuBackground();
// Plays the menu music and the ten-frame opening of the icons.
void MenuZoomIn();
// One frame of the menu; the choice made, or ChoiceNone.
int32_t MainMenuFrame();
// The icons close on the centre with the chosen one on top, then the screen
// shrinks away.
void MenuZoomOut();
// Moves the pointer by the last mouse read at `speed` times its movement
// (or to the system pointer where that is known), held within 20..780 by
// 20..580.
void MovePointer(int32_t speed);
// The pointer, centred on its position.
void DrawCursor();
// Reads the mouse, moves the pointer by its movement and draws it.
void MoveAndDrawCursor();
// Only while stretched drawing is enabled: the visible screen shrinks to the
// centre, or the picture in `image` grows from it; at most 300 frames each.
void ShrinkToCentre(ImageSurface& image);
void GrowFromCentre(ImageSurface& image);
