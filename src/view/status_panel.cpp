// SPDX-License-Identifier: GPL-2.0-or-later
#include "view/status_panel.h"

#include <algorithm>
#include <cstdio>

#include "assets/images.h"
#include "assets/status_message_ids.h"
#include "game/game_values.h"
#include "level/presentation.h"
#include "level/level_model.h"
#include "media/display.h"
#include "view/tile_rect.h"

namespace {

struct Glyph {
    int32_t col, row;
};

// The words of a message line, drawn at x 460, 480, ... and followed by the
// right end cap; a message without words has no line.
struct MessageLine {
    StatusMessage id;
    Glyph words[4];
    int32_t wordCount;
};

// By message, at MessageIndex(id).
constexpr MessageLine messageLines[MessageCount] = {
    {MsgGotGem, {{0, 12}, {1, 12}}, 2},                         // GOT GEM
    {MsgGotKey, {{0, 12}, {2, 12}}, 2},                         // GOT KEY
    {MsgGotKeycard, {{0, 12}, {2, 12}, {3, 12}, {4, 12}}, 4},   // GOT KEYCARD
    {MsgGotScroll, {{0, 12}, {0, 13}, {1, 13}}, 3},             // GOT SCROLL
    {MsgGotRing, {{0, 12}, {2, 13}, {3, 13}}, 3},               // GOT RING
    {MsgGotAnkh, {{0, 12}, {0, 14}, {1, 14}}, 3},               // GOT ANKH
    {MsgGotBoot, {{0, 12}, {2, 14}, {3, 14}}, 3},               // GOT BOOTS
    {MsgExitingLevel, {{0, 15}, {1, 15}, {2, 15}, {3, 15}}, 4}, // EXITING LEVEL!
    {MsgLockOpened, {{0, 16}, {1, 16}, {2, 16}, {3, 16}}, 4},   // LOCK OPENED
    {MsgRingWoreOff, {{0, 17}, {1, 17}, {2, 17}, {3, 17}}, 4},  // RING WORE OFF
    {MsgAnkhWoreOff, {{0, 18}, {1, 18}, {2, 18}, {3, 18}}, 4},  // ANKH WORE OFF
    {MsgGateOpened, {{0, 20}, {1, 20}, {2, 20}, {3, 20}}, 4},   // GATE OPENED
    {MsgGateClosed, {{0, 19}, {1, 19}, {2, 19}, {3, 19}}, 4},   // GATE CLOSED
    {MsgGotGold, {{0, 12}, {0, 22}, {3, 22}, {4, 22}}, 4},      // GOT 750 POINTS
    {MsgGotSilver, {{0, 12}, {1, 22}, {3, 22}, {4, 22}}, 4},    // GOT 500 POINTS
    {MsgGotCopper, {{0, 12}, {2, 22}, {3, 22}, {4, 22}}, 4},    // GOT 250 POINTS
    {MsgExtraLife, {{0, 21}, {1, 21}, {2, 21}}, 3},             // EXTRA LIFE!
    {MsgDeath, {}, 0},                                          // a life lost: picture only
    {MsgDeathZap, {}, 0},                                       // zapped: picture only
    {MsgVolcano, {}, 0},                                        // eruption: picture only
};

constexpr bool LinesInIdOrder() {
    for (int32_t i = 0; i < MessageCount; ++i) {
        if (messageLines[i].id != FirstMessage + i) return false;
    }
    return true;
}
static_assert(LinesInIdOrder(), "each message's line stands at its index");

// The longest number a counter can show, "-2147483648", with its two caps.
constexpr int32_t CounterCells = 13;

// Blanks a counter's row from its label to the end cap of the longest
// number. The field's sequences redraw the screen without clearing it
// first, and the glyphs are drawn keyed: without this a shorter number
// would show over the digits of a longer one drawn before.
void ClearCounterBox(int32_t labelX, int32_t numberX, int32_t y) {
    if (!display.drawingEnabled) return;
    Surface& back = display.BackBuffer();
    const int32_t left = std::max(labelX, 0), right = std::min(back.width, numberX + TileSize * CounterCells);
    const int32_t top = std::max(y, 0), bottom = std::min(back.height, y + TileSize);
    if (left >= right) return;
    // A row pointer per row: through back.Row() every pixel written would
    // make the compiler fetch the surface's width again.
    for (int32_t row = top; row < bottom; ++row) {
        uint32_t* line = back.Row(row);
        std::fill(line + left, line + right, 0u);
    }
}

void DrawIcon(int32_t x, bool shown, Glyph whenTrue, Glyph whenFalse) {
    const Glyph tile = shown ? whenTrue : whenFalse;
    DrawTile(x, 520, tile.col, tile.row);
}

} // namespace

