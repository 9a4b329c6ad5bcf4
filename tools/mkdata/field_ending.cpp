// SPDX-License-Identifier: GPL-2.0-or-later
// "end": the 28 frames of the ending, 99 x 100 each on a 101-pixel pitch.
// After the fall through the volcano the player comes to in a grotto deep
// below it (frames 0-6); a light sinks down the shaft and becomes the
// Keeper of the mazes, who stands before the player while the dialogue
// runs (7-20, frame 20 under the pages); the Keeper lifts the staff (21),
// a Disc appears between them (22) and the player is borne away in a
// column of light (23-27).
#include <algorithm>
#include <cmath>
#include <tuple>

#include "mkdata/field_actors.h"
#include "mkdata/field_cells.h"
#include "mkdata/field_items.h"
#include "mkdata/field_noise.h"
#include "mkdata/field_writers.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int32_t Frames = 28, Pitch = 101, FrameW = 99, FrameH = 100;
constexpr double PlayerX = 34, KeeperX = 72, Ground = 86;

void Grotto(Canvas& frame) {
    frame.VerticalGradient(0, 0, FrameW, FrameH, Rgb(16, 10, 32), Rgb(50, 26, 48));
    Sprite rock(FrameW, FrameH);
    Pen pen(rock);
    // The shaft of daylight the player fell down.
    Pen shaft = pen;
    shaft.opacity = 0.16;
    shaft.Polygon({{36, 0}, {60, 0}, {74, Ground}, {24, Ground}}, Linear(0, 0, Rgb(255, 240, 200), 0, Ground, Rgb(160, 120, 200)));
    const uint32_t wall = Rgb(34, 22, 44), wallLit = Rgb(70, 48, 80);
    pen.Polygon({{0, 0}, {22, 0}, {14, 22}, {20, 46}, {10, 70}, {14, 100}, {0, 100}}, Linear(0, 0, wall, 22, 0, wallLit));
    pen.Polygon({{99, 0}, {80, 0}, {88, 26}, {82, 50}, {92, 74}, {86, 100}, {99, 100}}, Linear(99, 0, wall, 80, 0, wallLit));
    for (auto [x, length] : std::initializer_list<std::pair<double, double>>{{26, 10}, {31, 6}, {66, 12}, {73, 7}})
        pen.Polygon({{x - 3, 0}, {x + 3, 0}, {x, length}}, Linear(x - 3, 0, wallLit, x + 3, 0, wall));
    // Crystals on the walls light the grotto.
    for (auto [x, y, turn] : std::initializer_list<std::tuple<double, double, double>>{{9, 52, -0.5}, {13, 58, 0.2}, {89, 38, 0.5}, {86, 44, -0.2}}) {
        Pen crystal = pen;
        crystal.angle = turn;
        crystal.pivotX = x, crystal.pivotY = y;
        crystal.Polygon({{x - 2, y + 4}, {x, y - 6}, {x + 2, y + 4}}, Linear(x - 2, y, Rgb(200, 250, 255), x + 2, y, Rgb(40, 150, 200)));
    }
    pen.Polygon({{0, Ground - 2}, {30, Ground - 4}, {70, Ground - 3}, {99, Ground - 1}, {99, 100}, {0, 100}},
                Linear(0, Ground - 4, Rgb(84, 60, 74), 0, 100, Rgb(30, 20, 30)));
    for (int32_t k = 0; k < 7; ++k) {
        double x = 6 + 88 * Hash01(41, k, 0), y = Ground + 2 + 10 * Hash01(41, k, 1);
        pen.Ellipse(x, y, 2.2, 1.1, 0, Linear(x, y - 1, Rgb(110, 84, 96), x, y + 1, Rgb(50, 34, 44)));
    }
    Flatten(frame, 0, 0, rock);
}

