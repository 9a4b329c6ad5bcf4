#include "editor/map_tools.h"

#include <cstdlib>

#include "editor/editor_state.h"
#include "level/level_model.h"

namespace {

bool Placed(int32_t px, int32_t py) { return px != NoPlace && py != NoPlace; }

void Place(int32_t& px, int32_t& py, int32_t cx, int32_t cy) {
    px = cx * CellSize;
    py = cy * CellSize;
}

void Remove(int32_t& px, int32_t& py) { px = py = NoPlace; }

// Items that a map holds once: placing one clears the one before.
void PlaceSingleCode(int32_t code, int32_t cx, int32_t cy) {
    for (auto& row : lm.terrain) {
        for (int32_t& cell : row) {
            if (cell == code) cell = Floor;
        }
    }
    SetTerrain(cx, cy, code);
}

// An arrow may not point off its edge of the editable field.
void PlaceArrow(int32_t code, bool forbidden, int32_t cx, int32_t cy) {
    if (!forbidden) SetTerrain(cx, cy, code);
}

void PlaceTeleporter(int32_t cx, int32_t cy) {
    if (editor.teleportersPlaced == 0) {
        Place(lm.telex[0], lm.teley[0], cx, cy);
        editor.teleportersPlaced = 1;
    } else {
        Place(lm.telex[1], lm.teley[1], cx, cy);
    }
}

int32_t RandomCoin() {
    const int32_t draw = std::rand() % 6;
    return draw <= 2 ? CopperCoin : draw <= 4 ? SilverCoin : GoldCoin;
}

void Erase(int32_t cx, int32_t cy) {
    SetTerrain(cx, cy, Floor);
    const int32_t px = cx * CellSize, py = cy * CellSize;
    auto on = [&](int32_t ox, int32_t oy) { return ox == px && oy == py; };
    for (auto [ox, oy] : {std::pair{&lm.keyx, &lm.keyy}, {&lm.doorx, &lm.doory}, {&lm.keyx2, &lm.keyy2},
                          {&lm.door2x, &lm.door2y}, {&lm.gatex, &lm.gatey}, {&lm.buttonx, &lm.buttony},
                          {&lm.gemx, &lm.gemy}, {&lm.outx, &lm.outy}, {&lm.mushx, &lm.mushy}}) {
        if (on(*ox, *oy)) Remove(*ox, *oy);
    }
    if (on(lm.telex[0], lm.teley[0]) || on(lm.telex[1], lm.teley[1])) {
        Remove(lm.telex[0], lm.teley[0]);
        Remove(lm.telex[1], lm.teley[1]);
        editor.teleportersPlaced = 0;
    }
    if (on(lm.monx, lm.mony) || on(lm.xmonx, lm.xmony)) {
        Remove(lm.monx, lm.mony);
        Remove(lm.xmonx, lm.xmony);
    }
}

// Tools 4 to 11 paint one terrain code.
constexpr int32_t paintCodes[] = {Floor, Wall, WallTrap, CrumblingFloor, Barrier, Lava, ZapperOn, ZapperOff};

} // namespace

void ApplyTool(int32_t tool, int32_t cx, int32_t cy) {
    if (tool >= ToolFloor && tool < ToolFloor + 8) {
        SetTerrain(cx, cy, paintCodes[tool - ToolFloor]);
        return;
    }
    switch (tool) {
    case ToolPlayer: lm.x = cx, lm.y = cy; return;
    case ToolEnemy: lm.ex = cx, lm.ey = cy; return;
    case ToolGem: Place(lm.gemx, lm.gemy, cx, cy); return;
    case ToolExit:
        Place(lm.outx, lm.outy, cx, cy);
        SetTerrain(cx, cy, Floor);
        return;
    case ToolArrowUp: PlaceArrow(ArrowUp, cy == 1, cx, cy); return;
    case ToolArrowDown: PlaceArrow(ArrowDown, cy == EditCells, cx, cy); return;
    case ToolArrowLeft: PlaceArrow(ArrowLeft, cx == 1, cx, cy); return;
    case ToolArrowRight: PlaceArrow(ArrowRight, cx == EditCells, cx, cy); return;
    case 16: Place(lm.keyx, lm.keyy, cx, cy); return;
    case 17:
        Place(lm.doorx, lm.doory, cx, cy);
        SetTerrain(cx, cy, Floor);
        return;
    case 18: Place(lm.keyx2, lm.keyy2, cx, cy); return;
    case 19:
        Place(lm.door2x, lm.door2y, cx, cy);
        SetTerrain(cx, cy, Floor);
        return;
    case 20: PlaceSingleCode(Scroll, cx, cy); return;
    case 21: PlaceSingleCode(Vault, cx, cy); return;
    case 22:
        Place(lm.gatex, lm.gatey, cx, cy);
        lm.gateClosed = 1;
        return;
    case 23: Place(lm.buttonx, lm.buttony, cx, cy); return;
    case 24: PlaceSingleCode(Boot, cx, cy); return;
    case 25: PlaceSingleCode(Ankh, cx, cy); return;
    case 26: PlaceSingleCode(Ring, cx, cy); return;
    case ToolTeleporter: PlaceTeleporter(cx, cy); return;
    case 28: Place(lm.monx, lm.mony, cx, cy); return;
    case 29: Place(lm.xmonx, lm.xmony, cx, cy); return;
    case 30: Place(lm.mushx, lm.mushy, cx, cy); return;
    case ToolRandomCoin: SetTerrain(cx, cy, RandomCoin()); return;
    case ToolEraser: Erase(cx, cy); return;
    default: return;
    }
}

bool MapCheckPasses() {
    const bool tele0 = Placed(lm.telex[0], lm.teley[0]), tele1 = Placed(lm.telex[1], lm.teley[1]);
    if (Placed(lm.monx, lm.mony) && !Placed(lm.xmonx, lm.xmony)) return false;
    if (tele0 != tele1) return false;
    if (tele0 && lm.telex[0] == lm.telex[1] && lm.teley[0] == lm.teley[1]) return false;
    return Placed(lm.gemx, lm.gemy) && Placed(lm.outx, lm.outy);
}