void DrawStatusPanel() {
    DrawImage(450, 0, sbarImage, Rect{0, 0, 350, 600}, false);
    DrawCounters();
    DrawInventory();
    DrawMessageLines();
    DrawMessagePicture();
}

void DrawGlyph(int32_t x, int32_t y, int32_t col, int32_t row) {
    DrawImage(x, y, lettersImage, TileRect(col, row), true);
}

void DrawNumber(int32_t x, int32_t y, int32_t value) {
    char text[12];
    const int length = std::snprintf(text, sizeof text, "%d", value);
    DrawGlyph(x, y, 0, 2);
    for (int i = 0; i < length; ++i) {
        const int32_t position = x + TileSize * (i + 1);
        if (text[i] >= '0' && text[i] <= '4') {
            DrawGlyph(position, y, text[i] - '0', 0);
        } else if (text[i] >= '5' && text[i] <= '9') {
            DrawGlyph(position, y, text[i] - '5', 1);
        }
    }
    DrawGlyph(x + TileSize * (length + 1), y, 1, 2);
}

void DrawCounters() {
    for (int32_t y : {450, 470, 490, 550, 570}) ClearCounterBox(0, y == 570 ? 40 : 20, y);
    DrawNumber(20, 450, game.lives);
    DrawNumber(20, 470, game.score);
    DrawNumber(20, 490, game.level);
    DrawGlyph(0, 490, 2, 3);
    DrawGlyph(20, 490, 3, 3);
    DrawNumber(20, 550, lm.timeLeft);
    DrawNumber(40, 570, game.record);
    DrawGlyph(0, 450, 2, 2);
    DrawGlyph(20, 450, 3, 2);
    DrawGlyph(0, 470, 0, 3);
    DrawGlyph(20, 470, 1, 3);
    DrawGlyph(0, 550, 0, 11);
    DrawGlyph(20, 550, 1, 11);
    DrawGlyph(0, 570, 2, 11);
    DrawGlyph(20, 570, 3, 11);
    DrawGlyph(40, 570, 4, 11);
}

void DrawInventory() {
    DrawGlyph(0, 520, 0, 9);
    DrawGlyph(20, 520, 1, 9);
    DrawIcon(40, lm.exitOpen && game.level != LastLevel, {2, 3}, {0, 9});
    DrawIcon(60, lm.haveKey, {0, 3}, {1, 9});
    DrawIcon(80, lm.haveKey2, {3, 4}, {2, 9});
    DrawIcon(100, lm.haveScroll, {0, 11}, {3, 10});
    DrawIcon(120, lm.haveBoot, {2, 11}, {3, 11});
    DrawIcon(140, lm.ankhActive, {1, 12}, {2, 12});
    DrawIcon(160, lm.ringActive, {2, 15}, {3, 15});
}

void DrawMessageLines() {
    for (int32_t slot = 0; slot < 4; ++slot) {
        const int32_t id = lm.messageQueue[slot];
        if (!IsMessage(id)) {
            continue;
        }
        const MessageLine& line = messageLines[MessageIndex(id)];
        if (line.wordCount == 0) {
            continue;
        }
        const int32_t y = 500 + 20 * slot;
        for (int32_t w = 0; w < line.wordCount; ++w) {
            DrawGlyph(460 + 20 * w, y, line.words[w].col, line.words[w].row);
        }
        DrawGlyph(460 + 20 * line.wordCount, y, 1, 2);
    }
}

// A picture that cannot be drawn leaves the panel's own picture box; it
// does not end the game.
void DrawMessagePicture() {
    if (lm.messageCount < 1 || lm.messageCount > 4) {
        return;
    }
    const int32_t id = lm.messageQueue[lm.messageCount - 1];
    if (IsMessage(id)) {
        DrawImage(610, 485, messagePictures[MessageIndex(id)], Rect{0, 0, 179, 104}, false);
    }
}
