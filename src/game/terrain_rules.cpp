// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/terrain_rules.h"

#include "assets/config.h"
#include "game/disc.h"
#include "game/game_values.h"
#include "game/objects.h"
#include "game/positional_sound.h"
#include "game/status_messages.h"
#include "level/level_model.h"
#include "media/sound.h"

namespace {

void ClearCell() { SetTerrain(lm.x, lm.y, Floor); }

// The cell turns to floor before anything else, so the same coin no longer matches PlayerOn and
// pays its value once.
void TakeCoin(int32_t value, int32_t message) {
    ClearCell();
    PlayPannedByColumn(sounds[SndMoney]);
    AddScore(value);
    PushStatusMessage(message);
}

// Arrows push without a blocking test, but never off the grid.
void Push(int32_t dx, int32_t dy) {
    if (InGrid(lm.x + dx, lm.y + dy)) {
        lm.x += dx;
        lm.y += dy;
    }
}

// The protection's end is computed wide: any configured length is safe.
bool ProtectionOver(int32_t start, int32_t frames) { return lm.timeLeft <= int64_t{start} - frames; }

} // namespace

// The tests are separate ifs, not alternatives: each reads the cell and position as the earlier
// ones left them. A crumbling floor therefore turns to lava while the player still stands on it.
void TerrainRulesUpToAnkh() {
    if (PlayerOn(CrumblingFloor)) {
        SetTerrain(lm.x, lm.y, Lava);
        PlayPannedByColumn(sounds[SndBreak]);
    }
    if (PlayerOn(WallTrap)) {
        SetTerrain(lm.x, lm.y, Wall);
        PlayPannedByColumn(sounds[SndNewWall]);
    }
    if (PlayerOn(GoldCoin)) {
        TakeCoin(config.goldScore, MsgGotGold);
    }
    if (PlayerOn(SilverCoin)) {
        TakeCoin(config.silverScore, MsgGotSilver);
    }
    if (PlayerOn(CopperCoin)) {
        TakeCoin(config.copperScore, MsgGotCopper);
    }
    // PlayerAt compares multiples of 20, so an absent teleporter at 999 never matches. The sound
    // depends on TeleportTo returning true.
    if (PlayerAt(lm.monx, lm.mony) && TeleportTo(lm.xmonx, lm.xmony)) {
        PlayPositional(sounds[SndTeleport]);
    }
    // With a scroll already held, another one stays on the ground; a second boot, by contrast, is
    // taken and scored again.
    if (PlayerOn(Scroll) && !lm.haveScroll) {
        lm.haveScroll = true;
        ClearCell();
        AddScore(config.keyScore);
        PlayPositional(sounds[SndKey]);
        PushStatusMessage(MsgGotScroll);
    }
    if (PlayerOn(Boot)) {
        ClearCell();
        lm.haveBoot = true;
        PlayPositional(sounds[SndKey]);
        AddScore(config.bootScore);
        PushStatusMessage(MsgGotBoot);
    }
    if (PlayerOn(Ankh)) {
        lm.ankhActive = true;
        ClearCell();
        // The start is noted as time left, which ProtectionOver compares: begun at 500 with a
        // length of 100, the protection is over once timeLeft is 400 or less.
        lm.ankhStart = lm.timeLeft;
        PlayPositional(sounds[SndAnkh]);
        AddScore(config.ankhScore);
        PushStatusMessage(MsgGotAnkh);
    }
}

// Each push changes the cell that the next test reads, so the order up, down, left, right matters.
// An up arrow leading onto a left arrow pushes twice in one call; a left arrow leading onto an up
// arrow pushes once. Ring and Disc are looked for where the player ends up.
void TerrainRulesFromArrows() {
    if (PlayerOn(ArrowUp)) {
        Push(0, -1);
    }
    if (PlayerOn(ArrowDown)) {
        Push(0, 1);
    }
    if (PlayerOn(ArrowLeft)) {
        Push(-1, 0);
    }
    if (PlayerOn(ArrowRight)) {
        Push(1, 0);
    }
    if (PlayerOn(Ring)) {
        lm.ringActive = true;
        ClearCell();
        lm.ringStart = lm.timeLeft;
        AddScore(config.ringScore);
        PlayPositional(sounds[SndAnkh]);
        PushStatusMessage(MsgGotRing);
    }
    if (PlayerOn(Disc)) {
        TakeDisc();
    }
}

// Does not look at ankhActive itself, so call it only while the flag is set; otherwise the alert
// and message would repeat on every call after the end.
void AnkhExpiry() {
    if (ProtectionOver(lm.ankhStart, config.ankhFrames)) {
        lm.ankhActive = false;
        sounds[SndAlert].Play();
        PushStatusMessage(MsgAnkhWoreOff);
    }
}

// The same precondition holds for ringActive. Ring and Ankh keep separate starts and lengths, so
// they run out independently.
void RingExpiry() {
    if (ProtectionOver(lm.ringStart, config.ringFrames)) {
        lm.ringActive = false;
        sounds[SndAlert].Play();
        PushStatusMessage(MsgRingWoreOff);
    }
}
