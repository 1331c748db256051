// The key and mouse dispatch of each pass of MainLoop: the mouse buttons edit
// the grid, choose from the palette and fix or cancel a paste; keys run the
// rows of the command table.
#pragma once
#include <string>

#include "app/main_loop.h"

struct Program;

// Before the buttons: Ctrl arming a selection, and what follows the pointer
// when it changes cell (paste preview, pointer status, keyboard cursor, which
// hides while a button is down).
void PrepareCommands(Program& p, const PointerCell& cell, int buttons);
// The button value as a whole: 1 left, 2 right, 4 middle, 0 none.
void HandleMouseButtons(Program& p, const PointerCell& cell, int buttons);
// F11 and F12 (seen only as held keys) join here, then the key is dispatched.
void DispatchKey(Program& p, const std::string& key, const PointerCell& cell);
