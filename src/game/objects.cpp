// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/objects.h"

#include "assets/config.h"
#include "game/eruptions.h"
#include "game/game_values.h"
#include "game/positional_sound.h"
#include "level/presentation.h"
#include "game/status_messages.h"
#include "level/level_model.h"
#include "media/sound.h"

namespace {

// Applies the effects of whatever object shares the player's cell. ObjectRules tests them in a
// fixed order and hands over to one handler each; collected things have their place set to NoPlace
// so that they no longer match. The button and the teleporters stay, so latches in lm keep them
// from firing again while the player remains there.
void TakeKey() {
    lm.haveKey = true;
    lm.keyx = lm.keyy = NoPlace;
    PlayPositional(sounds[SndKey]);
    AddScore(config.keyScore);
    PushStatusMessage(MsgGotKey);
}

void TakeGem() {
    bool lastLevel = game.level == LastLevel;
    lm.exitOpen = true;
    lm.gemx = lm.gemy = NoPlace;
    if (!lastLevel) {
        PlayResourceSound("gem", SoundMode::Background);
    }
    // The gem's place is already cleared, so this picture shows the field without it before any
    // eruption starts.
    fielddrawer();
    AddScore(config.gemScore);
    // FirstEruption brings its own sound and message, which is why the gem's are left out on the
    // last level.
    if (lastLevel) {
        FirstEruption();
    } else {
        PushStatusMessage(MsgGotGem);
    }
}

void EatMushroom() {
    lm.mushx = lm.mushy = NoPlace;
    game.lives += 1;
    PlayPositional(sounds[SndMush]);
    // Kept in game rather than lm, so a mushroom that returns with a rebuilt level gives no second
    // life. ExitLevel clears it for the next level.
    game.mushEaten = true;
    PushStatusMessage(MsgExtraLife);
}

void PressButton() {
    lm.onButton = true;
    if (lm.gateClosed == 0) {
        lm.gateClosed = 1;
        PushStatusMessage(MsgGateClosed);
    } else {
        lm.gateClosed = 0;
        PushStatusMessage(MsgGateOpened);
    }
    PlayPositional(sounds[SndGate]);
}

void TakeKeycard() {
    lm.keyx2 = lm.keyy2 = NoPlace;
    lm.haveKey2 = true;
    AddScore(config.keyScore);
    PlayPositional(sounds[SndKey]);
    PushStatusMessage(MsgGotKeycard);
}

void UseTeleporterPair() {
    // From the first teleporter the target is the second, otherwise the first.
    int32_t to = PlayerAt(lm.telex[0], lm.teley[0]) ? 1 : 0;
    if (TeleportTo(lm.telex[to], lm.teley[to])) {
        // Set only after a successful move. Without it the next frame would find the player on the
        // partner and send them straight back.
        lm.teleLatch = true;
        PlayPositional(sounds[SndTeleport]);
    }
}

bool OnTeleporter() { return PlayerAt(lm.telex[0], lm.teley[0]) || PlayerAt(lm.telex[1], lm.teley[1]); }

} // namespace

bool PlacementInGrid(int32_t px, int32_t py) {
    // The sign is tested before dividing because integer division rounds toward zero: -1 would
    // become cell 0 and pass.
    return px >= 0 && py >= 0 && InGrid(px / CellSize, py / CellSize);
}

bool TeleportTo(int32_t px, int32_t py) {
    if (!PlacementInGrid(px, py)) {
        return false;
    }
    lm.x = px / CellSize;
    lm.y = py / CellSize;
    return true;
}

void ObjectRules() {
    if (PlayerAt(lm.keyx, lm.keyy)) {
        TakeKey();
    }
    if (PlayerAt(lm.gemx, lm.gemy)) {
        TakeGem();
    }
    if (PlayerAt(lm.mushx, lm.mushy) && !game.mushEaten) {
        EatMushroom();
    }
    if (PlayerAt(lm.buttonx, lm.buttony) && !lm.onButton) {
        PressButton();
    }
    if (PlayerAt(lm.keyx2, lm.keyy2)) {
        TakeKeycard();
    }
    if (OnTeleporter() && !lm.teleLatch) {
        UseTeleporterPair();
    }
    // Runs after the jump, when the player stands on the partner, so the latch holds until they
    // step off.
    if (!OnTeleporter()) {
        lm.teleLatch = false;
    }
    // Stepping off rearms the button, so the gate toggles once per visit, not once per frame.
    lm.onButton = PlayerAt(lm.buttonx, lm.buttony);
}
