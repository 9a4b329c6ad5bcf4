// SPDX-License-Identifier: GPL-2.0-or-later
#include "front/main_menu.h"

#include <algorithm>

#include "assets/config.h"
#include "assets/images.h"
#include "game/game_values.h"
#include "level/presentation.h"
#include "media/display.h"
#include "media/shrink.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/timing.h"

// Runs the icon menu as an opening, single frames and a closing, all working on one shared state.
// MenuZoomIn leaves the icons' x at their resting places, MainMenuFrame records the option
// clicked, and MenuZoomOut walks the same x values back with that option on top, so the three
// belong in that order. The pointer and the two screen transitions can be used without the icons.
MenuState menu;

namespace {

// Frames, start and steps must agree with menuIconFinalX, where MainMenuFrame draws and tests the
// icons: option 1 ends at 350 - 10 * 30 = 50, option 6 at 350 + 10 * 30 = 650.
constexpr int32_t ZoomFrames = 10;
constexpr int32_t ZoomStartX = 350;
constexpr int32_t MaxTransitionFrames = 300;

void DrawIcon(int32_t option, int32_t x) {
    DrawImage(x, MenuIconY, menuIcons[option - 1], Rect{0, 0, MenuIconSize, MenuIconSize}, true);
}

// Options count from 1 and the tables from 0. The right and bottom edges lie outside, so option 1
// covers x 50 to 149.
bool PointerOn(int32_t option) {
    const int32_t left = menuIconFinalX[option - 1];
    return menu.cursorX >= left && menu.cursorX < left + MenuIconSize && menu.cursorY >= MenuIconY &&
           menu.cursorY < MenuIconY + MenuIconSize;
}

// Each frame of the icons' animations shows for at least 25 ms.
void FinishAnimationFrame() {
    EndFrame();
    Present();
    Delay(25);
}

} // namespace

void DrawMenuBackground() {
    DrawImage(0, 0, menuBackground, WholeScreen, false);
    DrawImage(200, 0, bookImages[menu.titleFrame], Rect{0, 0, 400, 200}, true);
    // Advances on each call, so the banner keeps turning through the opening and closing too.
    menu.titleFrame = (menu.titleFrame + 1) % 5;
}

void MenuZoomIn() {
    if (!menuMusic.IsPlaying()) {
        menuMusic.Play();
    }
    BlankScreen();
    std::fill(std::begin(menu.menuItemX), std::end(menu.menuItemX), ZoomStartX);
    for (int32_t frame = 0; frame < ZoomFrames; ++frame) {
        BeginFrame();
        DrawMenuBackground();
        for (int32_t option = 1; option <= MenuIcons; ++option) {
            menu.menuItemX[option - 1] += menuIconZoomStep[option - 1];
            DrawIcon(option, menu.menuItemX[option - 1]);
        }
        FinishAnimationFrame();
    }
}

int32_t MainMenuFrame() {
    tilesource = presentation.tileSources[0];
    ReadMouse();
    // The menu's pointer moves at twice the speed of the other screens'.
    MovePointer(2);
    BeginFrame();
    DrawMenuBackground();
    for (int32_t option = 1; option <= MenuIcons; ++option) {
        DrawIcon(option, menuIconFinalX[option - 1]);
    }
    for (int32_t option = 1; option <= MenuIcons; ++option) {
        if (PointerOn(option) && LeftButtonDown()) {
            menu.chosen = option;
            return option;
        }
    }
    MoveAndDrawCursor();
    EndFrame();
    Present();
    return ChoiceNone;
}

void MenuZoomOut() {
    // "_go" is drawn before "_new": the order the icons were always stacked in.
    static constexpr int32_t stackOrder[MenuIcons] = {ChoiceGoTo, ChoiceNew,  ChoiceLoad,
                                                      ChoiceEditor, ChoiceHelp, ChoiceQuit};
    for (int32_t frame = 0; frame < ZoomFrames; ++frame) {
        BeginFrame();
        DrawMenuBackground();
        for (int32_t i = 0; i < MenuIcons; ++i) {
            // Undoes the opening's steps from where it left the icons, so ten frames bring them
            // all back to 350.
            menu.menuItemX[i] -= menuIconZoomStep[i];
        }
        for (int32_t option : stackOrder) {
            if (option != menu.chosen) {
                DrawIcon(option, menu.menuItemX[option - 1]);
            }
        }
        // ChoiceNone is 0 and would index before the start of the table.
        if (menu.chosen >= 1 && menu.chosen <= MenuIcons) {
            DrawIcon(menu.chosen, menu.menuItemX[menu.chosen - 1]);
        }
        FinishAnimationFrame();
    }
    Delay(250);
    ShrinkToCentre(scratchImage);
}

void MovePointer(int32_t speed) {
    menu.cursorX = MovedPointer(menu.cursorX, mouseState.lX, mouseState.x, speed, 20, 780);
    menu.cursorY = MovedPointer(menu.cursorY, mouseState.lY, mouseState.y, speed, 20, 580);
}

void DrawCursor() { DrawImage(menu.cursorX - 15, menu.cursorY - 15, cursorImage, Rect{0, 0, 30, 30}, true); }

void MoveAndDrawCursor() {
    ReadMouse();
    MovePointer(1);
    DrawCursor();
}

void ShrinkToCentre(ImageSurface& image) {
    if (!stretchEffects) {
        return;
    }
    CopyScreen(image, ScreenPage::Primary);
    ShrinkPicture(image.surface, config.zoomStepX, config.zoomStepY);
}

void GrowFromCentre(ImageSurface& image) {
    if (!stretchEffects) {
        return;
    }
    const Rect centre{400, 300, 400, 300};
    Rect area = centre;
    // Stops once the top edge reaches the screen's top; the frame cap ends the loop even when
    // zoomStepY is 0.
    for (int32_t frame = 1; frame <= MaxTransitionFrames && area.top > 0; ++frame) {
        BeginFrame();
        ClearBackBuffer();
        StretchToBackBuffer(area, image.surface, WholeScreen, true);
        EndFrame();
        Present();
        // Computed from the centre each time, in 64 bits so that a large configured step cannot
        // overflow the product. With a zoomStepY of 10 the top is 290 after frame 1 and 0 after
        // frame 30, which ends the loop.
        area = InsetRect(centre, -int64_t{frame} * config.zoomStepX, -int64_t{frame} * config.zoomStepY);
    }
}
