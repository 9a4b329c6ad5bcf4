// SPDX-License-Identifier: GPL-2.0-or-later
// One frame of the spinning logo: the back buffer cleared and the 128 x 128
// picture drawn as a turned square with its four corner greys, at the
// largest size the title and the game over show it (corners 300 pixels from
// the centre).
#include <benchmark/benchmark.h>

#include "media/display.h"
#include "media/texture.h"
#include "view/spin_logo.h"

namespace {

void SetUpSpin() {
    display.CreateSurfaces();
    OpenDevice();
    logoTexture.surface.Allocate(128, 128);
    for (int32_t y = 0; y < 128; ++y)
        for (int32_t x = 0; x < 128; ++x) logoTexture.surface.Row(y)[x] = 0x00406080u + static_cast<uint32_t>(x ^ y);
    logoTexture.width = logoTexture.height = 128;
    logoTexture.loaded = true;
    SetTexture(logoTexture);
    spin = SpinStart;
    // Past the brightening, before the shrink: every corner lit.
    while (spin.spinFrame < 200) SpinLogo();
}

void SpinLogoFrame(benchmark::State& state) {
    SetUpSpin();
    for (auto _ : state) {
        // Stay in the turning part of the schedule, at full size.
        spin.spinFrame = 200;
        SpinLogo();
        benchmark::DoNotOptimize(display.BackBuffer().pixels.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(SpinLogoFrame);

} // namespace

BENCHMARK_MAIN();
