// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as a bitmap: the reader either refuses them or gives a picture
// whose pixels are exactly its width times its height.
#include <cstddef>
#include <cstdint>

#include "media/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Surface picture;
    if (DecodeBitmap(data, size, picture) &&
        (picture.width <= 0 || picture.height <= 0 ||
         picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))) {
        __builtin_trap();
    }
    return 0;
}
