// Sprites and dialog text drawn with the program's own sheet, font and colour
// mode: the short forms the dialogs and the shell use.
#pragma once
#include <string>

#include "platform/image.h"

// The tile goes to program.drawing_target (the track-shot image while one is
// being drawn, else the screen).
void DrawTile(int column, int row, int x, int y);
// With the program's font, on the screen.
void DrawFontText(int x, int y, const std::string& text, Colour colour);
