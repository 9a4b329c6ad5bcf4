// SPDX-License-Identifier: GPL-2.0-or-later
#include "view/spin_logo.h"

#include <cmath>

#include "media/texture.h"

SpinState spin = SpinStart;

namespace {

// The angle of each vertex from the square's own angle: with the quad's
// fixed texture corners this shows the whole picture turned.
constexpr double VertexAngle[4] = {0.0, SpinPi / 2, -SpinPi / 2, -SpinPi};

constexpr int32_t TurnFrames = 360;   // one full turn, then the shrink
constexpr int32_t ShrinkStep = 3;     // radius lost per frame while shrinking
constexpr int32_t CaptionStep = 2;    // blue lost per frame while shrinking
constexpr int32_t BrightenFrames = 100;
constexpr double CornerStep = 0.01;

void PlaceQuad() {
    for (int v = 0; v < 4; ++v) {
        const double angle = spin.spinAngle + VertexAngle[v];
        ScreenQuad[v].x = static_cast<float>(SpinCentreX + spin.spinRadius * std::cos(angle));
        ScreenQuad[v].y = static_cast<float>(SpinCentreY + spin.spinRadius * std::sin(angle));
    }
}

// Phase 0 brightens vertex 0, phase 1 vertices 0 and 1, and so on.
void BrightenCorners() {
    spin.spinPhase = (spin.spinPhase + 1) % 4;
    for (int v = 0; v <= spin.spinPhase; ++v) {
        spin.cornerLevel[v] += CornerStep;
    }
}

void ColourCorners() {
    for (int v = 0; v < 4; ++v) {
        const uint32_t grey = static_cast<uint32_t>(spin.cornerLevel[v] * 255.0) & 0xFF;
        ScreenQuad[v].diffuse = 0xFF000000u | grey << 16 | grey << 8 | grey;
    }
}

} // namespace

void ResetSpin() {
    const int32_t caption = spin.captionLevel;
    spin = SpinStart;
    spin.captionLevel = caption;
}

void SpinLogo() {
    PlaceQuad();
    spin.spinAngle += SpinPi / 180;
    DrawScreenQuad();
    spin.spinFrame += 1;
    if (spin.spinFrame > TurnFrames) {
        spin.spinRadius -= ShrinkStep;
        spin.captionLevel -= CaptionStep;
    }
    if (spin.spinFrame < BrightenFrames) {
        BrightenCorners();
    }
    // The new colours show from the next frame on.
    ColourCorners();
}
