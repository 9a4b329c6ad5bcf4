#include "assets/loading_screen.h"

// The picture catalogue and the load bar are not in the game yet.
void LoadingScreen() {}
