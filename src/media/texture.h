// The textured-quad path: a software 3D device on the back buffer, three
// textures and one four-vertex quad (the fades, the pause and the spinning
// pictures draw with it).
#pragma once

// Set when no 3D device exists; the effects then take their fallbacks.
extern bool no3DDevice;

void OpenDevice();
void CloseDevice();
