#include "mkdata/field_bands.h"

#include "mkdata/canvas.h"

// "Images" holds levels 1-24, "Images2" 25-49, "Images5" 50-74, "Images6"
// 75-99, "Images3" 100-124, "Images4" 125-150 and "Images7" the volcano of
// the last level; the looks follow that journey downward and inward.
const Band bands[BandCount] = {
    {"Images", BandLook::Meadow, 11, Rgb(104, 160, 72), Rgb(70, 124, 50), Rgb(58, 96, 40), Rgb(176, 172, 160),
     Rgb(128, 124, 116), Rgb(74, 72, 70), Rgb(246, 214, 84), Rgb(150, 110, 24), Rgb(150, 78, 196), Rgb(72, 30, 104)},
    {"Images2", BandLook::Caverns, 23, Rgb(124, 96, 72), Rgb(92, 70, 54), Rgb(66, 50, 40), Rgb(138, 112, 118),
     Rgb(96, 76, 84), Rgb(52, 40, 48), Rgb(104, 226, 236), Rgb(24, 110, 126), Rgb(204, 60, 52), Rgb(96, 18, 22)},
    {"Images3", BandLook::Temple, 37, Rgb(226, 196, 138), Rgb(200, 164, 104), Rgb(150, 112, 66),
     Rgb(214, 170, 100), Rgb(170, 124, 66), Rgb(104, 70, 34), Rgb(40, 178, 164), Rgb(16, 92, 86), Rgb(70, 150, 60),
     Rgb(24, 70, 24)},
    {"Images4", BandLook::Void, 41, Rgb(58, 46, 82), Rgb(36, 28, 54), Rgb(96, 56, 148), Rgb(110, 84, 150),
     Rgb(64, 46, 94), Rgb(28, 20, 44), Rgb(236, 84, 220), Rgb(110, 24, 120), Rgb(230, 220, 90), Rgb(120, 100, 20)},
    {"Images5", BandLook::Foundry, 53, Rgb(118, 124, 132), Rgb(88, 92, 100), Rgb(54, 56, 62), Rgb(196, 104, 64),
     Rgb(150, 70, 40), Rgb(84, 36, 22), Rgb(255, 168, 46), Rgb(140, 70, 10), Rgb(60, 170, 90), Rgb(20, 80, 40)},
    {"Images6", BandLook::Glacier, 67, Rgb(226, 242, 250), Rgb(186, 218, 236), Rgb(150, 190, 216),
     Rgb(150, 206, 236), Rgb(88, 156, 206), Rgb(40, 94, 150), Rgb(40, 110, 220), Rgb(16, 50, 120),
     Rgb(220, 70, 110), Rgb(110, 20, 50)},
    {"Images7", BandLook::Volcano, 79, Rgb(100, 84, 74), Rgb(72, 60, 54), Rgb(36, 28, 26), Rgb(64, 54, 52),
     Rgb(36, 30, 30), Rgb(14, 10, 10), Rgb(255, 150, 40), Rgb(170, 50, 10), Rgb(40, 40, 40), Rgb(10, 10, 10)},
};
