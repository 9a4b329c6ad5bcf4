// SPDX-License-Identifier: GPL-2.0-or-later
// Where the lettering's font is: DejaVu Sans, found through fontconfig.
#pragma once

#include <string>

// The file of DejaVu Sans (or DejaVu Sans Bold), or "" where fontconfig
// knows no such font: it offers a stand-in for any family, so one of
// another family counts as missing.
std::string DejaVuSansFile(bool bold);

// True when both faces are there; otherwise says on standard error what is
// missing and how to get it. The generator asks before it writes anything,
// so no picture is ever written without its text.
bool LetteringFontsFound();
