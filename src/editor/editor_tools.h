// SPDX-License-Identifier: GPL-2.0-or-later
// The map editor's 36 tools in palette order, four to a row and nine rows:
// a tool's code is its place in the palette and in the icon sheet. The
// editor, the generator that draws the icon sheet and the tests all read
// this one table.
#pragma once

#include <array>
#include <cstdint>

#include "assets/config.h"
#include "assets/tile_layout.h"
#include "level/level_model.h"

constexpr int32_t ToolColumns = 4;
constexpr int32_t ToolRows = 9;
constexpr int32_t ToolCount = ToolColumns * ToolRows;

enum EditorTool : int32_t {
    ToolPlayer,
    ToolEnemy,
    ToolGem,
    ToolExit,
    ToolFloor,
    ToolWall,
    ToolWallTrap,
    ToolCrumblingFloor,
    ToolBarrier,
    ToolLava,
    ToolZapperOn,
    ToolZapperOff,
    ToolArrowUp,
    ToolArrowDown,
    ToolArrowLeft,
    ToolArrowRight,
    ToolKey,
    ToolDoor,
    ToolKey2,
    ToolDoor2,
    ToolScroll,
    ToolVault,
    ToolGate,
    ToolButton,
    ToolBoot,
    ToolAnkh,
    ToolRing,
    ToolTeleporter,
    ToolOneWayEntry,
    ToolOneWayExit,
    ToolMushroom,
    ToolRandomCoin,
    ToolEraser,
    ToolClearMap,
    ToolTestPlay,
    ToolLeave,
};

// What a tool does where it is used.
enum class ToolAction : uint8_t {
    Actor,         // moves the player or the enemy start (cells)
    Object,        // moves a single object (pixels)
    ObjectOnFloor, // moves a single object and floors its cell
    Gate,          // moves the gate and closes it
    Paint,         // lays its terrain code
    Arrow,         // lays its arrow unless it would point off the field
    OneOfKind,     // lays its terrain code and clears it everywhere else
    Teleporter,    // places teleporter 0, then moves teleporter 1
    RandomCoin,    // lays a coin drawn by chance
    Eraser,        // floors the cell and takes its objects away
    ClearMap,      // the rest act on the whole map, not on a cell
    TestPlay,
    Leave,
};

// A palette icon that is no field tile: the generator draws it.
constexpr TilePair DrawnIcon{-1, -1};

struct ToolEntry {
    EditorTool tool;
    const char* name; // as the help page calls it
    ToolAction action;
    TilePair icon;                          // the field tile the palette shows, or DrawnIcon
    int32_t terrain;                        // what Paint, Arrow and OneOfKind lay
    int32_t LevelModel::*x, LevelModel::*y; // what Actor, Object, ObjectOnFloor and Gate move
};

