// SPDX-License-Identifier: GPL-2.0-or-later
// The editor proves the drawn map: P asks the level search whether the map
// can be won under test play's rules with the slider's enemy delay. The
// search runs in slices, one per editor frame, so the window stays
// responsive and tells that it is searching; Escape stops it. A proven map
// says "winnable in N frames" and its way through is played as a test play;
// otherwise the editor says what the player cannot reach. The map is the
// same afterwards.
#pragma once

#include <string>

// The key, the search's slice and the play of a way found; once per editor
// frame, before the frame is drawn.
void ProofCommands();
// After the frame is presented: plays a way just found.
void PlayFoundWay();
// The key's name on the panel and the proof's last word under the map.
void DrawProofText();
// What the proof says now: searching, its result, or nothing.
const std::string& ProofMessage();
bool ProofSearching();
// Forgets any proof, as a new run of the editor starts.
void ResetProof();
