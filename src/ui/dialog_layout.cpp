/*
 * Draws the dialog panel and moves one shared cursor down it as text is printed. Opening a dialog
 * sets the cursor for its content, whole-line printing advances it by a fixed height, and button
 * code reads the same cursor to place its rows. Running text has a pen of its own, which every
 * whole line pulls back to the left margin.
 */
#include "ui/dialog_layout.h"

#include "platform/screen.h"
#include "render/bitmap_font.h"
#include "ui/text_encoding.h"
#include "ui/ui_context.h"

namespace {

// Counts bytes, so it holds for text with one byte per 8-pixel character.
int TextWidth(const std::string& text) { return 8 * static_cast<int>(text.size()); }

void AdvanceLine() {
  DialogLayout& layout = Ui().dialog_layout;
  // Placing a button at a point moves centre_x, so each new line restores it for the next row.
  layout.centre_x = DIALOG_CENTRE_X;
  layout.line_y += LINE_HEIGHT;
  layout.pen_x = layout.left_x;
  layout.pen_y = layout.line_y;
}

}  // namespace

void DrawFrame(int x1, int y1, int x2, int y2) {
  FillBox(nullptr, x1, y1, x2, y2, PANEL_COLOUR);
  DrawBox(nullptr, x1 + 2, y1 + 2, x2 - 2, y2 - 2, INK_COLOUR);
  DrawBox(nullptr, x1 + 3, y1 + 3, x2 - 3, y2 - 3, INK_COLOUR);
}

void OpenDialog(int half_width, int half_height, const std::string& title) {
  Ui().button_table.button_count = 0;
  DialogLayout& layout = Ui().dialog_layout;
  // With half sizes 28 and 10 the panel spans 682 - 224 = 458 to 906 across and 416 - 80 = 336 to
  // 496 down.
  const int left = DIALOG_CENTRE_X - 8 * half_width;
  const int top = DIALOG_CENTRE_Y - 8 * half_height;
  const int right = DIALOG_CENTRE_X + 8 * half_width;
  const int bottom = DIALOG_CENTRE_Y + 8 * half_height;
  DrawFrame(left, top, right, bottom);
  if (!title.empty()) {
    DrawCentredDefaultText(nullptr, DIALOG_CENTRE_X, top + 10, title, TITLE_COLOUR);
    DrawBox(nullptr, left + 48, top + 32, right - 48, top + 33, INK_COLOUR);
    // Content starts below the title and its two-pixel rule at top + 32; without a title it moves
    // up to top + 8.
    layout.line_y = top + 44;
  } else {
    layout.line_y = top + 8;
  }
  layout.centre_x = DIALOG_CENTRE_X;
  layout.left_x = left + 16;
  layout.pen_x = layout.left_x;
  layout.pen_y = layout.line_y;
}

void PrintCentredLine(int y, const std::string& text, Colour colour) {
  DialogLayout& layout = Ui().dialog_layout;
  if (y >= 0) layout.line_y = y;
  // Uses the fixed grid centre rather than layout.centre_x, which buttons may have moved.
  if (!text.empty()) DrawCentredDefaultText(nullptr, DIALOG_CENTRE_X, layout.line_y, text, colour);
  AdvanceLine();
}

void PrintFontLine(int y, const std::string& text, Colour colour) {
  DialogLayout& layout = Ui().dialog_layout;
  if (y >= 0) layout.line_y = y;
  // The bitmap font takes one byte per character, so the UTF-8 is decoded and mapped first.
  if (!text.empty()) DrawUiFontText(layout.left_x, layout.line_y, ToBitmapFontText(DecodeUtf8(text)), colour);
  AdvanceLine();
}

void PrintText(const std::string& text, bool end_line) {
  DialogLayout& layout = Ui().dialog_layout;
  DrawDefaultText(nullptr, layout.pen_x, layout.pen_y, text, layout.text_colour);
  if (end_line) {
    // Only the pen moves, not line_y: a whole line or button row that follows must have line_y set
    // past this text, or it lands on top of it.
    layout.pen_y += LINE_HEIGHT;
    layout.pen_x = layout.left_x;
  } else {
    layout.pen_x += TextWidth(text);
  }
}
