// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/eruptions.h"

#include "level/presentation.h"
#include "game/status_messages.h"
#include "level/level_model.h"
#include "media/sound.h"
#include "media/timing.h"

namespace {

// Turns fixed lists of cells into lava one at a time, with sound and message first. Each change
// goes through Erupt, which writes the terrain and redraws by whichever fielddrawer is set. The
// calls block until the whole list is done.
struct Cell {
    int32_t x, y;
};

// Each cell is shown as it changes: the field is redrawn (and shaken)
// after every one.
void Erupt(Cell cell, int32_t code, bool pause = true) {
    SetTerrain(cell.x, cell.y, code);
    fielddrawer();
    if (pause) {
        Delay(10);
    }
}

void StartEruption() {
    PushStatusMessage(MsgVolcano);
    sounds[SndVolcano].Play();
}

} // namespace

void FirstEruption() {
    static constexpr Cell lava[] = {{2, 3},   {8, 2},   {13, 5},  {17, 4},  {6, 6},   {5, 19}, {11, 12},
                                    {18, 4},  {3, 12},  {9, 14},  {15, 13}, {17, 19}, {10, 18}, {9, 17},
                                    {7, 3},   {10, 10}, {13, 15}, {14, 5},  {4, 0}};
    static constexpr Cell lateLava[] = {{2, 15}, {18, 13}, {5, 4}};
    // Stays set after the return; PlayDeath and ExitAnimation put the normal renderer back.
    fielddrawer = presentation.drawPlayFieldShaking;
    StartEruption();
    for (Cell cell : lava) {
        Erupt(cell, Lava);
    }
    // Without a pause, this cell and the arrow after it appear almost together.
    Erupt({7, 18}, Lava, false);
    Erupt({13, 13}, ArrowRight);
    for (Cell cell : lateLava) {
        Erupt(cell, Lava);
    }
}

void LastLevelEvents() {
    static constexpr Cell lava[] = {{1, 1},   {7, 3},   {14, 19}, {14, 1}, {10, 16}, {9, 11}, {3, 6},  {17, 17},
                                    {15, 4},  {14, 15}, {3, 12},  {10, 6}, {12, 4},  {3, 13}, {10, 0}, {13, 19}};
    // Equality limits this to a frame that shows 75: if the exit is still closed then, the
    // countdown moves on to 74 and the eruption is skipped. A gem taken in that very frame sets
    // off both eruptions, since ObjectRules runs earlier.
    if (lm.timeLeft != 75 || !lm.exitOpen) {
        return;
    }
    sounds[SndVolcano].Play();
    PushStatusMessage(MsgVolcano);
    for (Cell cell : lava) {
        Erupt(cell, Lava);
    }
    // Sixteen cells at 10 ms each and this wait hold the frame for at least 190 ms.
    Delay(30);
}
