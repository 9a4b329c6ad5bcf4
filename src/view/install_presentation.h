#pragma once

// Hands the renderers, the tile drawers, the message picture, the level
// transitions and the pause to the rules of play.
void InstallPresentation();
