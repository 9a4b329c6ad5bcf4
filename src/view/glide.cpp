// SPDX-License-Identifier: GPL-2.0-or-later
#include "view/glide.h"

#include <cstdlib>

#include "assets/config.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "media/display.h"
#include "platform/platform.h"
#include "view/field_renderer.h"

namespace {

// The player moves at the start of a frame and has until the next one; the
// enemy moves after the fifth pacing step and at the end of the frame, so its
// glide takes the four steps between the two.
constexpr int32_t PlayerGlideSteps = 9;
constexpr int32_t EnemyGlideSteps = 4;
constexpr int32_t LongestGlide = 2 * CellSize;

struct Glide {
    PixelPosition from{0, 0}, to{0, 0};
    uint32_t start = 0;
    int32_t steps = 1;
};

Glide player{.steps = PlayerGlideSteps}, enemy{.steps = EnemyGlideSteps};
int32_t glidedLevel = -1;
// Where the last picture drew the two.
MoverPositions lastShown{{-1, -1}, {-1, -1}};

bool operator==(PixelPosition a, PixelPosition b) { return a.x == b.x && a.y == b.y; }

uint32_t DurationMs(const Glide& glide) {
    return static_cast<uint32_t>(glide.steps * (config.frameStepMs > 0 ? config.frameStepMs : 0));
}

PixelPosition Along(const Glide& glide, uint32_t now) {
    const uint32_t duration = DurationMs(glide), elapsed = now - glide.start;
    if (elapsed >= duration) {
        return glide.to;
    }
    const auto part = [&](int32_t from, int32_t to) {
        return from + static_cast<int32_t>(int64_t{to - from} * elapsed / duration);
    };
    return {part(glide.from.x, glide.to.x), part(glide.from.y, glide.to.y)};
}

void Follow(Glide& glide, PixelPosition cell, uint32_t now, bool snap) {
    if (cell.x == glide.to.x && cell.y == glide.to.y && !snap) {
        return;
    }
    const PixelPosition shown = Along(glide, now);
    const bool far = std::abs(cell.x - shown.x) > LongestGlide || std::abs(cell.y - shown.y) > LongestGlide;
    glide.from = snap || far ? cell : shown;
    glide.to = cell;
    glide.start = now;
}

} // namespace

void NoteMoves(uint32_t now) {
    const bool snap = !lm.levelStarted || game.level != glidedLevel;
    glidedLevel = lm.levelStarted ? game.level : -1;
    Follow(player, {lm.x * CellSize, lm.y * CellSize}, now, snap);
    Follow(enemy, {lm.ex * CellSize, lm.ey * CellSize}, now, snap);
}

MoverPositions ShownMovers() {
    const uint32_t now = plat::TickCount();
    NoteMoves(now);
    lastShown = {Along(player, now), Along(enemy, now)};
    return lastShown;
}

void DrawInBetweenPicture() {
    if (!display.drawingEnabled) {
        return;
    }
    // Nothing glides: the picture would show the two where the last one did.
    const MoverPositions before = lastShown;
    const uint32_t now = plat::TickCount();
    NoteMoves(now);
    if (Along(player, now) == before.player && Along(enemy, now) == before.enemy) {
        return;
    }
    ClearBackBuffer();
    BeginFrame();
    ComposePlayField(FieldStyle::Normal, 0, 0);
    EndFrame();
    Surface& picture = display.BackBuffer();
    plat::PresentInBetween(picture.pixels.data());
    // The window no longer shows the visible page: the next frame is
    // presented as changed, whatever it holds.
    display.Primary();
}
