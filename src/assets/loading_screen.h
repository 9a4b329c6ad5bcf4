// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Loads every picture of the game behind the loading screen.
void LoadingScreen();
