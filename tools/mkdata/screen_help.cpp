// SPDX-License-Identifier: GPL-2.0-or-later
// The thirteen help pages: the goal, the keys, the screen, every ground,
// item and hazard with its picture from the game's own tiles, the enemy,
// time and lives, saving and level selection, and the map editor.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/tile_layout.h"
#include "media/tile_grid.h"
#include "mkdata/config_file.h"
#include "mkdata/screen_help_page.h"
#include "mkdata/screen_kit.h"
#include "mkdata/screen_parts.h"

namespace {

using namespace screen;
using namespace help;
namespace fs = std::filesystem;
using namespace tile_layout;

// Seconds of play in `frames` frames of the shipped pacing.
std::string Seconds(int32_t frames) {
    const Config c = ShippedConfig();
    // The factor 9.0 keeps the product in floating point until lround picks the nearest whole
    // second. With a frameStepMs of 10, for example, 100 frames come to 100 * 9 * 10 / 1000 = 9
    // seconds. Short spans can round to 0, which Every has to expect.
    return std::to_string(static_cast<int32_t>(std::lround(frames * 9.0 * c.frameStepMs / 1000.0)));
}

// "about once a second", "every 3 seconds" ...
std::string Every(int32_t frames) {
    // Seconds gives whole numbers, so 0 and 1 share one wording; otherwise the page would read
    // "every 0 seconds" or "every 1 seconds". A result of 3 becomes "every 3 seconds or so".
    const std::string seconds = Seconds(frames);
    return seconds == "0" || seconds == "1" ? "about once a second" : "every " + seconds + " seconds or so";
}

// (x, y) is the centre of the badge. The dark disc has to come first: the gold one is a pixel
// smaller in radius and leaves it showing as a rim. The number starts 7 pixels above the centre,
// which suits its size of 10.
void Callout(Canvas& c, int32_t x, int32_t y, int32_t number) {
    c.FillCircle(x, y, 9, Outline);
    c.FillCircle(x, y, 8, Gold);
    c.Text(std::to_string(number), x, y - 7, 10, Rgb(50, 26, 4), true, TextAlign::Centre);
}

// ---- the pages -----------------------------------------------------------------

Canvas Welcome(const fs::path& gameFolder, const FieldArt& field) {
    // The layout of this and the following pages rests on a running y: Text, Entry and Heading
    // return where the next block may start, and the caller adds any extra gap. Dropping a return
    // value makes the next block overprint the last one.
    Page p(1, "Welcome to Quarn");
    int32_t y = p.Text("Quarn is a maze of 151 levels in seven lands, each with its own stones and its own music. "
                       "In every level you must take the gem, which opens the exit, and leave through the exit "
                       "before the time runs out, while the enemy hunts you through the passages.",
                       Left, BodyTop, Right - Left, 15);
    y += 8;
    // Remembered so that the right-hand column can start level with the left one after y has moved
    // on.
    const int32_t top = y;
    y = p.Entry(Big(field.OnFloor({0, 0})), "You", "Walk with the arrow keys; hold two of them to walk diagonally.",
                Left, y, 350);
    y = p.Entry(Big(field.StripFrame("gem", 0)), "The gem",
                "Every level has one. Take it, and the exit opens.", Left, y, 350);
    // y2 runs down the right column at x 410 while y runs down the left, each entry 350 wide, so
    // the two columns can grow independently.
    int32_t y2 = p.Entry(Big(field.OnFloor({0, 5})), "The open exit",
                         "Step onto it to finish the level. The time left on the clock is paid as a bonus.", 410, top,
                         350);
    y2 = p.Entry(Big(field.OnFloor({0, 1})), "The enemy",
                 "One in every level. It comes straight for you; if it catches you, you lose a life.", 410, y2, 350);
    // The text that spans the full width must clear the longer of the two columns.
    y = std::max(y, y2) + 4;
    y = p.Text("The menus answer the mouse: point at an icon and press the left button.", Left, y, Right - Left, 14,
               DimInk);
    // File names without their extension, in the order the icons stand from left to right.
    const char* icons[6] = {"_new", "_go", "_load", "_map", "_help", "_quit"};
    // The place depends on k alone, 120 pixels apart: the first icon is at Left + 20 and the sixth
    // at Left + 620. A picture that cannot be read leaves a gap and the others stay where they
    // are.
    for (int32_t k = 0; k < 6; ++k) {
        Canvas icon;
        if (ReadGamePicture(gameFolder / "Quarn" / (std::string(icons[k]) + ".bmp"), icon))
            p.canvas.Paste(icon, Left + 20 + 120 * k, y + 10, true);
    }
    // Finish comes after the drawing and before the canvas is handed out, as on the other pages.
    p.Finish();
    return p.canvas;
}

Canvas Keys() {
    Page p(2, "Keys");
    // One row of the table: the keycaps to draw and what they do. Two caps are joined by the word
    // "to", so "1" and "5" read as a range of keys.
    struct KeyLine {
        std::vector<std::string> caps;
        std::string text;
    };
    const std::vector<KeyLine> keys = {
        {{"Tab"}, "Pause the game."},
        {{"Enter"}, "Carry on after a pause. Turns the pages of this help."},
        {{"S"}, "Save the game in one of five slots."},
        {{"F2"}, "Give up this try: it costs a life and the level starts again."},
        {{"Esc"}, "In play: end the game at once. Saving: back to play. Elsewhere: back to the main menu."},
        {{"1", "5"}, "Choose a slot when saving or loading a game or a map."},
        {{"F5", "F6"}, "Music quieter and louder, on every screen; F7 and F8 the sound effects."},
        {{"F9"}, "Sound off and on again. F11 or Alt+Enter: full screen or a window."},
    };
    // The arrow keys, laid out as on the keyboard.
    Keycap(p.canvas, Left + 40, BodyTop + 4, 34, 30, "\xE2\x86\x91", 14);
    // The lower three caps are 34 wide and step by 36 pixels (4, 40, 76), which leaves 2 between
    // them. The cap above shares the offset 40 and so sits over the middle one.
    Keycap(p.canvas, Left + 4, BodyTop + 38, 34, 30, "\xE2\x86\x90", 14);
    Keycap(p.canvas, Left + 40, BodyTop + 38, 34, 30, "\xE2\x86\x93", 14);
    Keycap(p.canvas, Left + 76, BodyTop + 38, 34, 30, "\xE2\x86\x92", 14);
    p.Text("Walk through the maze, one square a turn. Two arrow keys at once walk diagonally; a wall on one side "
           "still lets you slide along the other.",
           Left + 140, BodyTop + 8, Right - Left - 140, 14);
    // The lower arrow caps end at BodyTop + 68, so the table starts 24 pixels below them.
    int32_t y = BodyTop + 92;
    for (const KeyLine& key : keys) {
        int32_t x = Left + 4;
        for (size_t k = 0; k < key.caps.size(); ++k) {
            // A cap grows with its label, with 18 pixels to spare around the text, but is never
            // narrower than the arrow caps.
            const int32_t w = std::max(34, p.canvas.TextWidth(key.caps[k], 12, true) + 18);
            Keycap(p.canvas, x, y, w, 30, key.caps[k], 12);
            x += w + 4;
            // Only a cap with another after it gets the joining word; the 24 pixels added to x
            // make room for it before the next cap.
            if (k + 1 < key.caps.size()) {
                p.canvas.Text("to", x + 2, y + 6, 13, DimInk);
                x += 24;
            }
        }
        // The returned y is left aside because rows have a fixed height of 46. A description must
        // therefore wrap to no more lines than fit in that height, or it runs into the next row.
        p.Text(key.text, Left + 140, y + 6, Right - Left - 140, 14);
        y += 46;
    }
    // The width of 106 matches the arrow block above, which reaches from Left + 4 to Left + 110.
    Keycap(p.canvas, Left + 4, y, 106, 30, "Mouse", 12);
    p.Text("Works the menus, the level selection and the map editor.", Left + 140, y + 6, Right - Left - 140, 14);
    p.Finish();
    return p.canvas;
}

Canvas TheScreen(const fs::path& gameFolder, const FieldArt& field) {
    Page p(3, "The screen");
    Canvas mock = ScreenMock(gameFolder, field);
    const int32_t mx = Left, my = BodyTop + 8;
    // Drawn before the mock picture and 2 pixels larger on each side, so that what remains visible
    // is a thin frame.
    p.canvas.FillRect(mx - 2, my - 2, mock.width + 4, mock.height + 4, Outline);
    p.canvas.Paste(mock, mx, my);
    // A place on the full-size game screen and its name in the list. The coordinates are halved
    // when drawn, since the mock is shown at half that scale.
    struct Spot {
        int32_t x, y;
        const char* name;
    };
    // The order here sets the numbers. The drawing loop runs to a written-out 7, so an added or
    // removed spot needs that bound changed too.
    const Spot spots[] = {
        {210, 210, "The maze"},
        {190, 470, "Lives, score and level"},
        {200, 530, "The items you carry"},
        {220, 570, "Time left and the record"},
        {590, 530, "Messages"},
        {700, 537, "Picture of the latest event"},
        {625, 200, "Keys and items to remember"},
    };
    int32_t y = my + 4;
    for (int32_t k = 0; k < 7; ++k) {
        const Spot& s = spots[k];
        // Integer halves put the badge on the mock: the spot at (700, 537) lands 350 right of and
        // 268 below its corner. The same number is then drawn in the list beside it, which is what
        // ties the name to the place.
        Callout(p.canvas, mx + s.x / 2, my + s.y / 2, k + 1);
        Callout(p.canvas, 468, y + 9, k + 1);
        OutlinedText(p.canvas, s.name, 484, y + 1, 14, Ink, Outline, true, TextAlign::Left, 1);
        y += 32;
    }
    // Placed from the height of the mock, not from the list's y, so a taller mock pushes the
    // paragraph down.
    p.Text("The clock counts down; when it runs out you lose a life. The items light up while you have them: "
           "the open exit, the key, the keycard, the scroll, the boots, the ankh and the ring. A message stays until "
           "four newer ones have pushed it out. The record is the best score ever reached.",
           Left, my + mock.height + 18, Right - Left, 14, DimInk);
    p.Finish();
    return p.canvas;
}

Canvas Ground(const FieldArt& field) {
    Page p(4, "Ground and walls");
    int32_t y = BodyTop;
    y = p.Entry(Big(field.Tile(floorTile)), "Floor", "Open ground for you and the enemy.", Left, y, 350);
    y = p.Entry(Big(field.Tile(wallTile)), "Wall", "Nothing passes a wall.", Left, y, 350);
    // Strip pictures need no floor added here, because StripFrame lays the frame over a floor tile
    // itself. Tile gives the sheet's cell as it is.
    y = p.Entry(Big(field.StripFrame("lava", 0)), "Lava",
                "You cannot step onto lava, unless you wear the boots. The enemy walks over it unharmed.", Left, y, 350);
    y = p.Entry(Big(field.Tile(ornamentTile)), "Ornament", "Decoration you walk over.", Left, y, 350);
    // The right column starts again from BodyTop, with its own running y.
    int32_t y2 = BodyTop;
    y2 = p.Entry(Big(field.Tile(crumblingFloorTile)), "Crumbling floor",
                 "Gives way the moment you stand on it: it turns to lava, so you can leave it but not come back.", 410,
                 y2, 350);
    y2 = p.Entry(Big(field.Tile(wallTrapTile)), "Wall trap",
                 "Rises into a wall the moment you stand on it. Step off, and the way is closed for good.", 410, y2,
                 350);
    y2 = p.Entry(Big(field.Tile(barrierTile)), "Barrier",
                 "You walk straight through it; the enemy cannot. Your best shelter.", 410, y2, 350);
    y2 = p.Entry(Big(field.Tile(barrier2Tile)), "Fence", "Another barrier: open to you, closed to the enemy.", 410,
                 y2, 350);
    // Continues below whichever column ended lower, so entries can be added to either side without
    // moving this note by hand.
    y = std::max(y, y2) + 6;
    p.Text("Whatever happens in a level, a lost life puts every square back as it was when the level began.", Left,
           y, Right - Left, 14, DimInk);
    p.Finish();
    return p.canvas;
}

Canvas Locks(const FieldArt& field) {
    // Read for keyScore in the closing note, so the figure on the page follows the shipped
    // settings.
    const Config c = ShippedConfig();
    Page p(5, "Keys and locks");
    int32_t y = BodyTop;
    y = p.Entry(Big(field.StripFrame("key", 0)), "Key", "Take it to open the door.", Left, y, 350);
    y = p.Entry(Big(field.StripFrame("door", 0)), "Door",
                "Walk into it carrying the key: it opens and the key is used up.", Left, y, 350);
    y = p.Entry(Big(field.StripFrame("code", 0)), "Scroll",
                "Opens one vault. You carry one scroll at a time; another one waits where it lies.", Left, y, 350);
    // The button and the gate go through OnFloor, which puts their sheet cells on a floor tile, as
    // StripFrame does for the strip pictures around them.
    y = p.Entry(Big(field.OnFloor(buttonTile)), "Button",
                "Each time you step onto it, the gate opens if it was closed and closes if it was open.", Left, y,
                350);
    int32_t y2 = BodyTop;
    y2 = p.Entry(Big(field.StripFrame("key2", 0)), "Keycard", "Take it to open the steel door.", 410, y2, 350);
    y2 = p.Entry(Big(field.StripFrame("door2", 0)), "Steel door",
                 "Walk into it carrying the keycard. Doors stop the enemy too.", 410, y2, 350);
    y2 = p.Entry(Big(field.StripFrame("vault", 0)), "Vault",
                 "A locked block. Walk into it with a scroll and it opens for good.", 410, y2, 350);
    y2 = p.Entry(Big(field.OnFloor(gateTile)), "Gate", "While closed it stops you and the enemy alike.", 410, y2, 350);
    y = std::max(y, y2) + 6;
    // One setting, keyScore, stands for all the actions named in this sentence; if they were ever
    // scored apart, the sentence would have to be split.
    p.Text("Every key, keycard and scroll you take, and every door and vault you open, is worth " +
               std::to_string(c.keyScore) + " points.",
           Left, y, Right - Left, 14, DimInk);
    p.Finish();
    return p.canvas;
}

Canvas Treasure(const FieldArt& field) {
    // The coin, gem, key and item scores and the time bonus below come from these settings. Both
    // the entries and the table use them, so the two agree after a change.
    const Config c = ShippedConfig();
    Page p(6, "Treasure and score");
    int32_t y = BodyTop;
    y = p.Entry(Big(field.Tile(copperCoinTile)), "Copper coin", std::to_string(c.copperScore) + " points.", Left, y,
                350);
    y = p.Entry(Big(field.Tile(silverCoinTile)), "Silver coin", std::to_string(c.silverScore) + " points.", Left, y,
                350);
    y = p.Entry(Big(field.Tile(goldCoinTile)), "Gold coin", std::to_string(c.goldScore) + " points.", Left, y, 350);
    int32_t y2 = BodyTop;
    y2 = p.Entry(Big(field.StripFrame("gem", 0)), "Gem", std::to_string(c.gemScore) + " points, and the exit opens.",
                 410, y2, 350);
    y2 = p.Entry(Big(field.OnFloor(mushTile)), "Mushroom",
                 "An extra life. Once eaten it does not grow again in that level, even after a lost life.", 410, y2,
                 350);
    y = std::max(y, y2) + 4;
    y = p.Heading("What scores", Left, y);
    // Label and value pairs in display order. Where one row covers several items, the values are
    // joined in the same order as the names in the label, so the two must be reordered together.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"Gem", std::to_string(c.gemScore)},
        {"Gold, silver, copper coin", std::to_string(c.goldScore) + ", " + std::to_string(c.silverScore) + ", " +
                                          std::to_string(c.copperScore)},
        {"Key, keycard, scroll; a door or vault opened", std::to_string(c.keyScore) + " each"},
        {"Boots, ankh, ring", std::to_string(c.bootScore) + ", " + std::to_string(c.ankhScore) + ", " +
                                  std::to_string(c.ringScore)},
        {"Leaving a level", std::to_string(c.timeBonus) + " for every tick left on the clock"},
    };
    // These rows are drawn straight on the canvas at two fixed columns, without Page's wrapping,
    // and step by 24. A label has to end before x 470, where the points begin.
    for (const auto& [what, points] : table) {
        p.canvas.Text(what, Left + 10, y, 14, Ink);
        p.canvas.Text(points, 470, y, 14, GoldLight, true);
        y += 24;
    }
    y += 6;
    // The 10000 is part of the text and not taken from the settings; the Lives page states it as
    // well, so both need editing if the rule changes.
    p.Text("Every 10000 points bring an extra life. The highest score ever reached is kept as the record and shown "
           "under the maze.",
           Left, y, Right - Left, 14, DimInk);
    p.Finish();
    return p.canvas;
}

