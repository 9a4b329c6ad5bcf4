// SPDX-License-Identifier: GPL-2.0-or-later
// The software textured quad: coverage, texel mapping and colour modulation.
#include <gtest/gtest.h>

#include <cmath>

#include "media/display.h"
#include "media/raster.h"
#include "media/texture.h"
#include "platform/platform.h"

namespace {

// Draws quads into small in-memory surfaces and reads the pixels back to check which were covered,
// which texel each shows and how the vertex colour scales it. The helpers build the surfaces and
// lay out the four vertices; the Rasteriser tests pass these straight to DrawTriangleStrip, while
// the fixture at the end goes through the shared display, the current texture and DrawScreenQuad.
// Where a target starts out filled with this constant, a pixel that still holds it was not drawn.
constexpr uint32_t Sentinel = 0x123456;

Surface Filled(int32_t w, int32_t h, uint32_t colour) {
    Surface s;
    s.Allocate(w, h);
    FillSurface(s, colour);
    return s;
}

// Every texel a different colour, so a pixel tells which texel it shows.
Surface Distinct(int32_t w, int32_t h) {
    Surface s;
    s.Allocate(w, h);
    // Two colours are equal only where 1021 * dy equals 7 * dx, and 1021 is not a multiple of 7,
    // so that takes texels 1021 columns apart, more than the 800 used here. The largest value, 599
    // * 1021 + 799 * 7 + 1 = 617173, lies below Sentinel, so no texel can pass for an undrawn
    // pixel.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) s.Row(y)[x] = static_cast<uint32_t>(y * 1021 + x * 7 + 1) & 0xFFFFFF;
    return s;
}

// Corners in strip order (top-left, top-right, bottom-left, bottom-right).
void SetQuad(QuadVertex quad[4], const float corners[4][2], const uint32_t diffuse[4]) {
    const float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        quad[i] = QuadVertex{};
        quad[i].x = corners[i][0], quad[i].y = corners[i][1];
        quad[i].diffuse = diffuse[i];
        quad[i].u = uv[i][0], quad[i].v = uv[i][1];
    }
}

// The right and bottom edges are exclusive: a width of 420 covers x 0 to 419, so a texture of the
// same size puts one texel on each pixel.
void SetRect(QuadVertex quad[4], float w, float h, uint32_t diffuse) {
    const float corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    const uint32_t colours[4] = {diffuse, diffuse, diffuse, diffuse};
    SetQuad(quad, corners, colours);
}

TEST(Rasteriser, AnAxisAlignedQuadWithWhiteDiffuseCopiesTheTextureTexelForPixel) {
    struct Case {
        int32_t w, h;
    } cases[] = {{800, 600}, {512, 512}, {420, 300}};
    for (const Case& k : cases) {
        Surface target = Filled(800, 600, Sentinel);
        const Surface texture = Distinct(k.w, k.h);
        QuadVertex quad[4];
        SetRect(quad, static_cast<float>(k.w), static_cast<float>(k.h), 0xFFFFFFFF);
        DrawTriangleStrip(target, quad, 4, &texture);
        for (int32_t y = 0; y < 600; ++y)
            for (int32_t x = 0; x < 800; ++x) {
                const uint32_t want = x < k.w && y < k.h ? texture.Row(y)[x] : Sentinel;
                ASSERT_EQ(target.Row(y)[x], want) << k.w << "x" << k.h << " at " << x << "," << y;
            }
    }
}

TEST(Rasteriser, GreyDiffuseScalesEveryChannel) {
    Surface texture;
    texture.Allocate(256, 1);
    // Red rises, green falls and blue runs at half speed, so swapped channels show: texel 10 is
    // red 10, green 245, blue 5.
    for (uint32_t t = 0; t < 256; ++t) texture.Row(0)[t] = t << 16 | (255 - t) << 8 | (t / 2);
    Surface target = Filled(256, 1, Sentinel);
    QuadVertex quad[4];
    SetRect(quad, 256, 1, 0xFF3F3F3F); // opaque grey 63
    DrawTriangleStrip(target, quad, 4, &texture);
    // Rounds to the nearest value, and the checks ask for exact equality: channel 128 gives 8064 /
    // 255 = 31.6 and so 32, where truncation would give 31.
    auto scaled = [](uint32_t channel) { return static_cast<uint32_t>(std::lround(channel * 63.0 / 255.0)); };
    for (uint32_t t = 0; t < 256; ++t) {
        const uint32_t p = target.Row(0)[t];
        // The shift has no mask, so this also demands a zero top byte: the 0xFF alpha of the
        // diffuse must not end up in the target.
        ASSERT_EQ(p >> 16, scaled(t)) << t;
        ASSERT_EQ((p >> 8) & 0xFF, scaled(255 - t)) << t;
        ASSERT_EQ(p & 0xFF, scaled(t / 2)) << t;
    }
}

TEST(Rasteriser, DiffuseColourBlendsBetweenTheVertices) {
    const Surface white = Filled(4, 4, 0xFFFFFF);
    Surface target = Filled(256, 256, Sentinel);
    QuadVertex quad[4];
    const float corners[4][2] = {{0, 0}, {256, 0}, {0, 256}, {256, 256}};
    const uint32_t colours[4] = {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF}; // dark top, bright bottom
    SetQuad(quad, corners, colours);
    DrawTriangleStrip(target, quad, 4, &white);
    for (int32_t y = 0; y < 256; y += 15) {
        // The bright edge lies at y 256, just below the target, so the last row visited, 255,
        // wants 254 and not 255.
        const int32_t want = static_cast<int32_t>(std::lround(255.0 * y / 256.0));
        for (int32_t x : {0, 100, 255}) {
            const uint32_t p = target.Row(y)[x];
            EXPECT_NEAR(static_cast<int32_t>(p & 0xFF), want, 1) << x << "," << y;
            EXPECT_EQ(p >> 16, p & 0xFF);
        }
    }
}

