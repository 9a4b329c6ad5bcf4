// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/editor.h"

#include <algorithm>

#include "editor/editor_map.h"
#include "editor/editor_panel.h"
#include "editor/editor_state.h"
#include "editor/map_proving.h"
#include "editor/map_screens.h"
#include "editor/map_tools.h"
#include "editor/test_play.h"
#include "front/main_menu.h"
#include "game/game_values.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "platform/platform.h"

// Runs the map editor on the shared level model. EditorSetup lays out the screen rectangles and
// resets the level; each EditorFrame then draws map and panel, moves the pointer, applies a mouse
// press and presents the result. The rectangles in editor serve both the drawing of the tool icons
// and the hit tests. Leaving and a quit message both set game.editorDone, which the caller
// watches.
EditorState editor;

namespace {

constexpr Rect SaveButton{740, 240, 760, 260};
constexpr Rect LoadButton{760, 240, 780, 260};

void FillRectangles() {
    for (int32_t i = 0; i < EditCells; ++i) {
        for (int32_t j = 0; j < EditCells; ++j) {
            // Index 0 stands for map cell 1, so map cell n starts at pixel 20 * n on either axis.
            editor.cellRect[i][j] = Rect{20 + 20 * i, 20 + 20 * j, 40 + 20 * i, 40 + 20 * j};
        }
    }
    for (int32_t c = 0; c < ToolColumns; ++c) {
        for (int32_t r = 0; r < ToolRows; ++r) {
            editor.toolRect[c][r] = Rect{700 + 20 * c, 10 + 20 * r, 720 + 20 * c, 30 + 20 * r};
        }
    }
    // The clear, test and leave tools stand by the buttons.
    auto rectOf = [](EditorTool tool) -> Rect& { return editor.toolRect[tool % ToolColumns][tool / ToolColumns]; };
    // These must follow the loop above, which gives every tool a grid place. ToolClearMap is 33,
    // so column 1, row 8: its grid place at (720, 170) is replaced.
    rectOf(ToolClearMap) = Rect{700, 300, 720, 320};
    rectOf(ToolTestPlay) = Rect{700, 240, 720, 260};
    rectOf(ToolLeave) = Rect{760, 300, 780, 320};
}

// A quit message ends the editor and stays for the frame loop, which ends
// the program as it does from any screen.
void TakeOneMessage() {
    plat::Message message;
    if (!plat::TakeMessage(message)) {
        return;
    }
    if (message.type == plat::MessageType::Quit) {
        game.editorDone = true;
        plat::PostQuitMessage(message.code);
        return;
    }
    plat::DispatchMessage(message);
}

void MovePointer() {
    // The new mouse state has to be read before the pointer is moved by it. The position is the
    // menu's own, so it carries over between the two screens.
    ReadMouse();
    menu.cursorX = MovedPointer(menu.cursorX, mouseState.lX, mouseState.x, 1, 10, 790);
    menu.cursorY = MovedPointer(menu.cursorY, mouseState.lY, mouseState.y, 1, 10, 590);
}

void PickFromPanel(int32_t px, int32_t py) {
    if (RectHolds(SaveButton, px, py)) SaveMapScreen();
    if (RectHolds(LoadButton, px, py)) LoadMapScreen();
    for (int32_t k = 0; k < 4; ++k) {
        // Four segments of 20 pixels: a press at x = 745 sets the speed to 2.
        if (RectHolds(Rect{700 + 20 * k, 400, 720 + 20 * k, 420}, px, py)) editor.speedSetting = k;
    }
    for (int32_t c = 0; c < ToolColumns; ++c) {
        for (int32_t r = 0; r < ToolRows; ++r) {
            if (RectHolds(editor.toolRect[c][r], px, py)) editor.editorTool = c + ToolColumns * r;
        }
    }
}

void UseSelectedTool(int32_t px, int32_t py) {
    if (editor.editorTool == ToolClearMap) {
        ResetLevel();
        // Setup selects ToolPlayer again, so the clearing does not repeat on the next press and
        // the tests below no longer see ToolClearMap.
        EditorSetup();
    }
    if (editor.editorTool == ToolLeave) {
        game.editorDone = true;
    }
    if (editor.editorTool == ToolTestPlay) {
        TryTestPlay();
    }
    for (int32_t i = 0; i < EditCells; ++i) {
        for (int32_t j = 0; j < EditCells; ++j) {
            if (RectHolds(editor.cellRect[i][j], px, py) && ActsOnCell(editor.editorTool)) {
                // A press at (45, 25) falls in rectangle [1][0] and so acts on map cell (2, 1).
                ApplyTool(editor.editorTool, i + 1, j + 1);
            }
        }
    }
}

} // namespace

// Leaves speedSetting and mapSlotMask alone, so both outlast a cleared map.
void EditorSetup() {
    FillRectangles();
    editor.testPlay = false;
    ResetLevel();
    editor.editorTool = ToolPlayer;
    lm.exitOpen = true;
    game.editorDone = false;
    editor.teleportersPlaced = 0;
    ResetProof();
}

void EditorCommands() {
    if (LeftButtonDown()) {
        ForgetTestPlayRefusal();
        PickFromPanel(menu.cursorX, menu.cursorY);
        // Runs in the same pass as the pick, so one press on the clear, test or leave icon both
        // selects the tool and carries it out.
        UseSelectedTool(menu.cursorX, menu.cursorY);
    }
    DrawToolPointer(menu.cursorX, menu.cursorY);
}

void EditorFrame() {
    if (levelMusic->IsPlaying()) {
        levelMusic->Stop();
    }
    TakeOneMessage();
    ProofCommands();
    // Set again in each pass, so the map is drawn the same way whatever test play left in these
    // fields.
    lm.levelStarted = false;
    lm.playerFacing = 0;
    lm.enemyFacing = 0;
    lm.exitOpen = true;
    BeginFrame();
    ClearBackBuffer();
    DrawEditorMap();
    DrawEditorPanel();
    DrawTestPlayRefusal();
    DrawProofText();
    MovePointer();
    EditorCommands();
    EndFrame();
    Present();
    // Test play waits until the editor's own frame is ended and presented.
    if (editor.testPlay) {
        RunTestPlay();
    }
    PlayFoundWay();
}
