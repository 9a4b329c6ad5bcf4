// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Makes the state files, reads the configuration, sets the display mode and
// opens every device; a missing configuration or display mode destroys the
// window (the window procedure then reports it).
void StartUp();
void ShutDown();
