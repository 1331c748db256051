// The toolkit's own state, which only ui/ reaches: the open dialog's layout and
// button table (with the hovered button, kept between dialogs), the one text
// field, and the font dialog text is drawn in.  A test starts afresh with
// `Ui() = UiContext{}`.
#pragma once
#include "render/bitmap_font.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/text_field.h"

struct UiContext {
  DialogLayout dialog_layout;
  ButtonTable button_table;
  TextField text_field;
  const BitmapFont* font = nullptr;  // set once the program has loaded its font
};

UiContext& Ui();

// Bitmap-font text (font codes, one byte a character) on the screen in the
// toolkit's font; nothing before a font is set.
void DrawUiFontText(int x, int y, const std::string& text, Colour colour);
