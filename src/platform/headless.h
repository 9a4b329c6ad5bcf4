// SPDX-License-Identifier: GPL-2.0-or-later
// What tests and the headless driver can do to the headless backend:
// press keys, move the mouse, close the window, look at presented frames.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace plat::headless {

// Keys by the game's scan-code numbering (Escape 0x01, F2 0x3C and Enter
// 0x1C also answer the asynchronous key reads).
void SetKey(uint8_t code, bool down);
void MoveMouse(int32_t dx, int32_t dy);
void SetLeftButton(bool down);
void RequestClose();

// Frames presented so far, and the last one.
uint64_t FrameCount();
const std::vector<uint32_t>& LastFrame();
// Every frame, when the backend was asked to keep them.
const std::vector<std::vector<uint32_t>>& KeptFrames();
// For each kept frame, whether it was presented as possibly changed.
const std::vector<bool>& KeptFramesChanged();

// Called when the virtual clock runs far past the time limit while the game
// no longer takes messages, so that a driver can end the run.
void OnTimeLimitExceeded(std::function<void()> handler);

// Called at every read of the keyboard, just before the read, so that a
// driver can press keys for exactly that read.
void OnKeyboardRead(std::function<void()> observer);

// Called after every presented frame, on every screen.
void OnFramePresented(std::function<void()> observer);

} // namespace plat::headless
