// SPDX-License-Identifier: GPL-2.0-or-later
#include "front/level_select.h"

#include <algorithm>

#include "assets/images.h"
#include "front/level_best.h"
#include "front/main_menu.h"
#include "game/game_values.h"
#include "game/run_best.h"
#include "game/state_files.h"
#include "level/level_builder.h"
#include "level/level_table.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/timing.h"
#include "platform/platform.h"
#include "view/field_renderer.h"
#include "view/status_panel.h"


namespace {

struct Button {
    int32_t x, y, width, height;
    ImageSurface* normal;
    ImageSurface* highlighted;
    int32_t hoverWidth, hoverHeight; // the hover rectangle, from (x, y)
};

const Button previousArrow{100, 500, 30, 30, &leftImage, &leftSelImage, 32, 32};
const Button nextArrow{700, 500, 30, 30, &rightImage, &rightSelImage, 32, 32};
const Button selectButton{368, 550, 64, 35, &selectImage, &selectSelImage, 64, 35};
const Button toMenuButton{353, 487, 95, 33, &toMenuImage, &toMenuSelImage, 94, 33};

bool PointerOn(const Button& button) {
    return menu.cursorX >= button.x && menu.cursorX < button.x + button.hoverWidth && menu.cursorY >= button.y &&
           menu.cursorY < button.y + button.hoverHeight;
}

void DrawButton(const Button& button) {
    DrawImage(button.x, button.y, PointerOn(button) ? *button.highlighted : *button.normal,
              Rect{0, 0, button.width, button.height}, false);
}

// The word LEVEL with its colon covers the left cap of the number.
void DrawLevelLabel() {
    DrawGlyph(350, 520, 0, 2);
    DrawNumber(390, 520, game.level);
    DrawGlyph(370, 520, 2, 3);
    DrawGlyph(390, 520, 3, 3);
}

// The level's name on the label's row, from just past the longest number
// up to the next arrow; a level without a name leaves the row bare.
constexpr Rect LevelNameBox{500, 520, 695, 540};
constexpr uint32_t LevelNameColour = 0xF0D890;
void DrawLevelName() {
    DrawScreenText(ScreenPage::BackBuffer, LevelName(game.level), LevelNameColour, LevelNameBox, plat::AlignVCentre);
}

// The shown level's best, read again whenever another level is shown (and
// whenever the screen opens, so a best just kept shows): only a true run of
// the level as built now counts.
struct ShownBest {
    uint8_t level = 0; // 0: not read yet
    bool found = false;
    LevelRun run;
};
ShownBest shownBest;

const LevelRun* ShownLevelBest() {
    if (shownBest.level != game.level) {
        shownBest.level = game.level;
        shownBest.found = ReadTrueRun(KeptRun::Best, game.level, shownBest.run);
    }
    return shownBest.found ? &shownBest.run : nullptr;
}

// The two watch keys, named either side of PLAY; B's name is dimmed while
// the level has no best to watch.
constexpr Rect WatchBestBox{130, 552, 358, 584}, WatchSolutionBox{442, 552, 670, 584};
constexpr uint32_t NoBestColour = 0x7A7466;
void DrawWatchKeys() {
    DrawScreenText(ScreenPage::BackBuffer, "B  watch your best", ShownLevelBest() ? LevelNameColour : NoBestColour,
                   WatchBestBox, plat::AlignCentre | plat::AlignVCentre);
    DrawScreenText(ScreenPage::BackBuffer, "P  watch the proven way", LevelNameColour, WatchSolutionBox,
                   plat::AlignCentre | plat::AlignVCentre);
}

// Everything below the preview, and the pointer. The mouse is read once a
// frame, so a quick click is still there when the next frame tests it.
void DrawControls() {
    BeginFrame();
    ReadMouse();
    MovePointer(1);
    DrawButton(previousArrow);
    DrawButton(nextArrow);
    DrawLevelLabel();
    DrawLevelName();
    DrawBestLine(ShownLevelBest());
    DrawWatchKeys();
    DrawButton(selectButton);
    DrawButton(toMenuButton);
    DrawCursor();
    EndFrame();
}

// The shown level steps round 1..progress, so it is never outside it when
// Enter or Select takes it. Level 1 is always there, even when progress.dat
// holds 0 or nothing.
void StepLevel(int32_t step) {
    const int32_t highest = std::max(playerFiles.progress, 1);
    int32_t level = game.level + step;
    if (level < 1) {
        level = highest;
    }
    if (level > highest) {
        level = 1;
    }
    game.level = static_cast<uint8_t>(level);
}

void DrawShownLevel() {
    BuildLevel(game.level);
    ClearBackBuffer();
    DrawLevelPreview();
}

// Waits for a release sleeping between reads, so the wait costs no
// processor time.
void WaitKeyUp(uint8_t code) {
    while (KeyHeld(code)) {
        Delay(0);
        ReadKeyboard();
    }
}

// The pointer stays where it is while the button is held.
void WaitButtonUp() {
    while (LeftButtonDown()) {
        Delay(0);
        ReadMouse();
    }
}

bool ClickedOn(const Button& button) {
    if (!PointerOn(button) || !LeftButtonDown()) {
        return false;
    }
    WaitButtonUp();
    return true;
}

} // namespace

