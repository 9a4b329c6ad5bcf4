// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/map_proving.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "assets/images.h"
#include "editor/editor_state.h"
#include "editor/map_tools.h"
#include "editor/proof_play.h"
#include "editor/test_play.h"
#include "game/rules_only_scope.h"
#include "level/level_model.h"
#include "level/level_placements.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "platform/platform.h"
#include "solve/map_proof.h"

namespace {

// Positions a proof may reach before it gives up: some hundreds of
// megabytes at most, and a few seconds of searching.
constexpr uint64_t EditorPositionLimit = 1000000;
// Positions searched between two editor frames.
constexpr uint64_t SlicePositions = 3000;

constexpr Rect MessageBox{20, 440, 680, 460};
constexpr uint32_t MessageColour = 0xFFFFFF;

// Set exactly while a search is under way: AskForProof creates it, and a result, a stop, a changed
// map or ResetProof drops it.
std::unique_ptr<MapProof> proof;
LevelModel proofMap; // the map as it was when the proof was asked for
// The enemy delay the proof was asked with. The search and the replay both use this value, so a
// way found is played under the delay it was found for.
int32_t proofDelay = 0;
// One byte of held keys per frame. SearchSlice fills it and PlayFoundWay empties it; empty means
// there is nothing to play.
std::vector<uint8_t> wayFound;
std::string message;
bool keyWasDown = false;

// The clamp keeps the index within 0 to 3 whatever the setting holds.
int32_t SliderDelay() { return sliderEnemyDelay[std::clamp(editor.speedSetting, 0, 3)]; }

// Is the map, and the slider, still the one the proof is about?
bool MapAsAsked() {
    // Only the delay, the terrain and the placements count as a change; other fields of the model
    // may differ without stopping the search.
    if (SliderDelay() != proofDelay || std::memcmp(lm.terrain, proofMap.terrain, sizeof lm.terrain) != 0) {
        return false;
    }
    const auto now = MapPlacements(lm);
    const auto asked = MapPlacements(proofMap);
    for (int32_t i = 0; i < MapPlacementCount; ++i) {
        if (*now[i].x != *asked[i].x || *now[i].y != *asked[i].y) {
            return false;
        }
    }
    return true;
}

void AskForProof() {
    if (!MapCheckPasses()) {
        message = "no proof: the map needs a gem, an exit and whole teleporter pairs";
        PlayResourceSound("timecrunch", SoundMode::Background);
        return;
    }
    proofMap = lm;
    proofDelay = SliderDelay();
    // No position is searched yet: the first slice runs on the next call of ProofCommands, which
    // finds proof set.
    proof = std::make_unique<MapProof>(proofDelay, EditorPositionLimit);
    message = "searching... (Escape stops)";
}

// The order of the tests matters: a search that hit its limit has proved nothing, so it must be
// told apart before "not winnable" is said. A result with 412 inputs reads "winnable in 412
// frames".
std::string Verdict(MapProof& found) {
    const SearchResult& result = found.Result();
    if (result.winnable) {
        return "winnable in " + std::to_string(result.inputs.size()) + " frames";
    }
    if (result.limitReached) {
        return "no way found within " + std::to_string(result.positions) + " positions";
    }
    const std::string unreached = found.Unreached();
    return unreached.empty() ? "not winnable" : "not winnable: the player cannot reach " + unreached;
}

void SearchSlice() {
    bool done = false;
    {
        // The editor's game, map and keys come back after the slice.
        const RulesOnlyScope rulesOnly;
        done = proof->Advance(SlicePositions);
        if (done) {
            // The verdict and the inputs are copied out here because proof.reset() below destroys
            // the result they come from.
            message = Verdict(*proof);
            wayFound = proof->Result().winnable ? proof->Result().inputs : std::vector<uint8_t>{};
        }
    }
    if (done) {
        proof.reset();
    } else {
        message = "searching... " + std::to_string(proof->Result().positions) + " positions (Escape stops)";
    }
}

} // namespace

void ProofCommands() {
    ReadKeyboard();
    const bool keyDown = KeyHeld(ScanP);
    const bool pressed = keyDown && !keyWasDown;
    // Updated on every call, also during a search, so a P held down until the search ends does not
    // start another.
    keyWasDown = keyDown;
    if (proof) {
        if (EscapeHeld()) {
            proof.reset();
            message = "search stopped";
        } else if (!MapAsAsked()) {
            proof.reset();
            message = "search stopped: the map changed";
        } else {
            SearchSlice();
        }
    } else if (pressed && !editor.testPlay) {
        AskForProof();
    }
}

void PlayFoundWay() {
    if (wayFound.empty()) {
        return;
    }
    // Taken out before anything else so that a way is tried once at most, even if the map has
    // changed. A moved-from vector has no guaranteed content, hence the explicit clear.
    const std::vector<uint8_t> way = std::move(wayFound);
    wayFound.clear();
    // The inputs hold only for the map and delay that were searched, so both are compared again
    // just before playing.
    if (!MapAsAsked()) {
        message = "the map changed: P proves it again";
    } else if (!PlaySolution(way, proofDelay)) {
        message = "the way found did not hold in test play";
    }
}

void DrawProofText() {
    DrawImage(710, 446, sliderImage, Rect{234, 1, 294, 21}, true);
    if (!message.empty()) {
        DrawScreenText(ScreenPage::BackBuffer, message.c_str(), MessageColour, MessageBox, plat::AlignVCentre);
    }
}

const std::string& ProofMessage() { return message; }

bool ProofSearching() { return proof != nullptr; }

void ResetProof() {
    proof.reset();
    wayFound.clear();
    message.clear();
    keyWasDown = false;
}
