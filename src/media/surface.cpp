// SPDX-License-Identifier: GPL-2.0-or-later
#include "media/surface.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
#define QUARN_X86_LOOPS 1
#include <immintrin.h>
#endif

void Surface::Allocate(int32_t w, int32_t h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
}

namespace {

// The plain inner loops are built twice on x86-64, for AVX2 and for any
// x86-64 processor, and the loader picks one per machine: eight pixels at a
// time where the processor allows, four elsewhere. A processor with AVX-512
// keys with masked stores instead.
#ifdef QUARN_X86_LOOPS
#define WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_LOOPS
#endif

// A whole rectangle per call, with plain pointers and strides, so nothing is
// reloaded between rows. Kept free of branches so that the compiler turns it
// into vector blends.
WIDE_LOOPS void KeyedRectBlended(uint32_t* __restrict to, size_t toStride, const uint32_t* __restrict from,
                                 size_t fromStride, int32_t width, int32_t height) {
    for (int32_t row = 0; row < height; ++row, to += toStride, from += fromStride) {
        for (int32_t i = 0; i < width; ++i) {
            const uint32_t s = from[i];
            to[i] = s != 0 ? s : to[i];
        }
    }
}

#ifdef QUARN_X86_LOOPS
// With AVX-512 the key becomes a store mask: sixteen pixels at a time, the
// row's last few under a shorter mask, and the target is written only where
// the source is not black, without being read at all.
__attribute__((target("avx512f"))) void KeyedRectMasked(uint32_t* __restrict to, size_t toStride,
                                                        const uint32_t* __restrict from, size_t fromStride,
                                                        int32_t width, int32_t height) {
    for (int32_t row = 0; row < height; ++row, to += toStride, from += fromStride) {
        for (int32_t i = 0; i < width; i += 16) {
            const __mmask16 inside = width - i >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << (width - i)) - 1);
            const __m512i s = _mm512_maskz_loadu_epi32(inside, from + i);
            _mm512_mask_storeu_epi32(to + i, _mm512_mask_test_epi32_mask(inside, s, s), s);
        }
    }
}
#endif

void KeyedRect(uint32_t* to, size_t toStride, const uint32_t* from, size_t fromStride, int32_t width,
               int32_t height) {
#ifdef QUARN_X86_LOOPS
    static const bool masked = __builtin_cpu_supports("avx512f");
    if (masked) {
        KeyedRectMasked(to, toStride, from, fromStride, width, height);
        return;
    }
#endif
    KeyedRectBlended(to, toStride, from, fromStride, width, height);
}

void CopyRect(uint32_t* to, size_t toStride, const uint32_t* from, size_t fromStride, int32_t width,
              int32_t height) {
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(uint32_t);
    if (toStride == static_cast<size_t>(width) && fromStride == toStride) {
        std::memcpy(to, from, rowBytes * static_cast<size_t>(height)); // whole pages in one go
        return;
    }
    for (int32_t row = 0; row < height; ++row, to += toStride, from += fromStride) {
        std::memcpy(to, from, rowBytes);
    }
}

WIDE_LOOPS void FillPixels(uint32_t* __restrict to, size_t count, uint32_t colour) {
    for (size_t i = 0; i < count; ++i) to[i] = colour;
}

} // namespace

bool Blit(Surface& to, int32_t x, int32_t y, const Surface& from, const Rect& source, bool transparent) {
    if (from.Empty() || !from.Contains(source)) {
        return false;
    }
    const int32_t w = source.Width();
    const int32_t h = source.Height();
    if (!to.Contains(Rect{x, y, x + w, y + h})) {
        return false;
    }
    if (w == 0 || h == 0) {
        return true;
    }
    uint32_t* dst = to.Row(y) + x;
    const uint32_t* src = from.Row(source.top) + source.left;
    const size_t toStride = static_cast<size_t>(to.width), fromStride = static_cast<size_t>(from.width);
    if (transparent) {
        KeyedRect(dst, toStride, src, fromStride, w, h);
    } else {
        CopyRect(dst, toStride, src, fromStride, w, h);
    }
    return true;
}

bool StretchBlit(Surface& to, const Rect& target, const Surface& from, const Rect& source, bool transparent) {
    if (from.Empty() || !from.Contains(source) || !to.Contains(target)) {
        return false;
    }
    const int32_t tw = target.Width();
    const int32_t th = target.Height();
    const int32_t sw = source.Width();
    const int32_t sh = source.Height();
    if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0) {
        return tw == 0 || th == 0;
    }
    std::vector<int32_t> columns(static_cast<size_t>(tw));
    for (int32_t i = 0; i < tw; ++i) {
        columns[i] = source.left + static_cast<int32_t>((static_cast<int64_t>(i) * sw + sw / 2) / tw);
        if (columns[i] >= source.right) columns[i] = source.right - 1;
    }
    for (int32_t row = 0; row < th; ++row) {
        int32_t sy = source.top + static_cast<int32_t>((static_cast<int64_t>(row) * sh + sh / 2) / th);
        if (sy >= source.bottom) sy = source.bottom - 1;
        const uint32_t* src = from.Row(sy);
        uint32_t* dst = to.Row(target.top + row) + target.left;
        for (int32_t i = 0; i < tw; ++i) {
            uint32_t s = src[columns[i]];
            if (!transparent || s != 0) {
                dst[i] = s;
            }
        }
    }
    return true;
}

void FillSurface(Surface& to, uint32_t colour) {
    if (colour == 0) {
        std::memset(to.pixels.data(), 0, to.pixels.size() * sizeof(uint32_t));
        return;
    }
    FillPixels(to.pixels.data(), to.pixels.size(), colour);
}
