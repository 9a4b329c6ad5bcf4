// SPDX-License-Identifier: GPL-2.0-or-later
// "Run", the player's two walk frames for each facing, and "Warpin", the
// pad lighting up and the player taking shape on it.
#include <cmath>

#include "mkdata/field_actors.h"
#include "mkdata/field_cells.h"
#include "mkdata/field_items.h"
#include "mkdata/field_noise.h"
#include "mkdata/field_writers.h"

namespace {

constexpr int32_t WarpFrames = 28;
constexpr int32_t PadFrames = 14; // the rest show the player arriving

Canvas DrawRun() {
    Canvas run = CellGrid(4, 2);
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t facing = 0; facing < 4; ++facing) {
            Pose pose{static_cast<Facing>(facing), row == 0 ? 1.0 : -1.0};
            PutCell(run, facing, row, HaloCutOut([&](const Pen& pen) { PaintPlayer(pen, pose, EverydayLook()); }));
        }
    return run;
}

// Frame k of the warp: the pad powers up, then the player is beamed in,
// sparse and pale at first; the last frame shows the standing player of
// the tile sheets exactly.
Canvas WarpFrame(int32_t k) {
    Sprite pad(CellSide, CellSide);
    Pen pen(pad);
    if (k < PadFrames) {
        PaintWarpPad(pen, double(k + 1) / PadFrames);
        return Keyed(pad, FigureRim);
    }
    double arrived = double(k - PadFrames + 1) / (WarpFrames - PadFrames);
    PaintWarpPad(pen, 1);
    Pen beam = pen;
    beam.opacity = 0.6 * (1 - arrived) + 0.1;
    beam.Box(4.5, 0, 11, 20, 3, Linear(0, 0, Rgb(255, 255, 255), 0, 20, Rgb(150, 240, 255)));
    Canvas frame = Keyed(pad, FigureRim);
    const Canvas player = HaloCutOut([](const Pen& p) { PaintPlayer(p, Pose{}, EverydayLook()); });
    for (int32_t y = 0; y < CellSide; ++y)
        for (int32_t x = 0; x < CellSide; ++x) {
            uint32_t colour = player.Get(x, y);
            if (colour == 0 || Hash01(97, x, y) > arrived * 1.2) continue;
            frame.Put(x, y, Mix(Rgb(210, 250, 255), colour, std::pow(arrived, 0.8)));
        }
    return frame;
}

Canvas DrawWarpin() {
    Canvas warp = CellGrid(WarpFrames, 1);
    for (int32_t k = 0; k < WarpFrames; ++k) PutCell(warp, k, 0, WarpFrame(k));
    return warp;
}

} // namespace

bool WritePlayerFrames(const std::filesystem::path& gameFolder) {
    bool ok = WritePicture(gameFolder, "Quarn", "Run", DrawRun());
    return WritePicture(gameFolder, "Quarn", "Warpin", DrawWarpin()) && ok;
}
