// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/install_presentation.h"

#include "front/credits_screen.h"
#include "level/presentation.h"
#include "view/ending_sequence.h"
#include "view/field_renderer.h"
#include "view/game_over_sequence.h"
#include "view/glide.h"
#include "view/pause_screen.h"
#include "view/status_panel.h"
#include "view/transitions.h"

// Fills the shared `presentation` table with the drawing functions, tile sources and full-screen
// sequences of the view and front code, so that the rules of play reach them through the table.
// StartUp runs it before it takes `tilesource` from the same table.
void InstallPresentation() {
    presentation.drawPlayField = DrawPlayField;
    presentation.drawPlayFieldStill = DrawPlayFieldStill;
    presentation.drawPlayFieldShaking = DrawPlayFieldShaking;
    for (int band = 0; band < 7; ++band) {
        presentation.tileSources[band] = bandTileSources[band];
    }
    presentation.drawMessagePicture = DrawMessagePicture;
    presentation.enterLevelSequence = EnterLevelSequence;
    presentation.exitLevelSequence = ExitLevelSequence;
    presentation.pauseScreen = PauseScreen;
    presentation.gameOverSequence = GameOverSequence;
    presentation.endingSequence = EndingSequence;
    presentation.creditsScreen = CreditsScreen;
    presentation.noteMoves = NoteMoves;
    presentation.drawInBetweenPicture = DrawInBetweenPicture;
    // StepLevelBuild and StepLevelReady draw through `fielddrawer`, so it must be set before the
    // first level is built.
    fielddrawer = presentation.drawPlayField;
}
