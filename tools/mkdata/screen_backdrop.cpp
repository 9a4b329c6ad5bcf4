// SPDX-License-Identifier: GPL-2.0-or-later
// The menu's backdrop: a perfect maze in perspective, walls lit by the moon
// and fading into the haze, an avenue leading to a glowing gate.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "mkdata/screen_backdrop.h"
#include "mkdata/screen_kit.h"

namespace {

using namespace screen;
using Point = std::pair<double, double>;

// Both sizes are odd, so cells sit on odd indices with a wall between neighbours and a solid rim.
// The middle column, 31 / 2 = 15, is odd too, so the avenue runs along cells and not along a wall
// line.
constexpr int32_t MazeWidth = 31, MazeDepth = 29;
constexpr double CameraHeight = 4.2, Focal = 380, Horizon = 226, NearZ = 2.4, WallHeight = 0.8;

// A perfect maze carved by a depth-first walk, with a straight avenue down
// the middle that leads the eye to the far gate.
std::vector<std::vector<bool>> CarveMaze() {
    std::vector<std::vector<bool>> wall(MazeDepth, std::vector<bool>(MazeWidth, true));
    // The seed is fixed, and the maze depends on the order of the options as well as on the draws.
    // Changing either redraws the whole maze.
    ArtRandom random(1151);
    std::vector<std::pair<int32_t, int32_t>> stack{{1, 1}};
    wall[1][1] = false;
    while (!stack.empty()) {
        auto [x, z] = stack.back();
        std::vector<std::pair<int32_t, int32_t>> options;
        for (auto [dx, dz] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) {
            int32_t nx = x + dx, nz = z + dz;
            // The bounds keep the outer ring solid, and a cell that is still wall has not been
            // visited. That test is what keeps the walk from closing loops.
            if (nx > 0 && nz > 0 && nx < MazeWidth - 1 && nz < MazeDepth - 1 && wall[nz][nx]) options.push_back({nx, nz});
        }
        if (options.empty()) {
            stack.pop_back();
            continue;
        }
        auto [nx, nz] = options[random.Next() % options.size()];
        // Opens the wall between the two cells: going from (1, 1) to (3, 1) clears (2, 1).
        wall[(z + nz) / 2][(x + nx) / 2] = false;
        wall[nz][nx] = false;
        stack.push_back({nx, nz});
    }
    // This also opens the first and last rows, and it can join passages that were separate, so
    // loops may appear from here on.
    for (int32_t z = 0; z < MazeDepth; ++z) wall[z][MazeWidth / 2] = false;
    return wall;
}

// Perspective divide with the camera at x = 0. A point at camera height lands on the horizon at
// any distance, and the floor at z = 31.9 lands near y = 276. z must be above 0, which NearZ
// ensures for the maze.
Point Project(double x, double y, double z) { return {400 + Focal * x / z, Horizon + Focal * (CameraHeight - y) / z}; }

uint32_t Fogged(uint32_t colour, double z) {
    // The haze grows with distance, half at z = 17.5, and stops at 0.85 from z = 28, so the
    // farthest walls keep some colour.
    return Mix(colour, Rgb(44, 40, 104), std::clamp((z - 2.5) / 30.0, 0.0, 0.85));
}

void Quad(Canvas& c, std::initializer_list<std::array<double, 3>> corners, uint32_t colour) {
    std::vector<Point> points;
    for (const auto& p : corners) points.push_back(Project(p[0], p[1], p[2]));
    c.FillPolygon(points, colour);
}

void DrawSky(Canvas& c) {
    for (int32_t y = 0; y < 600; ++y) {
        double t = std::clamp(y / Horizon, 0.0, 1.0);
        uint32_t sky = Mix(Rgb(4, 5, 18), Rgb(30, 26, 78), t * t);
        // The sixth power holds the violet close to the horizon: halfway down the sky it is under
        // 2 percent.
        c.FillRect(0, y, 800, 1, Mix(sky, Rgb(70, 52, 130), std::pow(t, 6.0)));
    }
    ArtRandom random(77);
    for (int32_t i = 0; i < 260; ++i) {
        // The exponent above 1 crowds the stars towards the top, and they end 20 pixels above the
        // horizon.
        double x = random.Unit() * 800, y = std::pow(random.Unit(), 1.4) * (Horizon - 20);
        double bright = 0.25 + 0.75 * random.Unit() * (1.0 - y / Horizon);
        uint32_t tint = random.Next() % 4 == 0 ? Rgb(255, 226, 190) : Rgb(200, 216, 255);
        c.Blend(static_cast<int32_t>(x), static_cast<int32_t>(y), tint, bright);
        if (random.Next() % 18 == 0) Sparkle(c, x + 0.5, y + 0.5, 3 + 3 * random.Unit(), tint);
    }
    // The crescent moon over the right of the maze.
    c.FillCircle(705, 92, 34, Rgb(246, 240, 214));
    // A second disc in the sky's colour, shifted right and up, cuts the crescent. 0.15 is close to
    // the t * t of the sky gradient at this height, so the disc blends in; moving the moon means
    // changing it.
    c.FillCircle(719, 82, 32, Mix(Rgb(4, 5, 18), Rgb(30, 26, 78), 0.15));
    // Haze and the light of the far gate on the horizon.
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) {
            double dx = (x - 400) / 260.0, dy = (y - Horizon) / 60.0;
            double glow = std::exp(-(dx * dx + dy * dy));
            c.Blend(x, y, Rgb(130, 176, 255), 0.55 * glow);
        }
}

