#pragma once

// The map editor, a modal screen run from the menu.
void EditorSetup();
void EditorFrame(); // sets editorDone when the editor is left
