// SPDX-License-Identifier: GPL-2.0-or-later
// Keyboard and mouse, read by polling. keyState is indexed by the game's
// scan-code numbering; a key is down when bit 7 of its byte is set.
#pragma once

#include <cstdint>

constexpr uint8_t ScanEscape = 0x01;
constexpr uint8_t Scan1 = 0x02;
constexpr uint8_t ScanTab = 0x0F;
constexpr uint8_t ScanReturn = 0x1C;
constexpr uint8_t ScanP = 0x19;
constexpr uint8_t ScanS = 0x1F;
constexpr uint8_t ScanB = 0x30;
constexpr uint8_t ScanF2 = 0x3C;
constexpr uint8_t ScanF12 = 0x58;
constexpr uint8_t ScanUp = 0xC8;
constexpr uint8_t ScanLeft = 0xCB;
constexpr uint8_t ScanRight = 0xCD;
constexpr uint8_t ScanDown = 0xD0;

struct MouseState {
    int32_t lX = 0, lY = 0, lZ = 0;
    uint8_t rgbButtons[4] = {0, 0, 0, 0};
    bool positioned = false; // the system pointer's place is known (in a window)
    int32_t x = 0, y = 0;
};

// A pointer of the game's moved by the last mouse read and kept within
// [low, high]: to the system pointer where it is known, else by the
// movement times `speed`.
int32_t MovedPointer(int32_t at, int32_t movement, int32_t place, int32_t speed, int32_t low, int32_t high);

extern uint8_t keyState[256];
extern MouseState mouseState;

void OpenInput();
void ReadKeyboard();
// A replay's keys: while a feed is set, every keyboard read hands it the
// keys read, for it to put its own in.
void FeedKeys(void (*feed)(uint8_t keys[256]));
void ReadMouse();
bool KeyHeld(uint8_t code); // in the last ReadKeyboard
// True once after the window lost the focus or was minimised.
bool WindowWentAway();
bool LeftButtonDown();
void WaitKeyRelease(uint8_t code);
void CloseInput();

// The three keys read through the system's asynchronous key state.
// While set, the asynchronous keys read as up and the machine is not asked:
// a search that plays frames of the rules in the middle of the program must
// neither see the player's keys nor take them (or the window's close) from
// the screen that runs it.
void KeepAsyncKeysAway(bool away);
bool AsyncKeysKeptAway();
bool EscapeHeld();
bool F2Held();
bool EnterHeld();