void Edge(Canvas& c, std::array<double, 3> from, std::array<double, 3> to, double width, uint32_t colour) {
    Point a = Project(from[0], from[1], from[2]), b = Project(to[0], to[1], to[2]);
    c.Line(a.first, a.second, b.first, b.second, width, colour);
}

// Mortar joints on a wall's front face and the inset edge of its capstone.
void Masonry(Canvas& c, double xl, double xr, double zn, uint32_t mortar, uint32_t cap) {
    const double h = WallHeight, w = std::max(0.6, 2.0 / zn);
    Edge(c, {xl, h / 2, zn}, {xr, h / 2, zn}, w, mortar);
    // One joint in the upper course and two in the lower, at a quarter and three quarters, give
    // staggered bricks. The quarters assume a block one unit wide.
    Edge(c, {(xl + xr) / 2, h / 2, zn}, {(xl + xr) / 2, h, zn}, w, mortar);
    Edge(c, {xl + 0.25, 0, zn}, {xl + 0.25, h / 2, zn}, w, mortar);
    Edge(c, {xl + 0.75, 0, zn}, {xl + 0.75, h / 2, zn}, w, mortar);
    const double i = 0.1;
    Edge(c, {xl + i, h, zn + i}, {xr - i, h, zn + i}, w, cap);
    Edge(c, {xl + i, h, zn + i}, {xl + i, h, zn + 1 - i}, w, cap);
    Edge(c, {xr - i, h, zn + i}, {xr - i, h, zn + 1 - i}, w, cap);
}

// The gate at the far end of the avenue, lit from within.
void FarGate(Canvas& c) {
    // Half a unit behind the last row, which ends at 31.4, so walls drawn later can cover the gate
    // but never stand behind it.
    const double z = MazeDepth + NearZ + 0.5;
    Point centre = Project(0, 1.0, z);
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) {
            double d = std::hypot((x - centre.first) / 46.0, (y - centre.second) / 34.0);
            c.Blend(x, y, Rgb(170, 210, 255), 0.8 * std::exp(-d * d * 1.6));
        }
    const uint32_t stone = Rgb(70, 78, 140), lit = Rgb(120, 130, 200);
    Quad(c, {{-1.3, 0, z}, {-0.7, 0, z}, {-0.7, 2.3, z}, {-1.3, 2.3, z}}, stone);
    Quad(c, {{0.7, 0, z}, {1.3, 0, z}, {1.3, 2.3, z}, {0.7, 2.3, z}}, stone);
    Quad(c, {{-1.5, 2.3, z}, {1.5, 2.3, z}, {1.5, 2.8, z}, {-1.5, 2.8, z}}, lit);
    Quad(c, {{-0.7, 0, z}, {0.7, 0, z}, {0.7, 2.3, z}, {-0.7, 2.3, z}}, Rgb(230, 242, 255));
}

