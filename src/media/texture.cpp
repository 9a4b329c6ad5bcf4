#include "media/texture.h"

bool no3DDevice = false;

// Our software device always exists.
void OpenDevice() { no3DDevice = false; }
void CloseDevice() {}