Canvas Magic(const FieldArt& field) {
    const Config c = ShippedConfig();
    Page p(7, "Magic items");
    int32_t y = BodyTop;
    y = p.Entry(Big(field.StripFrame("boot", 0)), "Boots",
                "Wear them and lava is ground like any other, for the rest of the level.", Left, y, Right - Left);
    // Wide enough for two doubled tiles with a gap: 40 + 8 + 40 = 88. The second picture therefore
    // starts at 48. The ring, zapper and teleporter pictures use the same measure.
    Canvas ankh(88, 40, 0);
    ankh.Paste(Big(field.StripFrame("ankh", 0)), 0, 0);
    // Built in layers at tile size: floor, then the player, then the glow on top. Big doubles the
    // finished tile, so all the layers keep the same scale.
    Canvas shielded = field.OnFloor({0, 0});
    shielded.Paste(field.Tile({3, 16}), 0, 0, true);
    ankh.Paste(Big(shielded), 48, 0);
    y = p.Entry(ankh, "Ankh",
                "For about " + Seconds(c.ankhFrames) +
                    " seconds neither the enemy nor a live zapper can hurt you. The glow around you flickers "
                    "when the protection is about to end.",
                Left, y, Right - Left);
    Canvas ring(88, 40, 0);
    ring.Paste(Big(field.StripFrame("ring", 0)), 0, 0);
    // The same layering with the enemy's tile below and the ring's effect above it.
    Canvas frozen = field.OnFloor({0, 1});
    frozen.Paste(field.Tile({3, 18}), 0, 0, true);
    ring.Paste(Big(frozen), 48, 0);
    y = p.Entry(ring, "Ring",
                "Freezes the enemy for about " + Seconds(c.ringFrames) +
                    " seconds. Arrows still carry it along, frozen or not.",
                Left, y, Right - Left);
    // Does step by step what OnFloor does for a cell: a floor tile first, the disc over it.
    Canvas disc = field.Tile(floorTile);
    disc.Paste(field.Tile({0, 13}), 0, 0, true);
    // The 5000 is written in the text itself, so a change to the disc's stakes has to be made here
    // by hand.
    y = p.Entry(Big(disc), "Disc",
                "A gamble. After a moment of suspense it gives 5000 points, takes 5000 points away, gives an extra "
                "life or costs a life, each as likely as the others.",
                Left, y, Right - Left);
    p.Text("Taking a second ankh or ring while the first still works starts its time again. Boots, ankh and ring "
           "each score points as well.",
           Left, y + 4, Right - Left, 14, DimInk);
    p.Finish();
    return p.canvas;
}

