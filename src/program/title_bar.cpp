/*
 * Composes the title text and paints the bar with it. Composing needs no screen, and painting
 * takes finished text, so the two can be used apart.
 */
#include "program/title_bar.h"

#include "platform/screen.h"
#include "platform/text.h"
#include "program/program.h"
#include "render/sprite_sheet.h"
#include "ui/text_encoding.h"

namespace {

constexpr Colour TITLE_BAR_COLOUR = 0xFF3C3C64;

}  // namespace

std::string ComposeTitle(const std::string& title, const std::string& author, const std::string& file_name) {
  std::string text = Trimmed(title);
  // With no title and file name "RING1.TRK" the result ends in " - RING1.TRK".
  if (text.empty()) text = Trimmed(file_name);
  const std::string by = Trimmed(author);
  // An author alone is dropped: without a title or file name there is nothing to attach it to.
  if (!text.empty() && !by.empty()) text += " (by " + by + ")";
  std::string full = std::string(PROGRAM_NAME) + " " + PROGRAM_VERSION;
  if (!text.empty()) full += " - " + text;
  return ToBuiltInFontText(DecodeUtf8KeepingBytes(full));  // a file name need not be UTF-8
}

void DrawTitleBar(const std::string& text, const SpriteSheet& sheet, bool low_colour, Image* target) {
  // Fills rows 0 to 31 first, since the text and icon are drawn over it.
  FillBox(target, 0, 0, SCREEN_WIDTH - 1, 31, TITLE_BAR_COLOUR);
  DrawCentredDefaultText(target, 512, 8, text, 0xFFFFFFFF);
  DrawTile(sheet, PLYME_ICON_COLUMN, PLYME_ICON_ROW, target, 16, 4, low_colour);
}
