/*
 * Builds the single shared context on first use and draws text through its font.
 */
#include "ui/ui_context.h"

UiContext& Ui() {
  static UiContext context;
  return context;
}

void DrawUiFontText(int x, int y, const std::string& text, Colour colour) {
  if (const BitmapFont* font = Ui().font) DrawFontText(*font, nullptr, x, y, text, colour);
}