Canvas Movers(const FieldArt& field) {
    // Needed for zapperFrames, which Every turns into words for the zapper entry.
    const Config c = ShippedConfig();
    Page p(8, "Zappers, arrows and teleporters");
    int32_t y = BodyTop;
    Canvas zappers(88, 40, 0);
    zappers.Paste(Big(field.Tile(zapperOnTile)), 0, 0);
    zappers.Paste(Big(field.Tile(zapperOffTile)), 48, 0);
    y = p.Entry(zappers, "Zappers",
                "They switch on and off " + Every(c.zapperFrames) + ". Standing on one while it is on costs a life; off, it is harmless.",
                Left, y, Right - Left);
    // Four doubled tiles at steps of 48: the last starts at 144 and ends at 184, so no gap is left
    // hanging at the right edge.
    Canvas arrows(184, 40, 0);
    // Up, down, left, right: this is the order in which the arrows appear across the picture.
    const TilePair arrowTiles[4] = {arrowUpTile, arrowDownTile, arrowLeftTile, arrowRightTile};
    for (int32_t k = 0; k < 4; ++k) arrows.Paste(Big(field.Tile(arrowTiles[k])), 48 * k, 0);
    y = p.Entry(arrows, "Arrows",
                "Each turn they push whoever stands on them one square their way, you and the enemy alike, "
                "through anything. A line of arrows carries you along.",
                Left, y, Right - Left);
    Canvas pair(88, 40, 0);
    // Frames 0 and 3 of the same strip are shown, so the two ends of the pair appear at different
    // points of the animation.
    pair.Paste(Big(field.StripFrame("tele", 0)), 0, 0);
    pair.Paste(Big(field.StripFrame("tele", 3)), 48, 0);
    y = p.Entry(pair, "Teleporters",
                "Always a pair: step onto one and you come out of the other. Step off and on again to go back.",
                Left, y, Right - Left);
    Canvas oneWay(88, 40, 0);
    // The left picture is the start and the right one the end, matching "the first" and "the
    // second" in the text; swapping them would turn the explanation round.
    oneWay.Paste(Big(field.StripFrame("mon", 0)), 0, 0);
    oneWay.Paste(Big(field.StripFrame("xmon", 0)), 48, 0);
    y = p.Entry(oneWay, "One-way teleporter",
                "The first sends you to the second at once; the second takes you nowhere.", Left, y, Right - Left);
    p.Text("The enemy is not sent anywhere by teleporters, and zappers do not hurt it.", Left, y + 4, Right - Left,
           14, DimInk);
    p.Finish();
    return p.canvas;
}

