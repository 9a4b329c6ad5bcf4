#include "front/help_screens.h"

// The help pages are not in the game yet.
void HelpScreens() {}
