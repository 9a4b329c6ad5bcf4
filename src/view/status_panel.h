#pragma once

// Parts of the status panel, drawn into the back buffer.
void DrawCounters();
void DrawInventory();
void DrawMessageLines();
