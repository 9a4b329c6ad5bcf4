// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/state_machine.h"

#include <string>

#include "assets/images.h"
#include "assets/loading_screen.h"
#include "editor/editor.h"
#include "front/help_screens.h"
#include "front/level_select.h"
#include "front/main_menu.h"
#include "front/saved_game_screens.h"
#include "game/game_values.h"
#include "game/play_frame.h"
#include "app/watch.h"
#include "game/run_best.h"
#include "game/run_record.h"
#include "level/presentation.h"
#include "game/state_files.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/timing.h"
#include "platform/platform.h"
#include "view/status_panel.h"
#include "view/title_sequence.h"

namespace {

// Drives the game as a state machine: GameStep runs one step of `game.gamestate`, and the step
// sets the state that the next call will run. Menu choices lead to a new, chosen or loaded game,
// which goes through the level states 4, 5, 6 and 7 into play at 8. StateAfter turns the outcome
// of a frame of play into the next state. Some steps, such as the help screens and the editor,
// keep control until they are finished.
void StepLoading() {
    BlankScreen();
    LoadingScreen();
    TitleSequence();
    game.gamestate = StateMenuZoomIn;
    BlankScreen();
}

// Without progress.dat the program ends, saying which file is missing.
// B or P on level selection: the shown level's best run or its proven way
// through, when there is one, then the screen again.
void WatchShownLevel(LevelChoice choice) {
    LevelRun run;
    if (ReadTrueRun(choice == LevelChoice::WatchBest ? KeptRun::Best : KeptRun::Solution, game.level, run)) {
        WatchRun(run);
    }
}

// The next state is set to StateLevelStart first, and only the ways back to the menu replace it.
// WatchRun restores `game` when it ends, so this state and the shown level survive any number of
// watched runs.
void GoToLevel() {
    game.gamestate = StateLevelStart;
    LevelChoice choice = LevelSelectSetup();
    while (choice == LevelChoice::WatchBest || choice == LevelChoice::WatchSolution) {
        WatchShownLevel(choice);
        choice = LevelSelectResume();
    }
    if (choice == LevelChoice::NoProgressFile) {
        const std::string text = "Quarn cannot open the file of the highest level reached, " +
                                 ProgressFileLocation() + ".  Exiting Quarn";
        plat::ErrorBox(text.c_str(), "Error");
        // Stops GameStep from running further states while the frame loop goes on taking messages
        // until Quit.
        game.quitRequested = true;
        plat::DestroyMainWindow();
        return;
    }
    ShrinkToCentre(snapshotImage);
    if (choice == LevelChoice::BackToMenu) {
        game.gamestate = StateMenuZoomIn;
        return;
    }
    // Lives, the extra-life score and `mushEaten` were already reset by StepMainMenu in this same
    // step, so only the score is left.
    game.score = 0;
}

// Runs one menu frame per step. With no choice made the state stays StateMainMenu, so the next
// step shows the menu again. The values of a new game are reset on each frame, before a choice is
// acted on; LoadGameScreen therefore runs after the resets.
void StepMainMenu() {
    game.mushEaten = false;
    game.nextLifeScore = ExtraLifeEvery;
    if (!menuMusic.IsPlaying()) {
        menuMusic.Play();
    }
    int32_t choice = MainMenuFrame();
    Delay(30);
    game.lives = StartingLives;
    if (choice == ChoiceNew) {
        MenuZoomOut();
        menuMusic.Stop();
        StartGameAtLevel(1);
    } else if (choice == ChoiceQuit) {
        MenuZoomOut();
        menuMusic.Stop();
        plat::PostQuitMessage(0);
        game.quitRequested = true;
    } else if (choice == ChoiceGoTo) {
        MenuZoomOut();
        menuMusic.Stop();
        GoToLevel();
    } else if (choice == ChoiceHelp) {
        MenuZoomOut();
        menuMusic.Stop();
        HelpScreens();
        game.gamestate = StateMenuZoomIn;
    } else if (choice == ChoiceEditor) {
        MenuZoomOut();
        EditorSetup();
        menuMusic.Stop();
        // The editor runs wholly inside this one step, and `editorDone` is first looked at after a
        // frame has run.
        do {
            EditorFrame();
        } while (!game.editorDone);
        game.gamestate = StateMenuZoomIn;
    } else if (choice == ChoiceLoad) {
        MenuZoomOut();
        menuMusic.Stop();
        game.gamestate = LoadGameScreen() ? StateLevelStart : StateMenuZoomIn;
    }
}

// Opens a game begun, chosen or loaded: the first picture is composed in the back buffer, copied
// to `snapshotImage` and grown from the centre. A level left by its exit goes straight to
// StateLevelNext and skips this.
void StepLevelStart() {
    ReadRecord();
    BlankScreen();
    BuildLevel(game.level);
    BeginFrame();
    // The status bar fills the columns from 450 up to 800, as 450 + 350 = 800.
    DrawImage(450, 0, sbarImage, Rect{0, 0, 350, 600}, false);
    DrawCounters();
    DrawInventory();
    DrawMessageLines();
    EndFrame();
    CopyScreen(snapshotImage, ScreenPage::BackBuffer);
    GrowFromCentre(snapshotImage);
    ClearBackBuffer();
    game.gamestate = StateLevelNext;
}

// Builds the level that play will use. StepLevelStart has built it once already for a new game,
// but after an exit this is the only build between the two levels.
void StepLevelBuild() {
    game.gamestate = StateLevelReady;
    game.enemyTick = 0;
    BuildLevel(game.level);
    if (lm.levelInvalid) {
        // Replaces the StateLevelReady set above, so an invalid level never reaches play.
        game.gamestate = StateMenuZoomIn;
    }
    DrawCounters();
    DrawInventory();
    if (lm.levelStarted) {
        fielddrawer();
    }
}

void StepLevelReady() {
    if (lm.levelStarted) {
        fielddrawer();
    }
    game.gamestate = StatePlaying;
}

// A level left by its exit leaves its run behind, kept when it is the
// level's best.
void StepPlaying() {
    const PlayOutcome outcome = PlayFrame();
    if (outcome == PlayOutcome::LevelLeft) {
        KeepIfBest(RecordedRun());
    }
    game.gamestate = StateAfter(outcome);
}

// Escape is handled before the switch, so the state it sets runs in this same step. Held in
// StateLevelBuild, for example, it makes the state StateMenuZoomIn and MenuZoomIn runs at once,
// without building the level.
void RunState() {
    // Escape never skips the loading state: every later screen draws from
    // the pictures it loads.
    if (EscapeHeld() && game.gamestate != StatePlaying && game.gamestate != StateLoading) {
        game.gamestate = StateMenuZoomIn;
        DrawMenuBackground();
    }
    // The state stays StatePlaying, so the game ends through PlayFrame in this step, with no lives
    // left, and not by a jump to the menu.
    if (EscapeHeld() && game.gamestate == StatePlaying) {
        game.lives = 0;
        lm.killFlag = true;
    }
    switch (game.gamestate) {
    case StateLoading: StepLoading(); break;
    case StateMenuZoomIn:
        MenuZoomIn();
        game.gamestate = StateMenuReady;
        break;
    case StateMenuReady: game.gamestate = StateMainMenu; break;
    case StateMainMenu: StepMainMenu(); break;
    case StateLevelStart: StepLevelStart(); break;
    case StateLevelNext: game.gamestate = StateLevelBuild; break;
    case StateLevelBuild: StepLevelBuild(); break;
    case StateLevelReady: StepLevelReady(); break;
    case StatePlaying: StepPlaying(); break;
    case StateSaveGame:
        SaveGameScreen();
        game.gamestate = StatePlaying;
        break;
    default: break;
    }
}

} // namespace

