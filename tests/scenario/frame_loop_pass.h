// SPDX-License-Identifier: GPL-2.0-or-later
// One pass of the program's frame loop, as a scenario drives it: at most one
// window message, then one step of the state machine. The program must not
// have ended.
#pragma once

#include <gtest/gtest.h>

#include "app/state_machine.h"
#include "platform/platform.h"

namespace scenario {

inline void Pass() {
    plat::Message message;
    if (plat::TakeMessage(message)) {
        ASSERT_NE(message.type, plat::MessageType::Quit);
        plat::DispatchMessage(message);
    }
    GameStep();
}

} // namespace scenario