void DrawMaze(Canvas& c) {
    const auto wall = CarveMaze();
    ArtRandom random(301);
    // The floor, far to near.
    for (int32_t bz = MazeDepth - 1; bz >= 0; --bz)
        for (int32_t bx = 0; bx < MazeWidth; ++bx) {
            // Shifts the columns so that the middle one spans -0.5 to 0.5, straight ahead of the
            // camera.
            double xl = bx - MazeWidth / 2 - 0.5, zn = bz + NearZ;
            uint32_t tone = (bx + bz) % 2 ? Rgb(22, 26, 58) : Rgb(27, 32, 66);
            Quad(c, {{xl, 0, zn}, {xl + 1, 0, zn}, {xl + 1, 0, zn + 1}, {xl, 0, zn + 1}}, Fogged(tone, zn));
        }
    // Glowing seams down the avenue.
    for (int32_t bz = MazeDepth - 1; bz >= 0; --bz) {
        Point a = Project(0, 0, bz + NearZ), b = Project(0, 0, bz + NearZ + 1);
        c.Line(a.first, a.second, b.first, b.second, std::max(1.0, 10.0 / (bz + NearZ)),
               Fogged(Rgb(90, 140, 255), bz + NearZ));
    }
    // After the floor and before the walls: the glow falls on the floor, and the walls cut across
    // the gate.
    FarGate(c);
    // The walls, far to near and from the sides inwards, so nearer faces
    // cover farther ones.
    for (int32_t bz = MazeDepth - 1; bz >= 0; --bz) {
        std::vector<int32_t> order(MazeWidth);
        for (int32_t i = 0; i < MazeWidth; ++i) order[i] = i;
        // Columns 0 and 30 come first and 15 last. Within a row, a block nearer the middle hides
        // the inner side of the one beyond it, so it has to be drawn later.
        std::stable_sort(order.begin(), order.end(), [](int32_t a, int32_t b) {
            return std::abs(a - MazeWidth / 2) > std::abs(b - MazeWidth / 2);
        });
        for (int32_t bx : order) {
            if (!wall[bz][bx]) continue;
            const double xl = bx - MazeWidth / 2 - 0.5, xr = xl + 1, zn = bz + NearZ, zf = zn + 1, h = WallHeight;
            // Up to 6 percent lighter or darker for each block. The draw follows the test for a
            // wall, so a change to the maze also shifts the tints of the blocks after it.
            const double tint = (random.Unit() - 0.5) * 0.12;
            auto shade = [&](uint32_t colour) {
                return Fogged(tint >= 0 ? Mix(colour, 0xFFFFFF, tint) : Mix(colour, NearBlack, -tint), zn);
            };
            // Only the side turned to the avenue can be seen: the right side of blocks on the
            // left, the left side of blocks on the right. The middle column would show neither.
            if (xr < 0) Quad(c, {{xr, 0, zn}, {xr, h, zn}, {xr, h, zf}, {xr, 0, zf}}, shade(Rgb(36, 44, 92)));
            if (xl > 0) Quad(c, {{xl, 0, zn}, {xl, h, zn}, {xl, h, zf}, {xl, 0, zf}}, shade(Rgb(36, 44, 92)));
            Quad(c, {{xl, 0, zn}, {xr, 0, zn}, {xr, h, zn}, {xl, h, zn}}, shade(Rgb(52, 64, 124)));
            // The camera at 4.2 looks down on walls 0.8 high, so every top shows. It gets the
            // lightest face colour, as the moonlit side.
            Quad(c, {{xl, h, zn}, {xr, h, zn}, {xr, h, zf}, {xl, h, zf}}, shade(Rgb(98, 116, 190)));
            // Reaches the nearest twelve rows, up to zn = 13.4; farther off the joints would run
            // together.
            if (zn < 14) Masonry(c, xl, xr, zn, shade(Rgb(40, 50, 100)), shade(Rgb(80, 96, 166)));
            Point a = Project(xl, h, zn), b = Project(xr, h, zn);
            c.Line(a.first, a.second, b.first, b.second, std::max(1.0, 3.0 / zn), shade(Rgb(170, 188, 240)));
        }
    }
}

void Vignette(Canvas& c) {
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) {
            double dx = (x - 400) / 520.0, dy = (y - 300) / 420.0;
            // Clear inside an ellipse 260 pixels to either side of the centre, then darker
            // outwards. The corners would reach 0.85 and are held at 0.7.
            c.Blend(x, y, NearBlack, std::clamp((dx * dx + dy * dy) - 0.25, 0.0, 0.7));
        }
}

} // namespace

Canvas MenuBackdrop() {
    Canvas c(800, 600, NearBlack);
    DrawSky(c);
    DrawMaze(c);
    Vignette(c);
    // Runs last because any of the drawing steps could leave a pixel at 0, and the finished
    // picture is meant to hold none.
    for (auto& p : c.pixels) p = p == 0 ? NearBlack : p;
    return c;
}
