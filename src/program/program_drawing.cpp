/*
 * Supplies the program's sprite sheet, font and low-colour flag to the general drawing procedures,
 * with a null target for the screen.
 */
#include "program/program_drawing.h"

#include "program/program.h"
#include "render/bitmap_font.h"
#include "render/sprite_sheet.h"

void DrawTile(const Program& p, int column, int row, int x, int y) {
  DrawTile(p.sprite_sheet, column, row, nullptr, x, y, p.editor.low_colour);
}

void DrawFontText(const Program& p, int x, int y, const std::string& text, Colour colour) {
  DrawFontText(p.font, nullptr, x, y, text, colour);
}
