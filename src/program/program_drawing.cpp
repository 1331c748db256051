#include "program/program_drawing.h"

#include "program/program.h"
#include "render/bitmap_font.h"
#include "render/sprite_sheet.h"

void DrawTile(int column, int row, int x, int y) {
  DrawTile(program.sprite_sheet, column, row, program.drawing_target, x, y, program.editor.low_colour);
}

void DrawFontText(int x, int y, const std::string& text, Colour colour) {
  DrawFontText(program.font, nullptr, x, y, text, colour);
}
