// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/field_actors.h"

#include <algorithm>
#include <cmath>

namespace {

// Paints the player and the enemy from simple shapes, in a figure space where x = 10 is the middle
// and y grows downward to the feet. Depth comes only from paint order: what is drawn later covers
// what came before, so moving a call changes what is in front. PaintPlayer chooses the front or
// side drawing, and both share the helpers for limbs and face. Figures facing left are the
// right-facing drawing made with a mirrored copy of the pen. Colours come from the look or the
// band passed in, apart from a few fixed ones.
constexpr double Pi = 3.14159265358979323846;

void Leg(const Pen& pen, double hipX, double footX, double footY, const PlayerLook& look, double toe) {
    // The trouser leg stops 0.8 above the foot so that the boot, painted next, covers its end.
    pen.Stroke(hipX, 13.2, footX, footY - 0.8, 2.5, Linear(hipX, 13, look.trousers, footX, footY, Shade(look.trousers, 0.7)));
    // `toe` pushes the boot forward of the leg; the front view passes 0.
    pen.Ellipse(footX + toe, footY, 1.75, 1.1, 0, Linear(footX, footY - 1, Shade(look.boots, 1.4), footX, footY + 1, look.boots));
}

void Arm(const Pen& pen, double shoulderX, double shoulderY, double handX, double handY, const PlayerLook& look) {
    pen.Stroke(shoulderX, shoulderY, handX, handY, 2.2, Solid(look.tunicDark));
    pen.Disc(handX, handY, 1.1, Solid(look.skin));
}

// Where a hand is: hanging by the side and swinging, or raised.
std::pair<double, double> Hand(double shoulderX, double side, double swing, double up) {
    // `up` blends from hanging at 0 to raised at 1, and the swing fades out with it. Without
    // swing, up = 0.5 puts the hand at height 8.1, midway between 13.6 and 2.6. `side` is -1 or 1
    // to spread the hand outward and 0 to keep it under the shoulder.
    double downX = shoulderX + side * 1.0, downY = 13.6 + swing;
    double upX = shoulderX + side * 2.2, upY = 2.6;
    return {downX + (upX - downX) * up, downY + (upY - downY) * up};
}

void Eyes(const Pen& pen, const Pose& pose, const PlayerLook& look, double x0, double x1, double y) {
    // The side view passes the same x twice, so its single eye is painted twice on one spot.
    for (double ex : {x0, x1}) {
        if (pose.face == Face::Dazed) {
            pen.Stroke(ex - 0.8, y - 0.8, ex + 0.8, y + 0.8, 0.55, Solid(look.eyes));
            pen.Stroke(ex - 0.8, y + 0.8, ex + 0.8, y - 0.8, 0.55, Solid(look.eyes));
        } else {
            pen.Ellipse(ex, y, 0.7, 0.95, 0, Solid(look.eyes));
            pen.Disc(ex + 0.25, y - 0.35, 0.28, Solid(Rgb(255, 255, 255)));
        }
    }
}

void Mouth(const Pen& pen, const Pose& pose, const PlayerLook& look, double cx, double y) {
    const uint32_t lip = Shade(look.skin, 0.55);
    switch (pose.face) {
    case Face::Calm: pen.Stroke(cx - 0.7, y, cx + 0.7, y, 0.45, Solid(lip)); break;
    // The smile uses angles between 0 and Pi about a centre above `y`, the dazed mouth angles
    // between Pi and 2 Pi about a centre below it, so the two bend opposite ways.
    case Face::Smile: pen.Arc(cx, y - 1.0, 1.5, 0.95, 0.35, Pi - 0.35, Solid(lip)); break;
    case Face::Shout: pen.Ellipse(cx, y + 0.2, 0.8, 1.0, 0, Solid(Rgb(110, 30, 30))); break;
    case Face::Dazed: pen.Arc(cx, y + 1.2, 1.3, 0.8, Pi + 0.4, 2 * Pi - 0.4, Solid(lip)); break;
    }
}

void Bones(const Pen& pen, double cx) {
    const Paint bone = Solid(Rgb(30, 60, 140));
    pen.Stroke(cx, 9, cx, 15, 0.7, bone);
    for (double ry : {10.0, 11.6, 13.2}) pen.Stroke(cx - 2.3, ry, cx + 2.3, ry, 0.55, bone);
    pen.Stroke(cx - 1.4, 15.6, cx - 1.6, 18, 0.6, bone);
    pen.Stroke(cx + 1.4, 15.6, cx + 1.6, 18, 0.6, bone);
}

void PlayerFront(const Pen& pen, const Pose& pose, const PlayerLook& look) {
    const bool back = pose.facing == Facing::Up;
    double lift = 2.2;
    // Only one foot leaves the ground at a time. At stride 1 this one rises from 18.2 to 16.0 and
    // the other stays down; at stride -1 they change places, and at 0 both stand.
    Leg(pen, 8.4, 8.1 - 0.3 * pose.stride, 18.2 - lift * std::max(0.0, pose.stride), look, 0);
    Leg(pen, 11.6, 11.9 - 0.3 * pose.stride, 18.2 - lift * std::max(0.0, -pose.stride), look, 0);
    // The hands swing against each other: with the arms down, stride 1 puts this one at 15.2 and
    // the other at 12.0.
    auto [lx, ly] = Hand(5.9, -1, 1.6 * pose.stride, pose.armsUp);
    auto [rx, ry] = Hand(14.1, 1, -1.6 * pose.stride, pose.armsUp);
    // Seen from behind, the arms go under the tunic and pack; from the front they are painted
    // after the tunic, over it.
    if (back) {
        Arm(pen, 6.2, 9.8, lx, ly, look);
        Arm(pen, 13.8, 9.8, rx, ry, look);
    }
    pen.Box(5.7, 8.4, 8.6, 6.6, 2.2, Linear(5.7, 8.4, look.tunic, 14.3, 15, look.tunicDark));
    pen.Box(5.7, 12.5, 8.6, 1.3, 0.4, Solid(look.pack));
    if (back) {
        pen.Box(6.8, 9.2, 6.4, 5.4, 1.5, Linear(6.8, 9.2, Shade(look.pack, 1.35), 13.2, 14.6, look.pack));
        pen.Box(6.8, 9.2, 6.4, 1.8, 0.9, Solid(Shade(look.pack, 0.75)));
    } else {
        pen.Box(9.2, 12.4, 1.6, 1.5, 0.3, Solid(Rgb(250, 210, 80)));
        // The bones lie on top of the tunic but under the arms. The back view shows none.
        if (pose.skeleton) Bones(pen, 10);
        Arm(pen, 6.2, 9.8, lx, ly, look);
        Arm(pen, 13.8, 9.8, rx, ry, look);
    }
    pen.Box(6.6, 7.9, 6.8, 1.9, 0.9, Solid(look.scarf));
    pen.Disc(10, 5.0, 4.1, Radial(9.0, 4.0, 5.2, Shade(look.skin, 1.08), Shade(look.skin, 0.86)));
    if (back) {
        // From behind, the hair is a little larger than the head, 4.25 against 4.1, and so hides
        // all the skin.
        pen.Disc(10, 4.7, 4.25, Radial(9.0, 3.6, 5.5, Shade(look.hair, 1.3), look.hair));
        // The hair reaches down over the scarf painted earlier, so the scarf is laid on again. The
        // return then leaves out fringe and face.
        pen.Box(6.6, 7.7, 6.8, 1.5, 0.7, Solid(look.scarf));
        return;
    }
    pen.Ellipse(10, 2.6, 4.3, 2.5, 0, Radial(9, 1.8, 4.5, Shade(look.hair, 1.3), look.hair));
    pen.Polygon({{5.8, 3.2}, {7.2, 5.4}, {8.6, 3.6}, {10.2, 5.0}, {11.6, 3.6}, {13.0, 5.3}, {14.2, 3.2}, {10, 2}},
                Solid(look.hair));
    Eyes(pen, pose, look, 8.4, 11.6, 5.8);
    Mouth(pen, pose, look, 10, 7.5);
}

void PlayerSide(const Pen& pen, const Pose& pose, const PlayerLook& look) {
    // Drawn facing right; a mirrored pen faces it left.
    double s = pose.stride;
    // The feet slide in opposite directions: stride 1 puts them at 7.0 and 12.8, stride -1 at 11.4
    // and 8.4. The foot that is ahead is the one lifted.
    Leg(pen, 9.2, 9.2 - 2.2 * s, 18.2 - 0.6 * std::max(0.0, -s), look, 0.6);
    Leg(pen, 10.6, 10.6 + 2.2 * s, 18.2 - 0.6 * std::max(0.0, s), look, 0.6);
    auto [bx, by] = Hand(9.4, 0, 0, pose.armsUp);
    // The far arm is painted before the body, which covers its shoulder. Its sideways swing runs
    // against that of the near arm and shrinks to nothing as the arms go up.
    Arm(pen, 9.0, 9.8, bx - 2.0 * s * (1 - pose.armsUp), by, look);
    pen.Box(4.9, 9.0, 3.0, 5.2, 1.2, Linear(4.9, 9, Shade(look.pack, 1.3), 7.9, 14.2, look.pack));
    pen.Box(7.2, 8.4, 5.8, 6.6, 2.0, Linear(7.2, 8.4, look.tunic, 13, 15, look.tunicDark));
    pen.Box(7.2, 12.5, 5.8, 1.3, 0.4, Solid(look.pack));
    if (pose.skeleton) Bones(pen, 10.1);
    pen.Box(7.4, 7.9, 5.4, 1.9, 0.9, Solid(look.scarf));
    pen.Polygon({{7.6, 8.6}, {5.6, 10.4}, {6.4, 11.2}, {8.4, 9.6}}, Solid(Shade(look.scarf, 0.85)));
    pen.Disc(10.3, 5.0, 4.0, Radial(11.5, 4.2, 5.0, Shade(look.skin, 1.08), Shade(look.skin, 0.86)));
    pen.Disc(14.1, 6.3, 0.8, Solid(Shade(look.skin, 0.95)));
    pen.Ellipse(9.2, 2.8, 3.9, 2.2, -0.15, Radial(9, 2, 4.5, Shade(look.hair, 1.3), look.hair));
    pen.Polygon({{6.2, 3.0}, {6.1, 7.2}, {8.0, 6.8}, {8.6, 4.2}, {11.6, 3.4}, {13.4, 2.6}, {10, 0.9}}, Solid(look.hair));
    Eyes(pen, pose, look, 12.5, 12.5, 5.9);
    // A calm face shows no mouth from the side.
    if (pose.face != Face::Calm) Mouth(pen, pose, look, 12.6, 7.5);
    auto [fx, fy] = Hand(11.0, 0.4, 0, pose.armsUp);
    // The near arm comes last so that it passes in front of the body.
    Arm(pen, 10.8, 9.9, fx + 2.0 * s * (1 - pose.armsUp), fy, look);
}

} // namespace

