// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/volume_overlay.h"

#include <string>

#include "platform/platform.h"

namespace plat {
namespace {

// Paints the panel from back to front into a new buffer: the rim colour everywhere, the panel
// colour inset by 2 pixels, then the labels and the bars.
constexpr uint32_t Panel = 0x1C1C24, Rim = 0x8A8A9A, Lit = 0xF0C040, Unlit = 0x3A3A46, MutedLit = 0x7A7A84;
constexpr uint32_t Label = 0xF0F0F0;

// Nothing is clipped here, so the rectangle must lie inside the panel.
void Fill(std::vector<uint32_t>& pixels, int x, int y, int w, int h, uint32_t colour) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) pixels[static_cast<size_t>(row * OverlayWidth + col)] = colour;
}

void Steps(std::vector<uint32_t>& pixels, int y, int volume, bool muted) {
    // The tenth bar starts at 84 + 9 * 10 = 174 and ends before 182, inside the width of 190.
    constexpr int Left = 84, Width = 8, Gap = 2;
    for (int step = 0; step < VolumeSteps; ++step) {
        const uint32_t colour = step < volume ? (muted ? MutedLit : Lit) : Unlit;
        Fill(pixels, Left + step * (Width + Gap), y, Width, 14, colour);
    }
}

} // namespace

// The unsigned difference stays right when the tick count wraps: a change at 0xFFFFFF00 seen at
// 0x100 is 512 ticks old.
bool OverlayShown(uint32_t now, uint32_t lastChange) { return lastChange != 0 && now - lastChange < OverlayShownMs; }

std::vector<uint32_t> DrawVolumeOverlay(const Settings& settings) {
    std::vector<uint32_t> pixels(static_cast<size_t>(OverlayWidth * OverlayHeight), Rim);
    Fill(pixels, 2, 2, OverlayWidth - 4, OverlayHeight - 4, Panel);
    const char* music = settings.muted ? "Muted" : "Music";
    DrawText(pixels.data(), OverlayWidth, OverlayHeight, music, Label, 10, 6, 82, 24, AlignVCentre);
    DrawText(pixels.data(), OverlayWidth, OverlayHeight, "Effects", Label, 10, 27, 82, 45, AlignVCentre);
    Steps(pixels, 8, settings.musicVolume, settings.muted);
    Steps(pixels, 29, settings.effectsVolume, settings.muted);
    return pixels;
}

} // namespace plat
