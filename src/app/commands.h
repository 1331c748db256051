// The key and mouse dispatch of each pass of MainLoop: edits of the grid,
// choices of the editor state, selections, the clipboard and its paste
// preview, undo and redo, and the calls of the dialogs.
#pragma once
#include <string>

#include "app/main_loop.h"
#include "model/region.h"

struct EditorState;

// Before the buttons: Ctrl arming a selection, and what follows the pointer
// when it changes cell (paste preview, pointer status, keyboard cursor, which
// hides while a button is down).
void PrepareCommands(const PointerCell& cell, int buttons);
// The button value as a whole: 1 left, 2 right, 4 middle, 0 none.
void HandleMouseButtons(const PointerCell& cell, int buttons);
// F11 and F12 (seen only as held keys) join here, then the key is dispatched.
void DispatchKey(const std::string& key, const PointerCell& cell);

// The layers a paste, a cut or a region delete touches.
RegionLayers PasteLayers(const EditorState& editor);