void Keeper(const Pen& pen, double staffUp) {
    const uint32_t robe = Rgb(96, 64, 160), robeDark = Rgb(40, 24, 84), gold = Rgb(240, 196, 90);
    double top = 3.5 - 2.5 * staffUp;
    pen.Stroke(4.5, top, 4.5, 19.5, 0.9, Linear(4, 0, Rgb(170, 120, 70), 5, 0, Rgb(100, 66, 34)));
    pen.Polygon({{6, 7.5}, {14, 7.5}, {16.6, 19.6}, {3.4, 19.6}}, Linear(6, 7, robe, 16, 19, robeDark));
    pen.Box(3.4, 18.6, 13.2, 1.0, 0.3, Solid(gold));
    pen.Stroke(10, 8, 10, 18.4, 0.5, Solid(gold));
    pen.Stroke(7, 9, 4.9, top + 6 - 1.5 * staffUp, 1.6, Solid(Shade(robe, 0.85)));
    pen.Disc(4.9, top + 6 - 1.5 * staffUp, 0.8, Solid(Rgb(230, 200, 170)));
    pen.Disc(10, 5.4, 3.6, Linear(7, 2, robe, 13, 9, robeDark));
    pen.Ellipse(10, 6.1, 2.4, 2.7, 0, Solid(Rgb(20, 12, 30)));
    pen.Disc(9.1, 5.8, 0.45, Solid(Rgb(200, 240, 255)));
    pen.Disc(10.9, 5.8, 0.45, Solid(Rgb(200, 240, 255)));
    pen.Polygon({{8.2, 7.0}, {11.8, 7.0}, {10.6, 11.8}, {10, 12.6}, {9.4, 11.8}}, Linear(10, 7, Rgb(250, 250, 255), 10, 12, Rgb(190, 194, 210)));
    Pen glow = pen;
    glow.opacity = 0.35 + 0.4 * staffUp;
    glow.Disc(4.5, top, 2.6 + 1.6 * staffUp, Radial(4.5, top, 3 + 1.6 * staffUp, Rgb(220, 250, 255), Rgb(80, 160, 255)));
    pen.Disc(4.5, top, 1.1, Radial(4.2, top - 0.3, 1.3, Rgb(255, 255, 255), Rgb(120, 210, 255)));
}

