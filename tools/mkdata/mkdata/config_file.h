// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <filesystem>

#include "assets/config.h"

// The settings Quarn ships with.
Config ShippedConfig();
// Writes them as VivirAriveve.txt, with a label word before every value
// that tells a person what it is.
bool WriteConfigFile(const std::filesystem::path& path);