namespace tool_table {

using namespace tile_layout;
using A = ToolAction;
using M = LevelModel;

constexpr ToolEntry Terrain(EditorTool t, const char* name, A action, TilePair icon, int32_t code) {
    return {t, name, action, icon, code, nullptr, nullptr};
}
constexpr ToolEntry Moves(EditorTool t, const char* name, A action, TilePair icon, int32_t M::*x, int32_t M::*y) {
    return {t, name, action, icon, Floor, x, y};
}
constexpr ToolEntry Special(EditorTool t, const char* name, A action, TilePair icon = DrawnIcon) {
    return {t, name, action, icon, Floor, nullptr, nullptr};
}

// The standing player, the enemy and the closed exit keep fixed cells of
// every tile sheet.
constexpr TilePair PlayerIcon{0, 0}, EnemyIcon{0, 1}, ExitIcon{0, 5};

constexpr std::array<ToolEntry, ToolCount> editorTools = {{
    Moves(ToolPlayer, "Player start", A::Actor, PlayerIcon, &M::x, &M::y),
    Moves(ToolEnemy, "Enemy start", A::Actor, EnemyIcon, &M::ex, &M::ey),
    Moves(ToolGem, "Gem", A::Object, gemTile, &M::gemx, &M::gemy),
    Moves(ToolExit, "Exit", A::ObjectOnFloor, ExitIcon, &M::outx, &M::outy),
    Terrain(ToolFloor, "Floor", A::Paint, floorTile, Floor),
    Terrain(ToolWall, "Wall", A::Paint, wallTile, Wall),
    Terrain(ToolWallTrap, "Wall trap", A::Paint, wallTrapTile, WallTrap),
    Terrain(ToolCrumblingFloor, "Crumbling floor", A::Paint, crumblingFloorTile, CrumblingFloor),
    Terrain(ToolBarrier, "Barrier", A::Paint, barrierTile, Barrier),
    Terrain(ToolLava, "Lava", A::Paint, lavaTile, Lava),
    Terrain(ToolZapperOn, "Zapper, on", A::Paint, zapperOnTile, ZapperOn),
    Terrain(ToolZapperOff, "Zapper, off", A::Paint, zapperOffTile, ZapperOff),
    Terrain(ToolArrowUp, "Arrow up", A::Arrow, arrowUpTile, ArrowUp),
    Terrain(ToolArrowDown, "Arrow down", A::Arrow, arrowDownTile, ArrowDown),
    Terrain(ToolArrowLeft, "Arrow left", A::Arrow, arrowLeftTile, ArrowLeft),
    Terrain(ToolArrowRight, "Arrow right", A::Arrow, arrowRightTile, ArrowRight),
    Moves(ToolKey, "Key", A::Object, keyTile, &M::keyx, &M::keyy),
    Moves(ToolDoor, "Door", A::ObjectOnFloor, doorTile, &M::doorx, &M::doory),
    Moves(ToolKey2, "Keycard", A::Object, key2Tile, &M::keyx2, &M::keyy2),
    Moves(ToolDoor2, "Steel door", A::ObjectOnFloor, door2Tile, &M::door2x, &M::door2y),
    Terrain(ToolScroll, "Scroll", A::OneOfKind, scrollTile, Scroll),
    Terrain(ToolVault, "Vault", A::OneOfKind, vaultTile, Vault),
    Moves(ToolGate, "Gate", A::Gate, gateTile, &M::gatex, &M::gatey),
    Moves(ToolButton, "Button", A::Object, buttonTile, &M::buttonx, &M::buttony),
    Terrain(ToolBoot, "Boots", A::OneOfKind, bootTile, Boot),
    Terrain(ToolAnkh, "Ankh", A::OneOfKind, ankhTile, Ankh),
    Terrain(ToolRing, "Ring", A::OneOfKind, ringTile, Ring),
    Special(ToolTeleporter, "Teleporters", A::Teleporter, teleTile),
    Moves(ToolOneWayEntry, "One-way start", A::Object, monTile, &M::monx, &M::mony),
    Moves(ToolOneWayExit, "One-way end", A::Object, xmonTile, &M::xmonx, &M::xmony),
    Moves(ToolMushroom, "Mushroom", A::Object, mushTile, &M::mushx, &M::mushy),
    Special(ToolRandomCoin, "Random coin", A::RandomCoin),
    Special(ToolEraser, "Eraser", A::Eraser),
    Special(ToolClearMap, "Clear map", A::ClearMap),
    Special(ToolTestPlay, "Test play", A::TestPlay),
    Special(ToolLeave, "Leave", A::Leave),
}};

constexpr bool InPaletteOrder() {
    for (int32_t i = 0; i < ToolCount; ++i) {
        if (editorTools[i].tool != i) return false;
    }
    return true;
}
static_assert(InPaletteOrder(), "each tool's row stands at its code");

} // namespace tool_table

using tool_table::editorTools;

// The tools up to the eraser act on the cell they are used on.
inline bool ActsOnCell(int32_t tool) {
    return tool >= 0 && tool < ToolCount && editorTools[tool].action < ToolAction::ClearMap;
}