// Frame f of the ending.
Canvas EndFrame(int32_t f) {
    Canvas frame(FrameW, FrameH);
    Grotto(frame);
    Sprite cast(FrameW, FrameH);
    const double scale = 2.0;
    Pen player(cast, PlayerX - 10 * scale, Ground - 19 * scale, scale);
    player.pivotY = 19;
    const PlayerLook look = EverydayLook();

    if (f <= 6) {
        // Coming to: lying dazed, sitting up, standing and looking about.
        const double lean[7] = {-Pi / 2, -Pi / 2, -Pi / 2, -Pi / 3, -Pi / 6, 0, 0};
        Pen body = player;
        body.angle = lean[f];
        // Lying down, the body turns about the feet: move it up off the floor
        // and over to where the player landed.
        body.ox += 20 * lean[f] / (-Pi / 2);
        body.oy -= 10 * lean[f] / (-Pi / 2);
        Pose pose{f == 6 ? Facing::Right : Facing::Down, 0, 0, f < 5 ? Face::Dazed : Face::Calm};
        PaintPlayer(body, pose, look);
        if (f < 5) {
            auto [hx, hy] = body.ToPixel(10, 2);
            for (int32_t k = 0; k < 3; ++k) {
                double a = 2 * Pi * (k / 3.0 + f / 7.0);
                Twinkle(Pen(cast), hx + 7 * std::cos(a), hy - 6 + 2.5 * std::sin(a), 2.5, Rgb(255, 236, 90));
            }
        }
        Pen dust(cast);
        dust.opacity = 0.5 * (1 - f / 7.0);
        for (int32_t k = 0; k < 4; ++k)
            dust.Disc(PlayerX - 18 + 12 * k, Ground - 3 - 2 * (k % 2) - f, 5 + f * 0.8, Solid(Rgb(150, 130, 140)));
    } else {
        Pose pose{Facing::Right, 0, 0, f >= 19 && f <= 22 ? Face::Smile : Face::Calm};
        if (f <= 22) PaintPlayer(player, pose, look);
        if (f >= 23) {
            // Borne away: the column of light brightens, the player shrinks into it.
            double t = (f - 22) / 5.0;
            Pen column(cast);
            column.opacity = std::min(0.85, 0.25 + 0.6 * t);
            column.Box(PlayerX - 9, 0, 18, Ground, 6, Linear(0, 0, Rgb(255, 255, 255), 0, Ground, Rgb(160, 240, 255)));
            double size = scale * (1 - t);
            if (size > 0.1) {
                Pen lifted(cast, PlayerX - 10 * size, Ground - 19 * size - 40 * t * t, size);
                PaintPlayer(lifted, pose, look);
            }
            Twinkle(Pen(cast), PlayerX, Ground - 25 - 40 * t, 5, Rgb(255, 255, 230));
        }
    }

    if (f >= 7 && f <= 13) {
        // A light sinks down the shaft towards the floor beside the player.
        double t = (f - 7) / 6.0, y = 8 + 42 * t, x = 48 + (KeeperX - 48) * t;
        Pen glow(cast);
        glow.opacity = 0.5;
        glow.Disc(x, y, 8 + 4 * t, Radial(x, y, 8 + 4 * t, Rgb(220, 250, 255), Rgb(90, 120, 255)));
        Pen(cast).Disc(x, y, 2.5 + 2 * t, Radial(x - 1, y - 1, 3 + 2 * t, Rgb(255, 255, 255), Rgb(140, 220, 255)));
    }
    if (f >= 14) {
        const double keeperScale = 2.8;
        Pen keeper(cast, KeeperX - 10 * keeperScale, Ground + 1 - 19.6 * keeperScale, keeperScale);
        keeper.opacity = f >= 19 ? 1 : (f - 13) / 6.0;
        double staff = f == 21 || f == 22 ? 1.0 : f >= 23 ? 0.6 : 0.0;
        Keeper(keeper, staff);
        if (f < 19) {
            Pen aura(cast);
            aura.opacity = 0.45 * (19 - f) / 5.0;
            aura.Ellipse(KeeperX, Ground - 26, 16, 30, 0, Radial(KeeperX, Ground - 26, 30, Rgb(220, 250, 255), Rgb(90, 120, 255)));
        }
    }
    if (f == 22) {
        // The Disc appears between them in a flash.
        const double cx = 53, cy = 62;
        Pen flash(cast);
        flash.opacity = 0.6;
        for (int32_t k = 0; k < 8; ++k) {
            double a = k * Pi / 4;
            flash.Polygon({{cx + 3 * std::cos(a - 0.3), cy + 3 * std::sin(a - 0.3)}, {cx + 20 * std::cos(a), cy + 20 * std::sin(a)},
                           {cx + 3 * std::cos(a + 0.3), cy + 3 * std::sin(a + 0.3)}},
                          Solid(Rgb(255, 250, 210)));
        }
        PaintDisc(Pen(cast, cx - 10 * 0.8, cy - 10 * 0.8, 0.8));
    }
    Flatten(frame, 0, 0, cast);
    for (int32_t y = 0; y < FrameH; ++y)
        for (int32_t x = 0; x < FrameW; ++x)
            if (frame.Get(x, y) == 0) frame.Put(x, y, NearBlack);
    return frame;
}

} // namespace

bool WriteEnding(const std::filesystem::path& gameFolder) {
    Canvas strip(Pitch * Frames + 1, FrameH + 2);
    for (int32_t f = 0; f < Frames; ++f) strip.Paste(EndFrame(f), Pitch * f + 1, 1);
    return WritePicture(gameFolder, "Quarn", "end", strip);
}
