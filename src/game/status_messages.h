// The four-line queue of status messages (ids 55 to 74) that the panel
// shows; the queue itself lives in the level model and empties with it.
#pragma once

#include <cstdint>

enum StatusMessage : int32_t {
    MsgGotGem = 55,
    MsgGotKey = 56,
    MsgGotKeycard = 57,
    MsgGotScroll = 58,
    MsgGotRing = 59,
    MsgGotAnkh = 60,
    MsgGotBoot = 61,
    MsgExitingLevel = 62,
    MsgLockOpened = 63,
    MsgRingWoreOff = 64,
    MsgAnkhWoreOff = 65,
    MsgGateOpened = 66,
    MsgGateClosed = 67,
    MsgGotGold = 68,
    MsgGotSilver = 69,
    MsgGotCopper = 70,
    MsgExtraLife = 71,
    MsgDeath = 72,
    MsgDeathZap = 73,
    MsgVolcano = 74,
};

// Appends a message; with the queue full the oldest one drops out.
void PushStatusMessage(int32_t id);
