#include "game/play_frame.h"

// The rules of play are not in the game yet.
void PlayFrame() {}
