// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/field_bands.h"

#include "mkdata/canvas.h"

// "Images" holds levels 1-24, "Images2" 25-49, "Images5" 50-74, "Images6"
// 75-99, "Images3" 100-124, "Images4" 125-150 and "Images7" the volcano of
// the last level; the looks follow that journey downward and inward. The
// lava follows it too: plain orange in the meadow, redder in the caverns,
// the temple and deepest in the void, golden molten metal in the foundry,
// fiercest orange in the volcano.
const Band bands[BandCount] = {
    {"Images", BandLook::Meadow, 11, Rgb(54, 104, 38), Rgb(32, 70, 22), Rgb(22, 48, 16), Rgb(200, 206, 218),
     Rgb(150, 156, 172), Rgb(78, 82, 96), Rgb(246, 214, 84), Rgb(150, 110, 24), Rgb(150, 78, 196), Rgb(72, 30, 104),
     0},
    {"Images2", BandLook::Caverns, 23, Rgb(104, 80, 60), Rgb(70, 54, 42), Rgb(48, 36, 28), Rgb(196, 184, 222),
     Rgb(152, 140, 182), Rgb(104, 94, 130), Rgb(104, 226, 236), Rgb(24, 110, 126), Rgb(204, 60, 52), Rgb(96, 18, 22),
     -10},
    {"Images3", BandLook::Temple, 37, Rgb(244, 224, 176), Rgb(226, 202, 150), Rgb(170, 136, 88),
     Rgb(96, 160, 128), Rgb(58, 116, 90), Rgb(22, 60, 46), Rgb(40, 178, 164), Rgb(16, 92, 86), Rgb(60, 150, 236),
     Rgb(20, 60, 120), -12},
    {"Images4", BandLook::Void, 41, Rgb(40, 30, 60), Rgb(22, 16, 36), Rgb(96, 56, 148), Rgb(178, 140, 226),
     Rgb(124, 88, 176), Rgb(56, 36, 88), Rgb(236, 84, 220), Rgb(110, 24, 120), Rgb(236, 236, 244),
     Rgb(100, 100, 124), -22},
    {"Images5", BandLook::Foundry, 53, Rgb(104, 78, 62), Rgb(70, 52, 42), Rgb(40, 30, 26), Rgb(150, 162, 204),
     Rgb(104, 114, 156), Rgb(44, 48, 72), Rgb(255, 168, 46), Rgb(140, 70, 10), Rgb(60, 170, 90), Rgb(20, 80, 40),
     12},
    {"Images6", BandLook::Glacier, 67, Rgb(226, 242, 250), Rgb(186, 218, 236), Rgb(150, 190, 216),
     Rgb(150, 206, 236), Rgb(88, 156, 206), Rgb(40, 94, 150), Rgb(40, 110, 220), Rgb(16, 50, 120),
     Rgb(255, 140, 0), Rgb(130, 60, 0), -4},
    {"Images7", BandLook::Volcano, 79, Rgb(136, 84, 56), Rgb(100, 58, 38), Rgb(54, 30, 22), Rgb(36, 38, 50),
     Rgb(22, 23, 30), Rgb(6, 6, 10), Rgb(255, 150, 40), Rgb(170, 50, 10), Rgb(230, 220, 90), Rgb(120, 100, 20),
     4},
};
