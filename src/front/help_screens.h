// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The thirteen help pages.
void HelpScreens();