Canvas Enemy(const FieldArt& field) {
    Page p(9, "The enemy");
    Canvas faces(184, 40, 0);
    // The first four columns of the sheet's row 1, each on its own floor tile, spaced like the
    // arrows on the page before.
    for (int32_t k = 0; k < 4; ++k) faces.Paste(Big(field.OnFloor({k, 1})), 48 * k, 0);
    // Centred on x 400: the well is 196 wide and starts 98 to the left, the faces are 184 wide and
    // start 92 to the left. That leaves 6 pixels around them on each side, as the height of 52
    // does above and below. The well is drawn first so that the faces lie on it.
    Well(p.canvas, 400 - 98, BodyTop, 196, 52);
    p.canvas.Paste(faces, 400 - 92, BodyTop + 6, true);
    int32_t y = BodyTop + 64;
    const char* points[] = {
        "It goes straight for you: a step up or down towards your row, then a step towards your column, so it "
        "walks diagonally whenever it can.",
        "It never looks for a way round. With a wall between you it waits until you move where it can follow.",
        "It is slower than you; how much slower depends on the level.",
        "Walls, barriers, fences, doors, vaults and a closed gate stop it. It crosses lava and zappers and walks "
        "over coins without taking anything.",
        "Arrows push it, even while the ring holds it frozen.",
        "If it reaches your square you lose a life, unless the ankh protects you. Standing on the open exit keeps "
        "you safe.",
    };
    // The sparkle is placed from y before Text moves it on, so each bullet stands beside the first
    // line of its own paragraph however many lines that takes. The 8 added afterwards separates
    // the paragraphs.
    for (const char* text : points) {
        Sparkle(p.canvas, Left + 8, y + 9, 5, Gold);
        y = p.Text(text, Left + 24, y, Right - Left - 24, 14) + 8;
    }
    y = p.Heading("Ways to beat it", Left, y + 4);
    // The two hints sit side by side, each a 40 pixel picture with text starting 52 from its left
    // edge. Nothing is placed below them, so the y returned by Text is not needed.
    p.canvas.Paste(Big(field.Tile(barrierTile)), Left, y);
    p.Text("Lure it behind a barrier or a fence: you cross them, it cannot.", Left + 52, y + 10, 300, 13);
    Canvas ring = Big(field.StripFrame("ring", 0));
    p.canvas.Paste(ring, 410, y);
    p.Text("Save the ring for the tight corridors.", 462, y + 10, 290, 13);
    p.Finish();
    return p.canvas;
}

