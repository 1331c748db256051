// The layout cursor of the open dialog: every dialog is a framed panel centred
// on the grid with lines of text laid out top to bottom.  There are no widget
// objects; one DialogLayout (in the ui context, ui_context.h) tracks where the next
// line, text run and button row go.
#pragma once
#include <cstdint>
#include <string>

#include "platform/image.h"

constexpr Colour PANEL_COLOUR = 0xFF1E1E32;
constexpr Colour INK_COLOUR = 0xFFC8C8C8;
constexpr Colour MESSAGE_COLOUR = 0xFFC8C8F0;
constexpr Colour TITLE_COLOUR = 0xFFFFFFFF;
constexpr Colour LABEL_COLOUR = 0xFFA0A0F0;
constexpr Colour LINK_COLOUR = 0xFF32C8F0;

// The centre of the 30 x 30 grid of 22-pixel cells whose top-left is (352, 86).
constexpr int DIALOG_CENTRE_X = 352 + 15 * 22;
constexpr int DIALOG_CENTRE_Y = 86 + 330;

constexpr int LINE_HEIGHT = 16;

struct DialogLayout {
  int centre_x = DIALOG_CENTRE_X;  // anchor of button rows
  int line_y = 0;                  // top of the next line of content
  int left_x = 0;                  // left margin of the content
  int pen_x = 0;                   // where PrintText continues
  int pen_y = 0;
  Colour text_colour = INK_COLOUR;  // PrintText's colour
};

// A dark panel with a two-pixel light border two pixels inside its edge.
void DrawFrame(int x1, int y1, int x2, int y2);
// Half sizes in units of 8 pixels; an empty title draws no title.  A new
// dialog starts with an empty button table.
void OpenDialog(int half_width, int half_height, const std::string& title);
// A negative y keeps the current line.  Built-in font, centred on the grid.
void PrintCentredLine(int y, const std::string& text, Colour colour);
// As PrintCentredLine, but left-aligned at left_x in the bitmap font; `text`
// is UTF-8.
void PrintFontLine(int y, const std::string& text, Colour colour);
void PrintText(const std::string& text, bool end_line);
