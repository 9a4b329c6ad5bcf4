// SPDX-License-Identifier: GPL-2.0-or-later
#include "view/ending_sequence.h"

#include "assets/images.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "media/input.h"
#include "media/sound.h"
#include "media/timing.h"

namespace {

constexpr int32_t FallEnd = 575; // the player lands at this height
constexpr int32_t FallStep = 5;
constexpr uint32_t FallFrameMs = 30;
constexpr int32_t FallRow = 17, LandedRow = 18; // rows of the band's tile sheet
constexpr int32_t StripTop = 300, StripSize = 300;
constexpr int32_t PageFrame = 20; // the strip frame under the dialogue
constexpr int32_t PetcX = 300, PetcY = 200;

// Frame f of the "end" strip: 99 x 100 pixels on a 101-pixel pitch.
Rect StripFrame(int32_t f) { return Rect{101 * f + 1, 1, 101 * f + 100, 101}; }

void DrawStripFrame(int32_t px, int32_t f) {
    if (endImage.loaded) {
        StretchToBackBuffer(Rect{px, StripTop, px + StripSize, StripTop + StripSize}, endImage.surface,
                            StripFrame(f), false);
    }
}

void ShowStripFrame(int32_t px, int32_t f) {
    BeginFrame();
    ClearBackBuffer();
    DrawStripFrame(px, f);
    EndFrame();
    Present();
    Delay(100);
}

void ShowStripFrames(int32_t px, int32_t first, int32_t last) {
    for (int32_t f = first; f <= last; ++f) {
        ShowStripFrame(px, f);
    }
}

void Fall(int32_t px, int32_t& py) {
    for (int32_t a = 0; py < FallEnd; a = (a + 1) % 4) {
        BeginFrame();
        ClearBackBuffer();
        DrawTile(px, py, a, FallRow);
        EndFrame();
        Present();
        Delay(FallFrameMs);
        py += FallStep;
    }
    BeginFrame();
    ClearBackBuffer();
    DrawTile(px, py, 0, LandedRow);
    EndFrame();
    Present();
}

// One page stays until Enter goes down; it turns when Enter is up again,
// so a held Enter turns one page only. The music loops meanwhile.
void ShowPage(int32_t px, const ImageSurface& page, MusicSegment& music) {
    for (;;) {
        BeginFrame();
        ClearBackBuffer();
        DrawImage(0, 0, page, Rect{0, 0, ScreenWidth, 200}, false);
        DrawImage(PetcX, PetcY, petcImage, Rect{0, 0, 200, 20}, false);
        DrawStripFrame(px, PageFrame);
        EndFrame();
        Present();
        ReadKeyboard();
        if (KeyHeld(ScanReturn)) {
            WaitKeyRelease(ScanReturn);
            return;
        }
        if (!music.IsPlaying()) {
            music.Play();
        }
    }
}

} // namespace

void EndingSequence() {
    const int32_t px = lm.x * CellSize;
    int32_t py = lm.y * CellSize;
    StopResourceSound();
    sounds[SndAaah].Play();
    Fall(px, py);
    sounds[SndOw].Play();
    Delay(2000);
    ShowStripFrames(px, 0, 6);
    Delay(2000);
    ShowStripFrames(px, 7, PageFrame);
    Delay(2000);

    // The pages play over the music of levels 50 to 74. Choosing that band
    // also picks its tiles, which nothing draws again before the credits
    // build level 1.
    SelectBand(BandOfLevel(50));
    MusicSegment& music = *levelMusic;
    music.Play();
    for (const ImageSurface& page : diagImages) {
        ShowPage(px, page, music);
    }
    music.Stop();

    ShowStripFrame(px, 21);
    Delay(1000);
    ShowStripFrame(px, 22);
    sounds[SndDisc].Play();
    Delay(1000);
    PlayResourceSound("ZoomOut", SoundMode::Background);
    ShowStripFrames(px, 23, 27);
    Delay(1000);
}