PlayerLook EverydayLook() {
    // The colours are matched to the fields of PlayerLook by position alone, so a change to the
    // order of the fields must be repeated here and in ZappedLook.
    return {Rgb(244, 202, 150), Rgb(134, 80, 40), Rgb(70, 124, 226), Rgb(36, 70, 160), Rgb(220, 60, 44),
            Rgb(96, 74, 56),    Rgb(64, 38, 22),  Rgb(150, 96, 46),  Rgb(26, 26, 40)};
}

PlayerLook ZappedLook() {
    return {Rgb(200, 240, 255), Rgb(150, 220, 255), Rgb(170, 230, 255), Rgb(110, 190, 250), Rgb(220, 250, 255),
            Rgb(140, 200, 250), Rgb(90, 160, 240),  Rgb(120, 190, 250), Rgb(30, 60, 140)};
}

void PaintPlayer(const Pen& pen, const Pose& pose, const PlayerLook& look) {
    if (pose.facing == Facing::Down || pose.facing == Facing::Up) {
        PlayerFront(pen, pose, look);
        return;
    }
    // Working on a copy leaves the caller's pen as it was. The mirror flag is flipped, not set, so
    // a pen that is already mirrored turns back the other way.
    Pen side = pen;
    if (pose.facing == Facing::Left) side.mirror = !side.mirror;
    PlayerSide(side, pose, look);
}

