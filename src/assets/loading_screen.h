#pragma once

// Loads every picture of the game behind the loading screen.
void LoadingScreen();
