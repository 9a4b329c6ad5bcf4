#include "view/sequences.h"

// The title sequence is not in the game yet.
void TitleSequence() {}