void DrawLevelPreview() {
    BeginFrame();
    ComposeField(FieldStyle::Still, 0, 0);
    EndFrame();
}

// The shown level stepped into range, drawn, grown onto the screen, then
// the screen's frames until a choice.
static LevelChoice ShowAndChoose() {
    shownBest = ShownBest{};
    StepLevel(0);
    DrawShownLevel();
    DrawControls();
    CopyScreen(snapshotImage, ScreenPage::BackBuffer);
    GrowFromCentre(snapshotImage);
    LevelChoice choice = LevelChoice::StillChoosing;
    while (choice == LevelChoice::StillChoosing) {
        choice = LevelSelectFrame();
    }
    return choice;
}

LevelChoice LevelSelectSetup() {
    BlankScreen();
    if (!ReadProgress()) {
        return LevelChoice::NoProgressFile;
    }
    game.level = static_cast<uint8_t>(startAtProgress ? playerFiles.progress : game.lastLevelPlayed);
    return ShowAndChoose();
}

LevelChoice LevelSelectResume() {
    BlankScreen();
    if (!ReadProgress()) {
        return LevelChoice::NoProgressFile;
    }
    return ShowAndChoose();
}

LevelChoice LevelSelectFrame() {
    if (!warpMusic.IsPlaying()) {
        warpMusic.Play();
    }
    ReadKeyboard();
    static constexpr struct {
        uint8_t key;
        int32_t step;
    } arrowKeys[] = {{ScanDown, -1}, {ScanUp, 1}, {ScanLeft, -1}, {ScanRight, 1}};
    // Every key down at this read counts once, even when keys pressed
    // together are let go together.
    bool pressed[4];
    for (int i = 0; i < 4; ++i) {
        pressed[i] = KeyHeld(arrowKeys[i].key);
    }
    for (int i = 0; i < 4; ++i) {
        if (pressed[i]) {
            WaitKeyUp(arrowKeys[i].key);
            StepLevel(arrowKeys[i].step);
        }
    }
    if (EnterHeld()) {
        warpMusic.Stop();
        return LevelChoice::Chosen;
    }
    if (EscapeHeld()) {
        return LevelChoice::BackToMenu;
    }
    // A watch with nothing true to play is refused without a sound or a
    // change of screen: the line under the level says there is no best.
    if (KeyHeld(ScanB) || KeyHeld(ScanP)) {
        const bool best = KeyHeld(ScanB);
        LevelRun solution;
        if (best ? ShownLevelBest() != nullptr : ReadTrueRun(KeptRun::Solution, game.level, solution)) {
            warpMusic.Stop();
            return best ? LevelChoice::WatchBest : LevelChoice::WatchSolution;
        }
        WaitKeyUp(best ? ScanB : ScanP);
    }
    if (ClickedOn(previousArrow)) {
        StepLevel(-1);
    }
    if (ClickedOn(nextArrow)) {
        StepLevel(1);
    }
    if (ClickedOn(selectButton)) {
        return LevelChoice::Chosen;
    }
    if (ClickedOn(toMenuButton)) {
        return LevelChoice::BackToMenu;
    }
    DrawShownLevel();
    DrawControls();
    Present();
    return LevelChoice::StillChoosing;
}