Canvas Lives(const FieldArt& field) {
    Page p(10, "Time and lives");
    int32_t y = BodyTop;
    y = p.Heading("The clock", Left, y);
    // No size is passed, so Page's own default applies on this page, unlike the smaller 14 used
    // for body text on many others.
    y = p.Text("Every level has a time limit, counted in turns on the clock under the maze. Below 50 a warning "
               "sounds; when it runs out you lose a life.",
               Left, y, Right - Left) + 10;
    y = p.Heading("Lives", Left, y);
    y = p.Text("A game starts with two spare lives. More come from the mushroom, from every 10000 points and with "
               "luck from a disc.",
               Left, y, Right - Left) + 10;
    y = p.Heading("A life is lost when", Left, y);
    const char* causes[] = {"the enemy catches you;", "you stand on a zapper that is on;", "the clock runs out;",
                            "you press F2 to give up the try;", "a disc brings bad luck."};
    // Closer together than the bullets on the enemy page, with 2 pixels between them instead of 8,
    // as these are short phrases.
    for (const char* cause : causes) {
        Sparkle(p.canvas, Left + 8, y + 9, 5, Gold);
        y = p.Text(cause, Left + 24, y, Right - Left - 24) + 2;
    }
    y += 8;
    y = p.Text("Then the level starts again from the beginning: every item is back in its place and you carry "
               "nothing. With no spare life left the game is over, and a new record is kept. Escape during play "
               "ends the game at once.",
               Left, y, Right - Left) + 6;
    // A closing row of four pictures at steps of 48, echoing the text: mushroom, live zapper,
    // enemy and the lost life. It is 184 wide and is centred by starting 92 left of x 400.
    Canvas hearts(184, 40, 0);
    hearts.Paste(Big(field.OnFloor(mushTile)), 0, 0);
    hearts.Paste(Big(field.Tile(zapperOnTile)), 48, 0);
    hearts.Paste(Big(field.OnFloor({0, 1})), 96, 0);
    // Composed by hand on a floor tile, then doubled like the other three.
    Canvas dead = field.Tile(floorTile);
    dead.Paste(field.Tile({1, 4}), 0, 0, true);
    hearts.Paste(Big(dead), 144, 0);
    p.canvas.Paste(hearts, 400 - 92, y + 4, true);
    p.Finish();
    return p.canvas;
}

