// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's save-map and load-map screens, each a modal loop with
// "Warp.mid" playing.
#pragma once

// Waits for a digit 1-5 (main row or keypad) or F12, then writes that map
// slot or the export. There is no way out without a choice.
void SaveMapScreen();
// Shows the slots that have a map file and reads the one whose digit is
// pressed; with no map file at all, an error panel until Enter.
void LoadMapScreen();
