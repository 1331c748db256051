/*
 * Shows the track's metadata as a column of rows, lets the user edit some of them in place, and
 * writes them back on Update. ShownTexts fills one array of display strings, indexed like ROWS;
 * RunDialog and EditRow change only that array, so Cancel has nothing to undo. Update turns the
 * strings back into metadata through Stored, which reverses the placeholders put in by Shown. Row
 * positions come from RowsArea for drawing and hit-testing alike, so the two stay in step.
 */
#include "screens/track_information_dialog.h"

#include <array>
#include <string>

#include "files/track_information.h"
#include "files/utf8_text.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "program/program.h"
#include "program/program_drawing.h"
#include "program/screen_drawing.h"
#include "program/screen_updates.h"
#include "render/bitmap_font.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/text_encoding.h"
#include "ui/text_field.h"
#include "ui/ui_context.h"

namespace {

constexpr int UPDATE = 1, CANCEL = 2;
constexpr int ROW_COUNT = 7, ROW_HEIGHT = 48;
constexpr int TEXT_LENGTH = 64;
constexpr Colour VALUE_COLOUR = 0xFFA0A0F0;
constexpr Colour HOVER_COLOUR = 0xFF0A0A0A;

struct InfoRow {
  const char* label;
  const char* placeholder;  // shown for an empty value; "" for rows that are never empty
  bool editable;
};

// The order is fixed: ShownTexts fills its array in this order, and Update picks out rows 0, 1, 5
// and 6 by number.
const InfoRow ROWS[ROW_COUNT] = {
    {"Track title:", "Untitled", true},   {"Author:", "Anonymous", true},  {"Date created:", "Unknown", false},
    {"Created with:", "", false},         {"Editing time:", "Unknown", false}, {"Comment:", "No comment", true},
    {"Championship information:", "No info", true},
};

// The rows lie one under another from `top`; each has 8 pixels of band above
// its label and below its value.
struct RowsArea {
  int left = 0, top = 0;
  int BandTop(int row) const { return top + 8 + ROW_HEIGHT * row; }
  int LabelY(int row) const { return BandTop(row) + 8; }
  int ValueY(int row) const { return BandTop(row) + 24; }
  // The row under the pointer, or -1.
  int RowAt(int x, int y) const {
    // Points above the first band must go before the division, which rounds towards zero: 5 pixels
    // too high would give -5 / 48 = 0, the first row. At the lower limit, y = top + 344 gives 336
    // / 48 = 7, which the next check turns into -1.
    if (x < left - 8 || x > left + 536 || y < top + 8 || y > top + 344) return -1;
    const int row = (y - top - 8) / ROW_HEIGHT;
    return row < ROW_COUNT ? row : -1;
  }
};

using RowTexts = std::array<std::string, ROW_COUNT>;

std::string Shown(const std::string& value, int row) {
  const std::string text = FirstCharacters(value, TEXT_LENGTH);
  return Trimmed(text, " \t").empty() ? ROWS[row].placeholder : text;
}

// An untitled track borrows a title from its file name, and Update then stores that as the title
// even if the row was not touched. The editing time is worked out once, as the dialog opens, and
// does not tick.
RowTexts ShownTexts(Program& p) {
  const TrackMetadata& m = p.metadata;
  std::string title = m.title;
  if (title.empty() && !Trimmed(p.current_file_name, " \t").empty())
    title = TitleFromFileName(p.current_file_name);
  return {Shown(title, 0),
          Shown(m.author, 1),
          CreationDateText(m.creation_date),
          CreatedWithText(m.tool, m.tool_version),
          EditingTimeText(m.editing_time, ReadClock() - m.session_start),
          Shown(m.comment, 5),
          Shown(m.tour_info, 6)};
}

void DrawRow(Program& p, const RowsArea& area, const RowTexts& texts, int row, Colour background) {
  // The box ends one pixel short of the next band: row 0 fills top + 8 to top + 55 and row 1
  // starts at top + 56, so redrawing one row leaves its neighbours alone.
  FillBox(nullptr, area.left - 8, area.BandTop(row), area.left + 536, area.BandTop(row) + ROW_HEIGHT - 1, background);
  DrawDefaultText(nullptr, area.left, area.LabelY(row), ROWS[row].label, INK_COLOUR);
  DrawFontText(p, area.left, area.ValueY(row), ToBitmapFontText(DecodeUtf8(texts[row])), VALUE_COLOUR);
}

// The field edits the row in place until Enter, Esc or a click on a button;
// the button clicked, or 0.
int EditRow(Program& p, const RowsArea& area, RowTexts& texts, int row) {
  // A placeholder is not offered for editing; the field starts empty instead.
  std::string text = texts[row] == ROWS[row].placeholder ? "" : texts[row];
  TextField& field = Ui().text_field;
  field.max_length = TEXT_LENGTH;
  field.x = area.left;
  field.y = area.ValueY(row);
  field.filename_only = false;
  field.background_colour = HOVER_COLOUR;
  field.reset = true;
  int button = 0;
  for (;;) {
    NextInputFrame();
    button = PollButtons();
    const std::string key = PollTextField(text);
    // Enter, Esc and a button all leave by the same path, so the text in the field goes into the
    // row in each case.
    if (button != 0 || key == "\r" || key == "\x1b") break;
  }
  texts[row] = Trimmed(text, " \t").empty() ? ROWS[row].placeholder : text;
  DrawRow(p, area, texts, row, HOVER_COLOUR);
  Sleep(300);
  // Keys queued during the pause are dropped, or RunDialog could take a repeated Enter or Esc as
  // Update or Cancel for the whole dialog.
  DrainKeys();
  return button;
}

// A row still showing its placeholder is stored as empty: "Anonymous" in row 1 gives "". Typing
// that same word by hand has the same result.
std::string Stored(const RowTexts& texts, int row) {
  const std::string text = Trimmed(texts[row], " \t");
  return text == ROWS[row].placeholder ? "" : text;
}

void Update(Program& p, const RowTexts& texts) {
  TrackMetadata& m = p.metadata;
  // Kept for comparison, so that an Update that alters nothing does not mark the track as
  // modified.
  const TrackMetadata before = m;
  m.title = Stored(texts, 0);
  m.author = Stored(texts, 1);
  m.comment = Stored(texts, 5);
  m.tour_info = Stored(texts, 6);
  // Quitting must ask before these changes are lost.
  if (!(m == before)) p.editor.track_modified = true;
}

void RedrawScreen(Program& p) {
  DrawTitleBar(p);
  RedrawGrid(p);
  RedrawPanel(p);
}

void WaitForKeyRelease(int scan) {
  while (CurrentInput().KeyDownNow(scan)) NextFrameDroppingKeys();
}

int RunDialog(Program& p, const RowsArea& area, RowTexts& texts) {
  int highlighted = -1;
  for (;;) {
    const MouseState mouse = NextInputFrame().Mouse();
    int row = area.RowAt(mouse.x, mouse.y);
    if (row >= 0 && !ROWS[row].editable) row = -1;
    // Rows are redrawn only when the highlight moves: the old one back to the panel colour, the
    // new one in the hover colour.
    if (row != highlighted) {
      if (highlighted >= 0) DrawRow(p, area, texts, highlighted, PANEL_COLOUR);
      if (row >= 0) DrawRow(p, area, texts, row, HOVER_COLOUR);
      highlighted = row;
    }
    int button = 0;
    if (row >= 0 && mouse.buttons == 1) button = EditRow(p, area, texts, row);
    if (button == 0) button = PollButtons(mouse);
    if (button == UPDATE || button == CANCEL) return button;
    const std::string key = TakeKey();
    if (key == "\r") {
      WaitForKeyRelease(Held::ENTER);
      return UPDATE;
    }
    if (key == "\x1b") {
      WaitForKeyRelease(Held::ESC);
      return CANCEL;
    }
  }
}

}  // namespace

void TrackInformationDialog(Program& p) {
  if (p.storage_format == StorageFormat::Raw) {
    MessageBox("Format set to one-file to allow for metadata", "Warning!");
    // The switch comes before any choice is made, so it stands after Cancel too.
    p.storage_format = StorageFormat::OneFile;
    RedrawScreen(p);
  }
  Ui().button_table.button_count = 0;
  OpenDialog(36, 29, "Track Information");
  const RowsArea area{Ui().dialog_layout.left_x, Ui().dialog_layout.line_y};
  RowTexts texts = ShownTexts(p);
  for (int row = 0; row < ROW_COUNT; ++row) DrawRow(p, area, texts, row, PANEL_COLOUR);
  // The rows were placed by their own arithmetic, so the layout is moved past their foot by hand
  // before the buttons are added.
  Ui().dialog_layout.line_y = area.top + 344 + LINE_HEIGHT;
  AddButton(" Cancel ", CANCEL, 0, 16);
  AddButton(" Update ", UPDATE, 0, 16);
  DrawButtons();
  if (RunDialog(p, area, texts) == UPDATE) Update(p, texts);
  Ui().button_table.button_count = 0;
  WaitForMouseRelease();
  DrainKeys();
  RedrawScreen(p);
}
