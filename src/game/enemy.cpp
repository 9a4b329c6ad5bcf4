// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/enemy.h"

#include "game/facing.h"
#include "game/game_values.h"
#include "level/level_model.h"

namespace {

// Moves the enemy by one cell per axis toward the player, then lets arrows displace it. All steps
// work directly on the enemy's cell in lm, and the blocking tests read that same cell, so a move
// is made first and taken back if it fails. Door and gate places are in pixels, hence the scaling
// by CellSize.
bool EnemyAt(int32_t px, int32_t py) { return lm.ex * CellSize == px && lm.ey * CellSize == py; }

// A move toward the player, undone when blocked; a move off the grid is
// refused outright.
void Chase(int32_t dx, int32_t dy, Facing facing) {
    if (InGrid(lm.ex + dx, lm.ey + dy)) {
        lm.ex += dx;
        lm.ey += dy;
        if (EnemyBlocked()) {
            lm.ex -= dx;
            lm.ey -= dy;
        }
    }
    lm.enemyFacing = facing;
}

// The second test cannot undo the first: from row 5 toward row 4 the enemy lands level with the
// player, and neither test holds any more.
void ChaseVertically() {
    if (lm.ey > lm.y) {
        Chase(0, -1, FacingUp);
    }
    if (lm.ey < lm.y) {
        Chase(0, 1, FacingDown);
    }
}

void ChaseHorizontally() {
    if (lm.ex > lm.x) {
        Chase(-1, 0, FacingLeft);
    }
    if (lm.ex < lm.x) {
        Chase(1, 0, FacingRight);
    }
}

// Arrows push without a blocking test, but never off the grid.
void Shove(int32_t dx, int32_t dy) {
    if (InGrid(lm.ex + dx, lm.ey + dy)) {
        lm.ex += dx;
        lm.ey += dy;
    }
}

} // namespace

bool EnemyBlocked() {
    // Lava is not listed, so the enemy crosses it where a player without the boot cannot.
    return EnemyOn(Wall) || EnemyOn(Barrier) || EnemyAt(lm.doorx, lm.doory) || EnemyAt(lm.door2x, lm.door2y) ||
           (EnemyAt(lm.gatex, lm.gatey) && lm.gateClosed == 1) || EnemyOn(Vault) || EnemyOn(Barrier2);
}

void EnemyStep() {
    // With a delay of 3 the enemy steps once the tick reaches 4. The Ring returns before the
    // reset, so ticks go on adding up while it is active.
    if (game.enemyTick <= lm.enemyDelay || lm.ringActive) {
        return;
    }
    game.enemyTick = 0;
    ChaseVertically();
    ChaseHorizontally();
}

void EnemyPush() {
    // Each test reads the cell anew, so a push from an up arrow onto a right arrow continues in
    // the same call.
    if (EnemyOn(ArrowUp)) {
        Shove(0, -1);
        ChaseHorizontally();
    }
    if (EnemyOn(ArrowDown)) {
        Shove(0, 1);
        ChaseHorizontally();
    }
    if (EnemyOn(ArrowRight)) {
        Shove(1, 0);
        ChaseVertically();
    }
    if (EnemyOn(ArrowLeft)) {
        Shove(-1, 0);
        ChaseVertically();
    }
}
