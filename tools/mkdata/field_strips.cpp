// SPDX-License-Identifier: GPL-2.0-or-later
// The fourteen animation strips: seven even steps of each thing's loop, in
// one row of cells. They are drawn in every band, so none shows a floor;
// the things to pick up are drawn as on the tile sheets.
#include "mkdata/field_cells.h"
#include "mkdata/field_items.h"
#include "mkdata/field_terrain.h"
#include "mkdata/field_writers.h"

namespace {

constexpr int32_t Frames = 7;

using Frame = std::function<void(const Pen&, double)>;

struct Strip {
    const char* name;
    Frame paint;
};

Canvas DrawStrip(const Frame& paint) {
    Canvas strip = CellGrid(Frames, 1);
    for (int32_t f = 0; f < Frames; ++f)
        PutCell(strip, f, 0, CutOut([&](const Pen& pen) { paint(pen, double(f) / Frames); }));
    return strip;
}

Canvas DrawLavaStrip() {
    Canvas strip = CellGrid(Frames, 1);
    for (int32_t f = 0; f < Frames; ++f) PaintLava(strip, CellOrigin(f), CellOrigin(0), double(f) / Frames);
    return strip;
}

} // namespace

bool WriteAnimationStrips(const std::filesystem::path& gameFolder) {
    const Strip strips[] = {
        {"door2", PaintSteelDoor},
        {"mon", PaintOneWayEntry},
        {"xmon", PaintOneWayExit},
        {"ankh", Collectable(PaintAnkh)},
        {"ring", Collectable(PaintRing)},
        {"key2", Collectable(PaintKeycard)},
        {"key", Collectable(PaintKey)},
        {"gem", Collectable([](const Pen& pen, double phase) { PaintGem(pen, phase, false); })},
        {"boot", Collectable(PaintBoot)},
        {"vault", PaintVault},
        {"door", PaintDoor},
        {"code", Collectable(PaintScroll)},
        {"tele", PaintTeleporter},
    };
    bool ok = WritePicture(gameFolder, "Animation", "lava", DrawLavaStrip());
    for (const Strip& strip : strips) ok = WritePicture(gameFolder, "Animation", strip.name, DrawStrip(strip.paint)) && ok;
    return ok;
}
