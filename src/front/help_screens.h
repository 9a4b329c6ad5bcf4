#pragma once

// The thirteen help pages.
void HelpScreens();
