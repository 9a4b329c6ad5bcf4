// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// After the ending: the record is updated, then the credits stay on screen
// under the help music until Enter; level 1 is built again for the menu.
void CreditsScreen();
