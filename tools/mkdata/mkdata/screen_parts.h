// SPDX-License-Identifier: GPL-2.0-or-later
// The screens' pictures by group; each writes its files into the game
// folder and returns false when one could not be written.
#pragma once

#include <filesystem>

#include "mkdata/canvas.h"
#include "mkdata/screen_field_art.h"

// Quarn/: "Back", "Book1".."Book5", the six menu icons, "Cursor", "Loadbar"
// and the program's icon "Icon".
bool WriteMenuPictures(const std::filesystem::path& gameFolder);
// Quarn/: the save and load panels, the slot digits, the level-selection
// buttons and "Paused"; MapEditor/: the map panels.
bool WritePanelPictures(const std::filesystem::path& gameFolder);
// MapEditor/: "mapedit", "editback", "slider" and "clear".
bool WriteEditorPictures(const std::filesystem::path& gameFolder, const FieldArt& field);
// The editor's sheet of tool icons as it is written to "mapedit".
Canvas ToolSheet(const FieldArt& field);
// Help/: "Help1".."Help13".
bool WriteHelpPictures(const std::filesystem::path& gameFolder, const FieldArt& field);
// Quarn/: "Credits", "diag1".."diag5", "petc", and the textures "Logo",
// "Death" and "Blank".
bool WriteStoryPictures(const std::filesystem::path& gameFolder);
