// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Hands the renderers, the tile drawers, the message picture, the level
// transitions, the pause, the game over, the ending and the credits to the
// rules of play.
void InstallPresentation();
