// SPDX-License-Identifier: GPL-2.0-or-later
// The twenty message pictures of the status panel, 179 x 104 each: what
// just happened, large on the left, and a few words about it on the right.
#include <cmath>
#include <functional>

#include "mkdata/field_actors.h"
#include "mkdata/field_cells.h"
#include "mkdata/field_items.h"
#include "mkdata/field_noise.h"
#include "mkdata/field_print.h"
#include "mkdata/field_writers.h"

namespace {

// Each picture is composed from one row of a table: a mood for its colours, a scene that paints
// the left side, and a title with up to two lines. WriteMessagePictures takes the rows in turn and
// lays backdrop, scene, words and border over one another on a fresh canvas before writing it out.
// The scenes paint through a Pen into a Sprite with alpha and then lay that over the canvas, so
// the backdrop shows around the figure.
constexpr double Pi = 3.14159265358979323846;
constexpr int32_t Width = 179, Height = 104;
constexpr double ThingScale = 3.6; // a 20-unit cell becomes 72 pixels

// The backdrop's gradient runs from top to bottom, and glow lights the disc behind the thing. The
// rim colours the specks and the border and, mixed with white, the foot of the title.
struct Mood {
    uint32_t top, bottom, glow, rim;
};
const Mood Good{Rgb(28, 44, 84), Rgb(10, 14, 34), Rgb(90, 130, 210), Rgb(120, 170, 240)};
const Mood Treasure{Rgb(60, 44, 20), Rgb(20, 14, 8), Rgb(220, 170, 70), Rgb(240, 200, 110)};
const Mood Warning{Rgb(64, 56, 44), Rgb(24, 20, 16), Rgb(140, 120, 90), Rgb(190, 160, 110)};
const Mood Harm{Rgb(80, 16, 16), Rgb(24, 4, 6), Rgb(200, 50, 40), Rgb(230, 90, 70)};
const Mood Shock{Rgb(20, 40, 90), Rgb(6, 8, 30), Rgb(110, 190, 255), Rgb(150, 210, 255)};
const Mood Fire{Rgb(120, 34, 10), Rgb(30, 8, 4), Rgb(255, 140, 40), Rgb(255, 170, 80)};

using Scene = std::function<void(Canvas& picture)>;

// The name is the one the picture is written under. A null in lines means that there is no such
// line.
struct Message {
    const char* name;
    Mood mood;
    Scene scene;
    const char* title;
    const char* lines[2];
};

// Puts the middle of a cell, (10, 10), at pixel (48, 52). At 3.6 pixels a unit the origin is 48 -
// 36 = 12 across and 52 - 36 = 16 down, so the cell covers 12 to 84 and 16 to 88.
Pen ThingPen(Sprite& sprite) { return Pen(sprite, 48 - 10 * ThingScale, 52 - 10 * ThingScale, ThingScale); }

// A thing of the field drawn large; `spent` turns it grey and dull.
Scene Thing(std::function<void(const Pen&)> paint, bool spent = false) {
    return [paint, spent](Canvas& picture) {
        Sprite sprite(Width, Height);
        paint(ThingPen(sprite));
        // The greying works on the finished sprite, so any painter can be shown spent without
        // knowing of it. Mixing by alpha keeps soft edges, and the backdrop keeps its colour.
        if (spent)
            for (int32_t y = 0; y < Height; ++y)
                for (int32_t x = 0; x < Width; ++x) {
                    double alpha = sprite.Alpha(x, y);
                    if (alpha > 0) picture.Put(x, y, Mix(picture.Get(x, y), Shade(Grey(sprite.Colour(x, y)), 0.6), alpha));
                }
        else
            Flatten(picture, 0, 0, sprite);
    };
}

void Backdrop(Canvas& picture, const Mood& mood) {
    picture.VerticalGradient(0, 0, Width, Height, mood.top, mood.bottom);
    Sprite glow(Width, Height);
    Pen pen(glow);
    pen.opacity = 0.55;
    // The disc fades to the gradient's top colour at its edge and is laid on at 0.55, so it has no
    // hard rim.
    pen.Disc(48, 52, 46, Radial(48, 52, 46, mood.glow, mood.top));
    Flatten(picture, 0, 0, glow);
    // The specks come from a hash and not from a random generator, so they fall in the same places
    // on every run and in every picture. The last argument gives each speck separate values for x,
    // y and strength, the strength from 0.3 up to 0.8.
    for (int32_t k = 0; k < 24; ++k) {
        int32_t sx = static_cast<int32_t>(Hash01(17, k, 0) * Width), sy = static_cast<int32_t>(Hash01(17, k, 1) * Height);
        picture.Blend(sx, sy, mood.rim, 0.3 + 0.5 * Hash01(17, k, 2));
    }
}

// Three nested frames, each one pixel thick. They go on after the scene, so a figure that reaches
// the edge, such as the volcano's foot, ends beneath them.
void Border(Canvas& picture, const Mood& mood) {
    picture.FrameRect(0, 0, Width, Height, Shade(mood.rim, 0.4), 1);
    picture.FrameRect(1, 1, Width - 2, Height - 2, mood.rim, 1);
    picture.FrameRect(2, 2, Width - 4, Height - 4, Shade(mood.bottom, 0.6), 1);
}

void Words(Canvas& picture, const Message& message) {
    Print title;
    title.points = 13;
    title.bold = true;
    title.top = Rgb(255, 252, 236);
    title.bottom = Mix(message.mood.rim, Rgb(255, 255, 255), 0.3);
    title.shadow = Rgb(4, 4, 8);
    title.align = TextAlign::Centre;
    // The words are centred on 136 with 74 pixels of room, which is 99 to 173: clear of the
    // things, which end at 84, and of the volcano's foot at 98. A title that is too wide loses a
    // point at a time but stops at 9, even if it is still too wide.
    const int32_t centre = 136, room = 74;
    while (picture.TextWidth(message.title, title.points, true) > room && title.points > 9) --title.points;
    // A smaller title is moved down by half of what it lost, to stay level with the others: 13
    // points start at 22, 9 points at 24.
    PrintText(picture, message.title, centre, 22 + (13 - title.points) / 2, title);
    Print line;
    line.points = 10;
    line.top = line.bottom = Rgb(214, 220, 236);
    line.shadow = Rgb(4, 4, 8);
    line.align = TextAlign::Centre;
    int32_t y = 48;
    for (const char* text : message.lines) {
        // A missing line takes up no height, as y moves on only after printing.
        if (text == nullptr) continue;
        PrintText(picture, text, centre, y, line);
        y += 15;
    }
}

// The shackle is centred on 12.6 but the body on 9.5, so the right leg comes down beyond the
// body's edge at 15.5 and the lock looks open. The body is painted after the shackle to cover its
// other end.
void Padlock(const Pen& pen) {
    pen.Arc(12.6, 6.2, 4.6, 2.9, Pi, 2 * Pi, Linear(8, 2, Rgb(230, 234, 244), 17, 8, Rgb(110, 116, 130)));
    pen.Box(15.3, 6.0, 1.7, 2.8, 0.4, Solid(Rgb(140, 146, 160)));
    pen.Box(3.5, 8.5, 12, 9.5, 1.8, Linear(3, 8, Rgb(255, 230, 130), 15, 18, Rgb(170, 110, 20)));
    pen.Disc(9.5, 12.2, 1.3, Solid(Rgb(50, 30, 10)));
    pen.Box(9.0, 12.6, 1.0, 3.0, 0.3, Solid(Rgb(50, 30, 10)));
}

void RaisedGate(Canvas& picture) {
    Sprite sprite(Width, Height);
    Pen arch(sprite, 12, 16, ThingScale);
    arch.Box(0, 0, 20, 20, 1, Solid(Rgb(70, 66, 74)));
    arch.Box(2, 2, 16, 18, 1, Linear(0, 2, Rgb(255, 236, 170), 0, 20, Rgb(250, 190, 90)));
    // A copy of the arch's pen, so that only the gate is lifted. 13 units are 46.8 pixels, which
    // puts the top of its cell at 16 - 46.8 = -30.8, and just the lower part is left in the
    // picture.
    Pen gate = arch;
    gate.oy -= 13 * ThingScale;
    PaintGate(gate);
    // Painted after the gate, so that the gate seems to pass behind the beam.
    arch.Box(-1, -1.5, 22, 3, 0.5, Solid(Rgb(90, 86, 96)));
    Flatten(picture, 0, 0, sprite);
}

void LeavingLevel(Canvas& picture) {
    Sprite sprite(Width, Height);
    Pen pen = ThingPen(sprite);
    PaintExitPortal(pen, 0.3);
    // At 2.4 pixels a unit the player's cell covers 44 to 92 down, a little below the portal's end
    // at 88, so the player seems to stand in front of it.
    Pen player(sprite, 48 - 20, 52 - 24 + 16, 2.4);
    PaintPlayer(player, Pose{Facing::Up, 0, 0.7}, EverydayLook());
    Flatten(picture, 0, 0, sprite);
}

void Fallen(Canvas& picture, bool zapped) {
    Sprite sprite(Width, Height);
    Pen pen = ThingPen(sprite);
    if (zapped) {
        PaintPlayer(pen, Pose{Facing::Down, 0, 0.6, Face::Shout, true}, ZappedLook());
        // Six bolts, 60 degrees apart. The 0.1 taken off the end keeps rounding in the summed
        // angle from letting in a seventh on top of the first.
        for (double a = 0; a < 2 * Pi - 0.1; a += Pi / 3) {
            // Each bolt has two strokes, from radius 8 through 10.5 to 13; the middle point is
            // turned by 0.25 radians, which makes the kink.
            double x0 = 10 + 8 * std::cos(a), y0 = 10 + 8 * std::sin(a);
            double x1 = 10 + 10.5 * std::cos(a + 0.25), y1 = 10 + 10.5 * std::sin(a + 0.25);
            double x2 = 10 + 13 * std::cos(a), y2 = 10 + 13 * std::sin(a);
            pen.Stroke(x0, y0, x1, y1, 0.5, Solid(Rgb(255, 255, 180)));
            pen.Stroke(x1, y1, x2, y2, 0.5, Solid(Rgb(255, 255, 180)));
        }
    } else {
        // A copy, so that the quarter turn doesn't tip the ghost as well. The origin is in pixels,
        // so this moves the player down 10 pixels, not 10 units.
        Pen lying = pen;
        lying.angle = -Pi / 2;
        lying.oy += 10;
        PaintPlayer(lying, Pose{Facing::Down, 0, 0.15, Face::Dazed}, EverydayLook());
        // Only the ghost's body is thinned; its eyes are drawn with the untouched pen so that they
        // stay dark.
        Pen ghost = pen;
        ghost.opacity = 0.6;
        ghost.Ellipse(10, 4, 3, 3.6, 0, Solid(Rgb(230, 236, 255)));
        ghost.Polygon({{7, 4}, {13, 4}, {13.4, 9}, {11.6, 8}, {10, 9.4}, {8.4, 8}, {6.6, 9}}, Solid(Rgb(230, 236, 255)));
        pen.Disc(8.9, 3.6, 0.5, Solid(Rgb(40, 40, 60)));
        pen.Disc(11.1, 3.6, 0.5, Solid(Rgb(40, 40, 60)));
    }
    Flatten(picture, 0, 0, sprite);
}

void Eruption(Canvas& picture) {
    Sprite sprite(Width, Height);
    // This pen has no offset or scale, so the figures below are picture pixels. The order is from
    // back to front: glow, cone, lava, then what is thrown out.
    Pen pen(sprite);
    pen.Disc(50, 34, 30, Radial(50, 34, 30, Rgb(255, 170, 60), Rgb(120, 34, 10)));
    pen.opacity = 1;
    pen.Polygon({{4, 104}, {38, 38}, {62, 38}, {98, 104}}, Linear(30, 38, Rgb(70, 50, 44), 70, 104, Rgb(24, 16, 14)));
    pen.Polygon({{44, 40}, {50, 60}, {46, 80}, {52, 104}, {58, 104}, {54, 80}, {58, 60}, {56, 40}},
                Linear(0, 40, Rgb(255, 230, 120), 0, 104, Rgb(230, 70, 10)));
    pen.Polygon({{60, 44}, {72, 70}, {80, 104}, {86, 104}, {76, 68}, {62, 40}}, Linear(0, 40, Rgb(255, 200, 90), 0, 104, Rgb(200, 50, 10)));
    for (int32_t k = 0; k < 9; ++k) {
        // The nine sparks fan out around straight up, which is k = 4; the outermost lean 0.88
        // radians to either side. Their distance from the vent is 14 to 30 pixels.
        double a = -Pi / 2 + (k - 4) * 0.22, r = 14 + 16 * Hash01(29, k, 0);
        double bx = 50 + r * std::cos(a), by = 36 + r * std::sin(a);
        pen.Disc(bx, by, 2.2 + 2 * Hash01(29, k, 1), Radial(bx - 1, by - 1, 4, Rgb(255, 250, 190), Rgb(255, 110, 20)));
    }
    for (auto [rx, ry] : Points{{22, 14}, {80, 12}, {90, 30}, {14, 30}}) {
        pen.Polygon({{rx, ry - 2.6}, {rx + 2.8, ry}, {rx + 1, ry + 2.8}, {rx - 2.4, ry + 1.2}}, Solid(Rgb(50, 34, 30)));
        // The trail leans back towards the middle, so each rock looks flung outwards: from 22 it
        // runs to 26, from 80 to 76.
        pen.Stroke(rx, ry + 2, rx + (rx < 50 ? 4 : -4), ry + 7, 1.2, Solid(Rgb(255, 150, 40)));
    }
    Flatten(picture, 0, 0, sprite);
}

// The rows copy their moods while the table is set up, so the moods must stay defined above it.
// The scenes are only stored here and paint when they are called.
const Message messages[] = {
    {"HGem", Good, Thing([](const Pen& p) { PaintGem(p, 0, false); }), "The gem!", {"The exit is", "open now."}},
    {"HKey", Treasure, Thing([](const Pen& p) { PaintKey(p, 0); }), "A key", {"It opens the", "wooden door."}},
    {"HKey2", Good, Thing([](const Pen& p) { PaintKeycard(p, 0); }), "Keycard", {"It opens the", "steel door."}},
    {"HScroll", Treasure, Thing([](const Pen& p) { PaintScroll(p, 0.5); }), "A scroll", {"Its spell opens", "a vault."}},
    {"HBoot", Good, Thing([](const Pen& p) { PaintBoot(p, 0.25); }), "Boots", {"Lava can't", "stop you now."}},
    {"HAnkh", Treasure, Thing([](const Pen& p) { PaintAnkh(p, 0.5); }), "The ankh", {"Nothing can", "harm you... yet."}},
    {"HRing", Good, Thing([](const Pen& p) { PaintRing(p, 0.5); }), "The ring", {"The enemy is", "frozen stiff."}},
    {"HExtra", Good, Thing(PaintMushroom), "Extra life!", {"One more try", "in hand."}},
    {"HGateClosed", Warning, Thing(PaintGate), "Gate shut", {"The button", "closed it."}},
    {"HGateOpen", Good, RaisedGate, "Gate open", {"The way is", "clear."}},
    {"HGold", Treasure, Thing([](const Pen& p) { PaintCoin(p, Coin::Gold); }), "Gold coin", {"750 points", nullptr}},
    {"HSilver", Good, Thing([](const Pen& p) { PaintCoin(p, Coin::Silver); }), "Silver coin", {"500 points", nullptr}},
    {"HCopper", Treasure, Thing([](const Pen& p) { PaintCoin(p, Coin::Copper); }), "Copper coin", {"250 points", nullptr}},
    {"HNoAnkh", Warning, Thing([](const Pen& p) { PaintAnkh(p, 0); }, true), "Ankh spent", {"Take care: you", "can be hurt."}},
    {"HNoRing", Warning, Thing([](const Pen& p) { PaintRing(p, 0); }, true), "Ring spent", {"The enemy is", "on the move!"}},
    {"HLockOpen", Treasure, Thing(Padlock), "Unlocked", {"The way", "is open."}},
    {"HELevel", Good, LeavingLevel, "Level done!", {"On to the", "next maze."}},
    {"HDeath", Harm, [](Canvas& c) { Fallen(c, false); }, "Ouch!", {"A life", "is lost."}},
    {"HDeathZap", Shock, [](Canvas& c) { Fallen(c, true); }, "Zapped!", {"A life", "is lost."}},
    {"HVolcano", Fire, Eruption, "Eruption!", {"Run for", "the exit!"}},
};

} // namespace

bool WriteMessagePictures(const std::filesystem::path& gameFolder) {
    bool ok = true;
    for (const Message& message : messages) {
        Canvas picture(Width, Height);
        Backdrop(picture, message.mood);
        message.scene(picture);
        Words(picture, message);
        Border(picture, message.mood);
        Solidify(picture, 0, 0, Width, Height);
        // The write stands before the && so that it is still tried after an earlier one has
        // failed; the other way round, one failure would skip all the remaining pictures.
        ok = WritePicture(gameFolder, "StatusMessage", message.name, picture) && ok;
    }
    return ok;
}
