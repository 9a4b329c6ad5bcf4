// SPDX-License-Identifier: GPL-2.0-or-later
// The status messages by id, 55 to 74: the game queues them, the loader
// reads a picture for each and the panel shows its picture and its line.
#pragma once

#include <cstdint>

enum StatusMessage : int32_t {
    MsgGotGem = 55,
    MsgGotKey,
    MsgGotKeycard,
    MsgGotScroll,
    MsgGotRing,
    MsgGotAnkh,
    MsgGotBoot,
    MsgExitingLevel,
    MsgLockOpened,
    MsgRingWoreOff,
    MsgAnkhWoreOff,
    MsgGateOpened,
    MsgGateClosed,
    MsgGotGold,
    MsgGotSilver,
    MsgGotCopper,
    MsgExtraLife,
    MsgDeath,
    MsgDeathZap,
    MsgVolcano,
};

constexpr int32_t FirstMessage = MsgGotGem;
constexpr int32_t LastMessage = MsgVolcano;
constexpr int32_t MessageCount = LastMessage - FirstMessage + 1;

constexpr bool IsMessage(int32_t id) { return id >= FirstMessage && id <= LastMessage; }
// A message's place in the tables kept by id (its picture, its line).
constexpr int32_t MessageIndex(int32_t id) { return id - FirstMessage; }
