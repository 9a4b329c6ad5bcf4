// SPDX-License-Identifier: GPL-2.0-or-later
// The status panel on fixture glyphs: counters with their caps and labels,
// the inventory icons, the message lines and the message picture.
#include <utility>

#include "game/status_messages.h"
#include "view/status_panel.h"
#include "view_fixture.h"

namespace {

using namespace view_fixture;

// Checks the status panel by setting the shared game and lm state or queuing message ids, calling
// a draw function and comparing single pixels of the back buffer with the fixture's colours. Text
// goes through ExpectRow as (col, row) pairs on a 20-pixel grid, while pictures and bare panel are
// read directly. The tests never clear the buffer between two draws, so a second draw must itself
// replace what the first one left.
class StatusPanel : public ViewTest {};

using Glyphs = std::vector<std::pair<int, int>>; // (col, row) per 20-pixel position; (-1, -1) is empty

// The glyphs of a row of the screen from x0 on, one per 20 pixels.
void ExpectRow(int x0, int y, const Glyphs& glyphs, const char* what) {
    // Cells past the end of the list go unchecked, so a list must end in (-1, -1) to prove that
    // nothing follows the text.
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const int x = x0 + 20 * static_cast<int>(i);
        // An empty cell has to be black, not PanelColour, so bare panel needs a check of its own.
        const uint32_t want = glyphs[i].first < 0 ? 0u : GlyphColour(glyphs[i].first, glyphs[i].second);
        EXPECT_EQ(CellCentre(display.BackBuffer(), x, y), want) << what << " at x " << x;
    }
}

TEST_F(StatusPanel, FivePushesKeepTheNewestFourOldestOnTop) {
    // The fifth push drops 55, so the row at y 500 shows 56 and the newest, 59, lands at y 560 and
    // supplies the picture.
    for (int32_t id : {55, 56, 57, 58, 59}) PushStatusMessage(id);
    DrawStatusPanel();
    ExpectRow(460, 500, {{0, 12}, {2, 12}, {1, 2}}, "GOT KEY");
    // GOT KEY fills the cells at 460, 480 and 500, so 520 is the first one after its cap.
    EXPECT_EQ(CellCentre(Back(), 520, 500), PanelColour);
    ExpectRow(460, 520, {{0, 12}, {2, 12}, {3, 12}, {4, 12}, {1, 2}}, "GOT KEYCARD");
    ExpectRow(460, 540, {{0, 12}, {0, 13}, {1, 13}, {1, 2}}, "GOT SCROLL");
    ExpectRow(460, 560, {{0, 12}, {2, 13}, {3, 13}, {1, 2}}, "GOT RING");
    EXPECT_EQ(At(Back(), 610, 485), MessagePictureColour(59));
    EXPECT_EQ(At(Back(), 788, 588), MessagePictureColour(59));
    EXPECT_EQ(At(Back(), 789, 589), PanelColour);
}

TEST_F(StatusPanel, AMessageWithoutALineStillShowsItsPicture) {
    // The newest id, 72, has no text, so its row at y 560 stays bare while the picture is still
    // its own.
    for (int32_t id : {68, 71, 62, 72}) PushStatusMessage(id);
    DrawStatusPanel();
    ExpectRow(460, 500, {{0, 12}, {0, 22}, {3, 22}, {4, 22}, {1, 2}}, "GOT 750 POINTS");
    ExpectRow(460, 520, {{0, 21}, {1, 21}, {2, 21}, {1, 2}}, "EXTRA LIFE!");
    ExpectRow(460, 540, {{0, 15}, {1, 15}, {2, 15}, {3, 15}, {1, 2}}, "EXITING LEVEL!");
    for (int x = 460; x < 560; x += 20) EXPECT_EQ(CellCentre(Back(), x, 560), PanelColour) << x;
    EXPECT_EQ(At(Back(), 700, 540), MessagePictureColour(72));
}

TEST_F(StatusPanel, AnEmptyQueueOrAStrangeIdShowsThePanelsOwnPictureBox) {
    DrawStatusPanel();
    EXPECT_EQ(At(Back(), 700, 540), PanelColour);
    PushStatusMessage(0);
    PushStatusMessage(75);
    DrawStatusPanel();
    EXPECT_EQ(At(Back(), 700, 540), PanelColour);
    for (int y = 500; y < 580; y += 20) EXPECT_EQ(CellCentre(Back(), 460, y), PanelColour) << y;
}

