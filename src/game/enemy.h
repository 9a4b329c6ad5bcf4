// SPDX-License-Identifier: GPL-2.0-or-later
// The one enemy: a greedy chaser, slowed by the level's enemyDelay and
// frozen by the Ring, pushed by arrows like the player.
#pragma once

// The chase step: vertical move first, then horizontal, each undone when
// blocked (the enemy still turns).
void EnemyStep();
// The arrows under the enemy, in the order up, down, right, left.
void EnemyPush();
bool EnemyBlocked();