TEST(Rasteriser, ATurnedQuadCoversThePixelsInsideItAndMapsItsCorners) {
    // The square of the spinning logo: radius 150 about (400, 300), turned.
    const double pi = 3.14159, theta = pi + 0.5, r = 150;
    // In strip order corners 1 and 2 sit a quarter turn to either side of corner 0, and corner 3
    // lies opposite it.
    const double angles[4] = {theta, theta + pi / 2, theta - pi / 2, theta - pi};
    float corners[4][2];
    for (int i = 0; i < 4; ++i) {
        corners[i][0] = static_cast<float>(400 + r * std::cos(angles[i]));
        corners[i][1] = static_cast<float>(300 + r * std::sin(angles[i]));
    }
    // A texture of four quadrants: which corner of the picture lands where.
    const uint32_t quadrant[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00}; // (0,0) (1,0) (0,1) (1,1)
    Surface texture;
    texture.Allocate(64, 64);
    // The index follows the corner order (x 40, y 10 gives 1), so quadrant[i] belongs at corner i.
    // None of the four colours is 0, so any nonzero pixel in the zeroed target was covered.
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) texture.Row(y)[x] = quadrant[(x >= 32) + 2 * (y >= 32)];
    Surface target = Filled(800, 600, 0);
    const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    QuadVertex quad[4];
    SetQuad(quad, corners, white);
    DrawTriangleStrip(target, quad, 4, &texture);

    // The outline in drawing order around the square: 0, 1, 3, 2.
    const int ring[4] = {0, 1, 3, 2};
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) {
            double nearest = 1e9;
            int sign = 0;
            for (int e = 0; e < 4; ++e) {
                const float* a = corners[ring[e]];
                const float* b = corners[ring[(e + 1) % 4]];
                const double ex = b[0] - a[0], ey = b[1] - a[1];
                // The cross product of the edge and the offset from its start, divided by the
                // edge's length, is the signed distance in pixels to the edge's line. The pixel is
                // tested at its whole-number coordinates, not half a pixel in.
                const double side = (ex * (y - a[1]) - ey * (x - a[0])) / std::hypot(ex, ey);
                nearest = std::min(nearest, std::fabs(side));
                // Bit 1 notes a positive side, bit 2 any other. Inside the square all four edges
                // agree and one bit is set; 3 means they disagree, so the pixel is outside.
                sign |= side > 0 ? 1 : 2;
            }
            const bool inside = sign != 3;
            if (nearest > 0.05) { // vertices snap to a sixteenth of a pixel
                ASSERT_EQ(target.Row(y)[x] != 0, inside) << x << "," << y;
            }
        }
    // Ten pixels in from each corner, towards the centre.
    for (int i = 0; i < 4; ++i) {
        // The corners lie r from the centre, so 10 / r of the way is ten pixels: corner 0, at
        // about (268.4, 228.1), is read at (277, 233).
        const int32_t x = static_cast<int32_t>(std::lround(corners[i][0] + 10 * (400 - corners[i][0]) / r));
        const int32_t y = static_cast<int32_t>(std::lround(corners[i][1] + 10 * (300 - corners[i][1]) / r));
        EXPECT_EQ(target.Row(y)[x], quadrant[i]) << "corner " << i;
    }
}

TEST(Rasteriser, PartsOutsideTheTargetAreClippedAway) {
    Surface target = Filled(100, 100, Sentinel);
    const Surface texture = Filled(8, 8, 0x00FF00);
    QuadVertex quad[4];
    const float corners[4][2] = {{-50, -50}, {150, -50}, {-50, 150}, {150, 150}};
    const uint32_t white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    SetQuad(quad, corners, white);
    DrawTriangleStrip(target, quad, 4, &texture);
    for (uint32_t p : target.pixels) ASSERT_EQ(p, 0x00FF00u);
}

class ScreenQuadDevice : public testing::Test {
protected:
    void SetUp() override {
        plat::UseHeadlessBackend(plat::HeadlessOptions{});
        display.CreateSurfaces();
        OpenDevice();
        SetRect(ScreenQuad, 100, 100, 0xFFFFFFFF);
    }
    void TearDown() override {
        // The test below sets this global, and left true it would carry over into later tests.
        no3DDevice = false;
        plat::ShutDownBackend();
    }
};

TEST_F(ScreenQuadDevice, DrawingClearsTheFrameAndAMissingTextureLeavesItBlack) {
    ImageSurface missing;
    SetTexture(missing);
    FillSurface(display.BackBuffer(), Sentinel);
    DrawScreenQuad();
    for (uint32_t p : display.BackBuffer().pixels) ASSERT_EQ(p, 0u);

    ImageSurface red;
    red.surface = Filled(2, 2, 0xFF0000);
    red.width = red.height = 2;
    red.loaded = true;
    SetTexture(red);
    DrawScreenQuad();
    EXPECT_EQ(display.BackBuffer().Row(99)[99], 0xFF0000u);
    EXPECT_EQ(display.BackBuffer().Row(100)[100], 0u);

    // Without a device the frame is left as it is.
    no3DDevice = true;
    // Pixel (50, 50) lies inside the quad and the red texture is still set, so drawing would turn
    // it red and clearing alone would turn it black.
    FillSurface(display.BackBuffer(), Sentinel);
    DrawScreenQuad();
    EXPECT_EQ(display.BackBuffer().Row(50)[50], Sentinel);
}

} // namespace
