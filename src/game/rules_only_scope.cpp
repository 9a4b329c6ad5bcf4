// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/rules_only_scope.h"

#include <algorithm>
#include <iterator>

#include "game/disc.h"
#include "game/game_values.h"
#include "level/level_model.h"
#include "level/presentation.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"

// The constructor copies the global state that running the rules may change, then turns off
// drawing, sound and the asynchronous keys; the destructor puts the copy back. The earlier
// settings are saved rather than taken to be on, so scopes can nest: an inner one hands back the
// outer one's quiet state. Nested scopes must therefore end in reverse order of their creation.
struct RulesOnlyScope::Saved {
    GameValues game;
    LevelModel level;
    Presentation presentation;
    FieldDrawer fielddrawer;
    TileSource tilesource;
    bool drawing;
    bool muted;
    bool asyncKeysAway;
    MusicSegment* levelMusic;
    DiscDice dice;
    uint8_t keys[256];
};

// Muted, the sounds' settings stay as they are too, so they need no copy.
RulesOnlyScope::RulesOnlyScope()
    : saved_(new Saved{game, lm, presentation, fielddrawer, tilesource, display.drawingEnabled, SoundsMuted(),
                       AsyncKeysKeptAway(), levelMusic, discDice, {}}) {
    // The globals were copied in the initializer list, before the calls below change them. The key
    // array cannot be copied there, so it follows here.
    std::copy(std::begin(keyState), std::end(keyState), saved_->keys);
    display.drawingEnabled = false;
    MuteSounds(true);
    KeepAsyncKeysAway(true);
    UseSilentPresentation();
}

RulesOnlyScope::~RulesOnlyScope() {
    game = saved_->game;
    lm = saved_->level;
    presentation = saved_->presentation;
    fielddrawer = saved_->fielddrawer;
    tilesource = saved_->tilesource;
    display.drawingEnabled = saved_->drawing;
    MuteSounds(saved_->muted);
    KeepAsyncKeysAway(saved_->asyncKeysAway);
    levelMusic = saved_->levelMusic;
    discDice = saved_->dice;
    std::copy(std::begin(saved_->keys), std::end(saved_->keys), keyState);
}
