#include "view/status_panel.h"

// The status panel is not drawn yet.
void DrawCounters() {}
void DrawInventory() {}
void DrawMessageLines() {}
