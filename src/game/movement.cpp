// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/movement.h"

#include "assets/config.h"
#include "game/facing.h"
#include "game/game_values.h"
#include "game/positional_sound.h"
#include "level/presentation.h"
#include "game/status_messages.h"
#include "level/level_model.h"
#include "media/input.h"
#include "media/sound.h"

namespace {

void OpenLock() {
    PlayPositional(sounds[SndDoor]);
    AddScore(config.keyScore);
    PushStatusMessage(MsgLockOpened);
}

// Opens what the player walks into with the right item in hand, so the
// step that opens a door or vault also enters it.
void EntryActions() {
    if (PlayerAt(lm.doorx, lm.doory) && lm.haveKey) {
        lm.doorx = lm.doory = NoPlace;
        lm.haveKey = false;
        OpenLock();
    }
    if (PlayerAt(lm.door2x, lm.door2y) && lm.haveKey2) {
        lm.door2x = lm.door2y = NoPlace;
        lm.haveKey2 = false;
        OpenLock();
    }
    if (PlayerOn(Vault) && lm.haveScroll) {
        lm.haveScroll = false;
        SetTerrain(lm.x, lm.y, Floor);
        OpenLock();
    }
}

// One step; a step off the grid is refused (there is no cell there).
void Step(int32_t dx, int32_t dy) {
    if (!InGrid(lm.x + dx, lm.y + dy)) {
        return;
    }
    lm.x += dx;
    lm.y += dy;
    EntryActions();
    if (PlayerBlocked()) {
        lm.x -= dx;
        lm.y -= dy;
    }
}

bool Held(int32_t key) { return KeyHeld(static_cast<uint8_t>(key)); }

} // namespace

bool PlayerBlocked() {
    return PlayerOn(Wall) || (PlayerOn(Lava) && !lm.haveBoot) || PlayerAt(lm.doorx, lm.doory) ||
           PlayerAt(lm.door2x, lm.door2y) || (PlayerAt(lm.gatex, lm.gatey) && lm.gateClosed == 1) ||
           PlayerOn(Vault);
}

PlayOutcome MovePlayer() {
    lm.playerFacing = FacingDown;
    if (Held(lm.leftKey)) {
        lm.playerFacing = FacingLeft;
        Step(-1, 0);
    }
    if (Held(lm.rightKey)) {
        lm.playerFacing = FacingRight;
        Step(1, 0);
    }
    if (Held(lm.upKey)) {
        lm.playerFacing = FacingUp;
        Step(0, -1);
    }
    if (Held(lm.downKey)) {
        lm.playerFacing = FacingDown;
        Step(0, 1);
    }
    // A window that goes away (another window takes the focus, or it is
    // minimised) pauses play as Tab does: no life is lost to a notification.
    if (KeyHeld(ScanTab) || WindowWentAway()) {
        presentation.pauseScreen();
    }
    if (Held(lm.leftKey) || Held(lm.rightKey) || Held(lm.upKey) || Held(lm.downKey)) {
        lm.walkFrame += 1;
        if (lm.walkFrame == 3) {
            lm.walkFrame = 1;
        }
    } else {
        lm.walkFrame = 0;
    }
    return KeyHeld(ScanS) ? PlayOutcome::SaveAsked : PlayOutcome::Playing;
}
