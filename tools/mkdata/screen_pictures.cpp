// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/parts.h"
#include "mkdata/screen_field_art.h"
#include "mkdata/screen_parts.h"

// The field pictures are written first, so the help pages and the editor's
// tools can show the game's own tiles.
bool WriteScreenPictures(const std::filesystem::path& gameFolder) {
    const FieldArt field(gameFolder);
    bool ok = WriteMenuPictures(gameFolder);
    ok = WritePanelPictures(gameFolder) && ok;
    ok = WriteEditorPictures(gameFolder, field) && ok;
    ok = WriteHelpPictures(gameFolder, field) && ok;
    ok = WriteStoryPictures(gameFolder) && ok;
    return ok;
}
