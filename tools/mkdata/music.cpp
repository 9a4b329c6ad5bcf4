#include "mkdata/parts.h"

// Not drawn yet.
bool WriteMusic(const std::filesystem::path&) { return true; }
