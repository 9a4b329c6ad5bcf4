// SPDX-License-Identifier: GPL-2.0-or-later
// The first three levels: an open field, a key for the door, a button for
// the gate.
#include "level/level_ops.h"
#include "level/level_table.h"

namespace level_script {

void Level001() {
    SetStart(1, 1);
    SetEnemyStart(19, 19);
    enemyDelay = 7;
    PlaceGem(18, 5);
    PlaceOut(1, 1);
}

void Level002() {
    SetStart(1, 1);
    SetEnemyStart(19, 19);
    enemyDelay = 5;
    SetTerrainColumn(1, 8, 10, Wall);
    SetTerrainColumn(10, 19, 10, Wall);
    PlaceDoor(10, 9);
    PlaceKey(5, 7);
    PlaceGem(1, 19);
    PlaceOut(18, 18);
}

void Level003() {
    y = 1, x = 1, ey = 19, ex = 19;
    enemyDelay = 5;
    PlaceButton(10, 10);
    PlaceGate(19, 13, 1);
    PlaceGem(1, 19);
    PlaceOut(1, 1);
    SetTerrainRow(1, 18, 13, Wall);
}

} // namespace level_script
