#include "mkdata/parts.h"

// Not drawn yet.
bool WriteFieldPictures(const std::filesystem::path&) { return true; }
