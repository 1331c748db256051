/*
 * Lets the user pick the grid's background from a column of rows, highlighting the one under the
 * pointer. BackgroundRows carries the layout, the highlight and the custom byte between the
 * drawing and hit-testing helpers. Keys change only that local byte; the grid is written when a
 * row is clicked, which also closes the dialog, so leaving any other way keeps the old background.
 */
#include "screens/background_dialog.h"

#include <cstdio>

#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/program_drawing.h"
#include "render/sprite_sheet.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

namespace {

constexpr int CANCEL = 1;
constexpr int ROW_HEIGHT = 50;
constexpr int ROW_HALF_WIDTH = 125;  // the highlight box is 251 x 49
constexpr int HIT_HALF_WIDTH = 126;
constexpr int FIRST_STRIP_ROW = 22;  // of the sprite sheet; one row a background
constexpr int STRIP_CELLS = 10;

constexpr Colour NAME_COLOUR = 0xFF46C8F0;
constexpr Colour CUSTOM_COLOUR = 0xFFF0A032;
constexpr Colour HIGHLIGHT = 0xFF0A0A0A;

constexpr const char* NAMES[] = {"Desert", "Tropical", "Alpine", "City", "Country", "Custom/Chaotic"};

struct BackgroundRows {
  int rows = NAMED_BACKGROUNDS;
  int top = 0;  // the first content line
  int cx = DIALOG_CENTRE_X;
  std::uint8_t custom = FIRST_CUSTOM_BACKGROUND;
  int highlighted = -1;  // -1 = none
};

// Row 2 begins at top + 108. Boxes are 49 high on a pitch of 50, which leaves one line between
// neighbours.
int RowTop(const BackgroundRows& d, int k) { return d.top + ROW_HEIGHT * k + 8; }

void DrawCustomValue(const BackgroundRows& d) {
  char text[16];
  std::snprintf(text, sizeof text, "Background #%02X", static_cast<unsigned>(d.custom));
  // The text has 14 characters of 8 pixels, 112 in all, so starting 56 left of the centre centres
  // it. The offset 286 is row 5 (250) plus 36. The box takes the row's current colour because a
  // key redraws this text alone.
  const int x = d.cx - 56, y = d.top + 286;
  FillBox(nullptr, x, y, x + 8 * 14 - 1, y + LINE_HEIGHT - 1, d.highlighted == NAMED_BACKGROUNDS ? HIGHLIGHT : PANEL_COLOUR);
  DrawDefaultText(nullptr, x, y, text, CUSTOM_COLOUR);
}

void DrawRow(Program& p, const BackgroundRows& d, int k) {
  const int y = RowTop(d, k);
  FillBox(nullptr, d.cx - ROW_HALF_WIDTH, y, d.cx + ROW_HALF_WIDTH, y + ROW_HEIGHT - 2,
          k == d.highlighted ? HIGHLIGHT : PANEL_COLOUR);
  const std::string name = NAMES[k];
  DrawCentredDefaultText(nullptr, d.cx, d.top + ROW_HEIGHT * k + 16, name, NAME_COLOUR);
  if (k < NAMED_BACKGROUNDS) {
    // Columns -5 to 4 put five tiles on each side of the centre.
    for (int c = 0; c < STRIP_CELLS; ++c)
      DrawTile(p, c, FIRST_STRIP_ROW + k, d.cx + TILE_SIZE * (c - 5), d.top + ROW_HEIGHT * k + 32);
  } else {
    DrawCustomValue(d);
  }
}

int RowAt(const BackgroundRows& d, const MouseState& mouse) {
  if (mouse.x < d.cx - HIT_HALF_WIDTH || mouse.x > d.cx + HIT_HALF_WIDTH) return -1;
  const int offset = mouse.y - RowTop(d, 0);
  // Negative offsets must be refused before dividing: -1 / 50 is 0 and would hit the first row.
  // Offset 49 is still row 0 and 50 is row 1.
  if (offset < 0 || offset >= ROW_HEIGHT * d.rows) return -1;
  return offset / ROW_HEIGHT;
}

void Highlight(Program& p, BackgroundRows& d, int k) {
  if (k == d.highlighted) return;
  const int old = d.highlighted;
  // DrawRow picks its colour from this field, so it must change before either row is redrawn.
  d.highlighted = k;
  if (old >= 0) DrawRow(p, d, old);
  if (k >= 0) DrawRow(p, d, k);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::uint8_t CustomBackgroundAfterKey(std::uint8_t custom, const std::string& key) {
  if (key == "+" || key == "=") return static_cast<std::uint8_t>(custom + 1);
  if (key == "-") return static_cast<std::uint8_t>(custom - 1);
  // The cast drops the older high digit: 05 then "A" gives 5A, then "3" gives A3.
  if (key.size() == 1 && HexDigit(key[0]) >= 0) return static_cast<std::uint8_t>(custom * 16 + HexDigit(key[0]));
  return custom;
}

void BackgroundDialog(Program& p) {
  const bool custom_allowed = p.editor.allow_conflicts;
  BackgroundRows d;
  d.rows = custom_allowed ? NAMED_BACKGROUNDS + 1 : NAMED_BACKGROUNDS;
  Ui().button_table.button_count = 0;
  OpenDialog(25, custom_allowed ? 28 : 25, "Select Background");
  d.top = Ui().dialog_layout.line_y;
  for (int k = 0; k < d.rows; ++k) DrawRow(p, d, k);
  Ui().dialog_layout.line_y = RowTop(d, d.rows) + 8;
  AddButton(" Cancel ", CANCEL, 0, 16);
  DrawButtons();
  WaitForMouseRelease();
  for (;;) {
    const MouseState mouse = NextInputFrame().Mouse();
    if (PollButtons(mouse) == CANCEL) break;
    const int k = RowAt(d, mouse);
    Highlight(p, d, k);
    if (mouse.buttons & 2) break;
    if (mouse.buttons == 1 && k >= 0) {
      // A named row's number is itself the background byte; the row after them stands for the
      // custom byte.
      p.grid.background = k < NAMED_BACKGROUNDS ? static_cast<std::uint8_t>(k) : d.custom;
      break;
    }
    const std::string key = TakeKey();
    if (key == "\x1B") break;
    if (key.empty()) continue;
    const std::uint8_t custom = CustomBackgroundAfterKey(d.custom, key);
    // The byte follows the keys even when its row is absent, but RowAt then never returns that
    // row, so it cannot be chosen.
    if (custom != d.custom) {
      d.custom = custom;
      if (custom_allowed) DrawCustomValue(d);
    }
  }
  Ui().button_table.button_count = 0;
  // Keeps the closing click and any waiting keys from reaching the editor.
  WaitForMouseRelease();
  DrainKeys();
}