Canvas Saving(const fs::path& gameFolder) {
    Page p(11, "Saving and choosing a level");
    // Takes a file name without its extension. The result of the read is not looked at, since a
    // failed read leaves c as the empty canvas it began as, and the page is still drawn.
    auto picture = [&](const std::string& name) {
        Canvas c;
        ReadGamePicture(gameFolder / "Quarn" / (name + ".bmp"), c);
        return c;
    };
    int32_t y = BodyTop;
    Keycap(p.canvas, Left + 28, y + 8, 44, 40, "S", 16);
    // The row is at least 66 pixels high to clear the keycap, and higher if the text needs it.
    // Text ending at y + 50 gives y + 66; text ending at y + 80 gives y + 80. The rows below do
    // the same with 110 for their icons.
    y = std::max(y + 66, p.Text("Press S during play to save. Choose a slot with the keys 1 to 5; a game already "
                                "in that slot is replaced, or Esc goes back to play with nothing saved. A saved game keeps the "
                                "level, the score and the lives.",
                                Left + 120, y + 4, Right - Left - 120));
    p.canvas.Paste(picture("_load"), Left, y, true);
    y = std::max(y + 110, p.Text("Load game, in the main menu, shows the slots that hold a game. Press the number of "
                                 "one: the game goes on at the beginning of its level, with the items of that level "
                                 "all back in place.",
                                 Left + 120, y + 8, Right - Left - 120));
    p.canvas.Paste(picture("_go"), Left, y, true);
    // Kept in a variable of its own because y is still the top of this row and is needed for the
    // comparison that follows.
    int32_t text = p.Text("Go to level lets you play any level you have reached. The level is shown as it starts; "
                          "change it with the arrow keys or the arrow buttons, start it with Enter or PLAY, or go "
                          "back with MENU. After a game over it opens on the level where that game ended. Under "
                          "the level stand the time, frames and score of your best run of it. B plays that run, "
                          "P a proven way through the level; any key stops either.",
                          Left + 120, y + 8, Right - Left - 120);
    y = std::max(y + 110, text) + 6;
    int32_t x = Left + 120;
    // After the two arrow buttons x has moved on by 80, so Select starts at Left + 200 and ToMenu
    // at Left + 274, forming one line of four.
    for (const char* name : {"Left", "Right"}) {
        p.canvas.Paste(picture(name), x, y + 2);
        x += 40;
    }
    p.canvas.Paste(picture("Select"), x, y);
    p.canvas.Paste(picture("ToMenu"), x + 74, y + 1);
    p.Finish();
    return p.canvas;
}

