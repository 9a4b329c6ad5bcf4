#include "mkdata/parts.h"

// Not drawn yet.
bool WriteSounds(const std::filesystem::path&) { return true; }
