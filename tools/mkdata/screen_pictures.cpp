#include "mkdata/parts.h"

// Not drawn yet.
bool WriteScreenPictures(const std::filesystem::path&) { return true; }
