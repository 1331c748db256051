// Sprites and dialog text drawn with the program's own sheet, font and colour
// mode: the short forms the dialogs and the shell use.
#pragma once
#include <string>

#include "platform/image.h"

struct Program;

// On the screen, with the program's sheet and colour mode.
void DrawTile(const Program& p, int column, int row, int x, int y);

// With the program's font, on the screen.
void DrawFontText(const Program& p, int x, int y, const std::string& text, Colour colour);