Canvas EditorTools(const FieldArt& field) {
    Page p(12, "Map editor: the tools");
    p.Text("Draw your own maze. Pick a tool on the palette at the top right; the pointer turns into it. Click on "
           "the map to use it, or hold the button and drag to paint. The outer wall stays as it is.",
           Left, BodyTop - 4, Right - Left, 13);
    // Drawn afresh from the field art and not read back from mapedit.bmp, so the icons here do not
    // depend on that file having been written.
    const Canvas sheet = ToolSheet(field);
    // Indexed by tool number: entry n must name the tool whose icon ToolSheet puts at place n.
    // Reordering the tools without reordering these names would put wrong labels beside the icons.
    const char* names[36] = {
        "Player start", "Enemy start",  "Gem",          "Exit",          "Floor",         "Wall",
        "Wall trap",    "Crumbling floor", "Barrier",   "Lava",          "Zapper, on",    "Zapper, off",
        "Arrow up",     "Arrow down",   "Arrow left",   "Arrow right",   "Key",           "Door",
        "Keycard",      "Steel door",  "Scroll",       "Vault",         "Gate",          "Button",
        "Boots",        "Ankh",         "Ring",         "Teleporters",   "One-way start", "One-way end",
        "Mushroom",     "Random coin",  "Eraser",       "Clear map",     "Test play",     "Leave",
    };
    const int32_t top = BodyTop + 36;
    for (int32_t tool = 0; tool < 36; ++tool) {
        // Splits the number into a place in four columns, which has to match the sheet's own
        // layout. Tool 33, "Clear map", gives column 1 and row 8, so it is drawn at Left + 184 and
        // top + 336.
        const int32_t col = tool % 4, row = tool / 4, x = Left + 184 * col, y = top + 42 * row;
        Well(p.canvas, x, y, 40, 40);
        // The added 1 skips the sheet's grid line, as in ToolSheet. The 20 x 20 icon doubles to 40
        // x 40 and fills the well exactly.
        p.canvas.Paste(Big(Crop(sheet, TilePitch * col + 1, TilePitch * row + 1, 20, 20)), x, y, true);
        p.canvas.Text(names[tool], x + 50, y + 11, 13, Ink, true);
    }
    // Nine rows of 42 pixels end at top + 378, and the note starts 4 below that.
    p.Text("Objects are one of a kind: placing one again moves it. The first teleporter goes where you click, "
           "later clicks move its partner. The eraser clears a square and what stands on it.",
           Left, top + 42 * 9 + 4, Right - Left, 13, DimInk);
    p.Finish();
    return p.canvas;
}