// A lost life stays in play, while leaving a level goes from 8 to 5, then through 6 and 7 back to
// 8. Game over and a stopped game leave the switch and return to the menu.
GameState StateAfter(PlayOutcome outcome) {
    switch (outcome) {
    case PlayOutcome::Playing:
    case PlayOutcome::LifeLost: return StatePlaying;
    case PlayOutcome::SaveAsked: return StateSaveGame;
    case PlayOutcome::LevelLeft: return StateLevelNext;
    case PlayOutcome::GameOver:
    case PlayOutcome::Stopped: break;
    }
    return StateMenuZoomIn;
}

// Only sets values: building and drawing wait for StepLevelStart. The menu's new game uses it with
// level 1, RunQuarn with its start level.
void StartGameAtLevel(uint8_t level) {
    game.gamestate = StateLevelStart;
    game.level = level;
    game.score = 0;
    game.lives = StartingLives;
    game.nextLifeScore = ExtraLifeEvery;
    game.mushEaten = false;
}

// Once `quitRequested` is set each call returns at once, so no state runs between the request and
// the Quit message.
void GameStep() {
    if (game.quitRequested) {
        return;
    }
    try {
        RunState();
    } catch (const plat::CloseAsked&) {
        // A screen or sequence was left for a close it could not take: the
        // program ends, the close still waiting in the frame loop's queue.
        game.quitRequested = true;
    }
}