TEST_F(StatusPanel, AMessagePictureThatCannotBeDrawnLeavesThePanelAndTheGameGoesOn) {
    messagePictures[MessageIndex(MsgDeath)] = ImageSurface{};
    PushStatusMessage(72);
    DrawStatusPanel();
    EXPECT_EQ(At(Back(), 700, 540), PanelColour);
    // A Quit message in the queue would mean that the failed draw had ended the game.
    plat::Message message;
    while (plat::TakeMessage(message)) EXPECT_NE(message.type, plat::MessageType::Quit);
}

TEST_F(StatusPanel, CountersReadLabelDigitsAndEndCap) {
    game.lives = 2;
    game.score = -250;
    game.level = 7;
    lm.timeLeft = 1234567890;
    game.record = 0;
    // Digit d is the glyph at column d % 5, row d / 5: the 7 of the level is (2, 1), and the 5 in
    // the score is (0, 1).
    DrawCounters();
    ExpectRow(0, 450, {{2, 2}, {3, 2}, {2, 0}, {1, 2}}, "lives");
    // The minus sign keeps its position but draws nothing.
    ExpectRow(0, 470, {{0, 3}, {1, 3}, {-1, -1}, {2, 0}, {0, 1}, {0, 0}, {1, 2}}, "score");
    ExpectRow(0, 490, {{2, 3}, {3, 3}, {2, 1}, {1, 2}}, "level");
    ExpectRow(0, 550,
              {{0, 11}, {1, 11}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 0},
               {1, 2}},
              "time");
    ExpectRow(0, 570, {{2, 11}, {3, 11}, {4, 11}, {0, 0}, {1, 2}}, "record");
}

TEST_F(StatusPanel, ACounterThatShrinksShowsOneCleanNumber) {
    // The eruption redraws the panel over the last frame without clearing
    // the screen: 1200 then 200 must not leave the old digits behind.
    game.score = 1200;
    lm.timeLeft = 10;
    DrawCounters();
    game.score = 200;
    lm.timeLeft = 9;
    DrawCounters();
    // 1200 put its cap at x 120, but 200 ends at x 100, so the empty cell at 120 proves the old
    // cap is gone.
    ExpectRow(0, 470, {{0, 3}, {1, 3}, {2, 0}, {0, 0}, {0, 0}, {1, 2}, {-1, -1}, {-1, -1}}, "score");
    ExpectRow(0, 550, {{0, 11}, {1, 11}, {4, 1}, {1, 2}, {-1, -1}}, "time");
}

TEST_F(StatusPanel, DrawNumberLeavesALeftCapWhereNoLabelCovers) {
    // The lowest 32-bit value has no positive counterpart in 32 bits, so a plain negation could
    // not yield its digits. It is written as a subtraction because 2147483648 does not fit an int.
    DrawNumber(200, 300, -2147483647 - 1);
    ExpectRow(200, 300,
              {{0, 2}, {-1, -1}, {2, 0}, {1, 0}, {4, 0}, {2, 1}, {4, 0}, {3, 1}, {3, 0}, {1, 1}, {4, 0}, {3, 1},
               {1, 2}},
              "lowest value");
}

TEST_F(StatusPanel, InventoryIconsFollowTheFlagsAndTheLastLevelKeepsItsExitShut) {
    struct Case {
        uint8_t level;
        bool set;
        TilePair icons[7];
    } cases[] = {
        {5, false, {{0, 9}, {1, 9}, {2, 9}, {3, 10}, {3, 11}, {2, 12}, {3, 15}}},
        {5, true, {{2, 3}, {0, 3}, {3, 4}, {0, 11}, {2, 11}, {1, 12}, {2, 15}}},
        {151, true, {{0, 9}, {0, 3}, {3, 4}, {0, 11}, {2, 11}, {1, 12}, {2, 15}}},
    };
    for (const Case& k : cases) {
        game.level = k.level;
        lm.exitOpen = lm.haveKey = lm.haveKey2 = lm.haveScroll = lm.haveBoot = lm.ankhActive = lm.ringActive = k.set;
        // The icons are expected in the colours of sheet 2, which shows that they are taken from
        // the current tilesource.
        tilesource = presentation.tileSources[2];
        DrawInventory();
        ExpectRow(0, 520, {{0, 9}, {1, 9}}, "inventory label");
        // The label covers x 0 and 20, so the seven icons run from x 40 to 160. At level 151 only
        // the first keeps its unset picture.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(CellCentre(Back(), 40 + 20 * i, 520), SheetColour(2, k.icons[i].col, k.icons[i].row))
                << "level " << int(k.level) << " icon " << i << " set " << k.set;
    }
}

} // namespace