Canvas EditorButtons(const fs::path& gameFolder, const FieldArt& field) {
    Page p(13, "Map editor: saving and testing");
    Canvas strip;
    // Reads the strip that WriteEditorPictures puts in the MapEditor folder, so that function has
    // to run before this page is drawn for the buttons and slider to show the current pictures.
    ReadGamePicture(gameFolder / "MapEditor" / "slider.bmp", strip);
    const Canvas sheet = ToolSheet(field);
    int32_t y = BodyTop;
    // The crop positions on this page repeat the places where SliderStrip pastes its pieces: 193
    // for save, 214 for load. Moving a piece there means changing the number here.
    y = p.Entry(Big(Crop(strip, 193, 1, 19, 20)), "Save map",
                "Press 1 to 5 to keep the map as map.001 to map.005, or F12 to write it to map.txt as the lines of "
                "a level definition.",
                Left, y, Right - Left);
    y = p.Entry(Big(Crop(strip, 214, 1, 19, 20)), "Load map", "Press the number of a saved map to bring it back.", Left,
                y, Right - Left);
    Canvas slider(160, 40, 0);
    // A short slider put together at normal size: left end, the middle piece twice, right end, at
    // steps of 20. The knob goes on last, at 40, so that it lies over the second middle piece.
    // Doubling the 80 x 20 track fills the 160 x 40 picture.
    Canvas track(80, 20, 0);
    track.Paste(Crop(strip, 1, 1, 20, 20), 0, 0);
    track.Paste(Crop(strip, 22, 1, 20, 20), 20, 0);
    track.Paste(Crop(strip, 22, 1, 20, 20), 40, 0);
    track.Paste(Crop(strip, 64, 1, 19, 20), 60, 0);
    track.Paste(Crop(strip, 85, 1, 19, 20), 40, 0, true);
    slider.Paste(Big(track), 0, 0);
    y = p.Entry(slider, "Enemy speed",
                "The enemy's speed in test play, from the snail on the left to the hare on the right.", Left, y,
                Right - Left);
    // Sheet positions written as plain numbers: with a pitch of 21, column 2 and row 8 start at 21
    // * 2 + 1 = 43 and 21 * 8 + 1 = 169. The next two entries take columns 1 and 3 of the same
    // row, at 22 and 64. If these tools change places, the numbers must follow.
    y = p.Entry(Big(Crop(sheet, 43, 169, 20, 20)), "Test play",
                "Play your map at once. It needs a gem and an exit, both teleporters if you placed one, and the "
                "end of the one-way teleporter if you placed its start; otherwise a warning sounds. F2 ends a "
                "test early. Afterwards the map is back just as you drew it. Press P to have the map proven: "
                "the editor searches for a way through at the chosen enemy speed (Escape stops it), then says "
                "\"winnable in N frames\" and plays the way, or says what the player cannot reach.",
                Left, y, Right - Left);
    y = p.Entry(Big(Crop(sheet, 22, 169, 20, 20)), "Clear map", "Start again from an empty map.", Left, y,
                Right - Left);
    y = p.Entry(Big(Crop(sheet, 64, 169, 20, 20)), "Leave",
                "Back to the main menu. Save your map first: it is not kept for you.", Left, y, Right - Left);
    OutlinedText(p.canvas, "Good luck in the mazes!", 400, y + 4, 18, GoldLight, Outline, true, TextAlign::Centre, 2);
    p.Finish();
    return p.canvas;
}

} // namespace

// Gives true only if all the pages were written. The pages are drawn in memory before the first
// file is saved.
bool WriteHelpPictures(const fs::path& gameFolder, const FieldArt& field) {
    const fs::path help = gameFolder / "Help";
    // The position in this list decides the file name, while the number shown on a page is the one
    // passed to its Page constructor. The two must be kept in step when pages are added or moved.
    const Canvas pages[PageCount] = {
        Welcome(gameFolder, field), Keys(),         TheScreen(gameFolder, field), Ground(field),
        Locks(field),               Treasure(field), Magic(field),                Movers(field),
        Enemy(field),               Lives(field),   Saving(gameFolder),           EditorTools(field),
        EditorButtons(gameFolder, field),
    };
    bool ok = true;
    // WriteBmp stands to the left of && so that it still runs after an earlier failure; with the
    // operands swapped, one bad page would stop the rest from being written. Names count from 1,
    // so pages[0] becomes Help1.bmp.
    for (int32_t n = 0; n < PageCount; ++n) ok = WriteBmp(help / ("Help" + std::to_string(n + 1) + ".bmp"), pages[n]) && ok;
    return ok;
}