void PaintEnemy(const Pen& pen, Facing facing, const Band& band) {
    // A squat horned imp on splayed clawed feet, wider than tall, with bat
    // ears and a barbed tail: nothing like the player's upright outline.
    // Flat shading in four steps, as the player is drawn.
    Pen p = pen;
    if (facing == Facing::Left) p.mirror = !p.mirror;
    // Pressed down toward its feet: low and wide where the player is tall.
    p.pivotY = 19.6;
    // Multiplying keeps any stretch the caller has already put on the pen, whereas the pivot is
    // replaced.
    p.stretchY *= 0.72;
    const bool side = facing == Facing::Left || facing == Facing::Right;
    const bool back = facing == Facing::Up;
    // The light tone is 35 percent of the way to white, so a channel of 100 becomes 154.
    const uint32_t body = band.enemyBody, dark = band.enemyDark, light = Mix(body, Rgb(255, 255, 255), 0.35);
    const uint32_t horn = Rgb(236, 224, 196), hornDark = Rgb(150, 130, 100);
    // A quarter of the band's accent tints the yellow, so the eyes differ from band to band.
    const uint32_t glow = Mix(Rgb(255, 236, 80), band.accent, 0.25);
    const Paint hide = Stepped(side ? 12.0 : 8.0, 7.5, 10, light, dark, 4);
    // The tail behind the body: seen whole from behind, curling out to one side.
    const double tailX = back ? 10 : side ? 3.0 : 16.5;
    p.Stroke(10, 15, tailX, back ? 19.2 : 17.5, 1.3, Solid(dark));
    // The barb is placed from `tailX`, so it follows the end of the tail in each view.
    p.Polygon({{tailX - 1.6, back ? 19.6 : 17.0}, {tailX, back ? 17.4 : 15.0}, {tailX + 1.6, back ? 19.6 : 17.0}},
              Solid(Mix(dark, body, 0.4)));
    // Feet, three claws each.
    const double feet[2] = {side ? 8.0 : 6.0, side ? 12.5 : 14.0};
    for (double fx : feet) {
        p.Box(fx - 2.4, 16.4, 4.8, 2.4, 1.0, Solid(dark));
        for (double cx : {fx - 1.6, fx, fx + 1.6}) p.Box(cx - 0.5, 18.2, 1.0, 1.4, 0.3, Solid(horn));
    }
    // Long arms with claws, held out.
    if (!side) {
        // The arms start inside the outline of the body, which is painted later and hides where
        // they join.
        p.Stroke(4.4, 10.5, 1.6, 13.6, 1.8, Solid(dark));
        p.Stroke(15.6, 10.5, 18.4, 13.6, 1.8, Solid(dark));
        for (double hx : {1.4, 18.6}) p.Disc(hx, 14.2, 1.1, Solid(horn));
    } else {
        p.Stroke(10, 11, 15.6, 13.4, 1.8, Solid(dark));
        p.Disc(16.2, 13.8, 1.1, Solid(horn));
    }
    // Curled horns and pointed ears.
    p.Polygon({{5.2, 5.6}, {2.2, 0.4}, {4.8, 1.8}, {8.2, 4.0}}, Solid(horn));
    // The right horn and ear repeat the left ones mirrored about x = 10, so each pair of x values
    // adds up to 20: 5.2 and 14.8, 2.2 and 17.8. Change both together.
    p.Polygon({{14.8, 5.6}, {17.8, 0.4}, {15.2, 1.8}, {11.8, 4.0}}, Solid(horn));
    p.Polygon({{3.6, 2.2}, {2.2, 0.4}, {4.8, 1.8}}, Solid(hornDark));
    p.Polygon({{16.4, 2.2}, {17.8, 0.4}, {15.2, 1.8}}, Solid(hornDark));
    p.Polygon({{3.4, 7.0}, {0.4, 5.0}, {3.0, 9.6}}, Solid(dark));
    p.Polygon({{16.6, 7.0}, {19.6, 5.0}, {17.0, 9.6}}, Solid(dark));
    // The round body, its belly lighter.
    p.Ellipse(10, 10.6, 7.0, 6.4, 0, hide);
    if (back) {
        // The back: a dark ridge of spines from the crown to the tail.
        p.Ellipse(10, 10.6, 4.2, 5.2, 0, Solid(Mix(body, dark, 0.55)));
        for (double sy : {5.8, 9.0, 12.2}) p.Polygon({{8.6, sy + 1.8}, {10, sy - 1.2}, {11.4, sy + 1.8}}, Solid(horn));
        // Seen from behind there is no belly, eyes or grin to paint.
        return;
    }
    p.Ellipse(side ? 11.5 : 10, 13.0, side ? 3.4 : 4.2, 2.8, 0, Solid(Mix(light, horn, 0.35)));
    const Points eyes = side ? Points{{11.2, 8.6}, {14.8, 8.4}} : Points{{7.4, 8.6}, {12.6, 8.6}};
    // From the side the pupils move 0.6 forward, so the enemy looks where it is heading.
    const double gaze = side ? 0.6 : 0;
    for (auto [ex, ey] : eyes) {
        p.Box(ex - 1.7, ey - 1.3, 3.4, 2.6, 0.6, Solid(glow));
        p.Box(ex - 0.6 + gaze, ey - 0.9, 1.2, 2.0, 0.2, Solid(NearBlack));
    }
    // A jagged grin.
    Points grin;
    double g0 = side ? 11.0 : 6.6, g1 = side ? 16.4 : 13.4;
    // Seven points run left to right, even ones at 11.4 and odd ones at 12.8, which makes the
    // teeth. From the front they are 6.8 / 6, about 1.13, apart.
    for (int32_t k = 0; k <= 6; ++k) grin.push_back({g0 + (g1 - g0) * k / 6, k % 2 == 0 ? 11.4 : 12.8});
    // The lower edge is added from right to left, so that the outline closes without crossing
    // itself.
    grin.push_back({g1 - 0.6, 13.6});
    grin.push_back({g0 + 0.6, 13.6});
    p.Polygon(grin, Solid(Rgb(250, 246, 230)));
}
