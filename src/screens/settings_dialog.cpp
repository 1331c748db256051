/*
 * Edits the program's settings in a form of four text rows and five drop-down lists, and stores
 * them on request. SettingsDialog fills a SettingsForm from the current settings and draws it;
 * RunForm then polls lists, rows, buttons and keys, and hands a clicked row to EditRow until a
 * button or key ends the dialog. Save applies the form to a copy of the settings and adopts that
 * copy once the file is written. The button table, the layout and the text field are shared
 * through Ui(), so they are set up before use and the buttons are cleared afterwards.
 */
#include "screens/settings_dialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/calibration_base.h"
#include "platform/fs.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "program/program.h"
#include "program/program_drawing.h"
#include "render/bitmap_font.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/drop_down_list.h"
#include "ui/format_lap_time.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/parse_lap_time.h"
#include "ui/text_encoding.h"
#include "ui/text_field.h"
#include "ui/ui_context.h"

namespace {

constexpr int SAVE = 1, CANCEL = 2;
constexpr Colour ROW_HOVER_COLOUR = 0xFF0A0A0A;
constexpr int TRACK_ROW = 0, STUNTS_ROW = 1, AUTHOR_ROW = 2, TIME_ROW = 3, ROW_COUNT = 4;
constexpr int ROW_SPACING = 48;
constexpr int ROW_HEIGHT = 40;  // label, value and a margin around them
constexpr int VALUE_MAX_LENGTH = 64;
constexpr int EDIT_PAUSE_MS = 300;
constexpr std::int64_t SHORTEST_TIME = 6000, LONGEST_TIME = 60000;  // one to ten minutes
constexpr int LIST_WIDTH = 240, LIST_HEIGHT = 32, LIST_SPACING = 40, COLUMN_OFFSET = 304;
constexpr int FORMAT_LIST = 0, GRID_LIST = 1, CONFLICT_LIST = 2, ALLOW_LIST = 3, GAME_LIST = 4, LIST_COUNT = 5;

// The list's items in order; item 1 is the "on" choice of the switch lists.
constexpr StorageFormat FORMAT_ITEMS[] = {StorageFormat::OneFile, StorageFormat::BinarySplit, StorageFormat::TextSplit,
                                          StorageFormat::Raw};

struct Row {
  std::string label;
  std::string value;  // UTF-8, as shown
  int y = 0;          // top of the label; the value is one line below
};

// Editing changes the rows' text and the lists here and nowhere else, which is why Cancel has
// nothing to undo. The two opening values let Save tell an untouched row from an edited one.
struct SettingsForm {
  std::array<Row, ROW_COUNT> rows;
  int x1 = 0, x2 = 0;  // the rows' hover boxes
  int hovered = -1;
  std::array<DropDownList, LIST_COUNT> lists;
  CalibrationBase base;
  std::string first_time;  // the calibration time as the dialog opened with it
  std::string first_track_path;  // the track path as the dialog opened with it
};

void DrawRow(Program& p, const SettingsForm& form, int i, bool dark) {
  const Row& row = form.rows[i];
  FillBox(nullptr, form.x1, row.y - 4, form.x2, row.y - 4 + ROW_HEIGHT - 1, dark ? ROW_HOVER_COLOUR : PANEL_COLOUR);
  const int x = Ui().dialog_layout.left_x;
  DrawDefaultText(nullptr, x, row.y, row.label, INK_COLOUR);
  // A long path stops at the row's edge instead of running out of the dialog.
  const std::size_t fits = static_cast<std::size_t>((form.x2 - x) / 8);
  // Characters are 8 pixels wide. The text is converted before it is cut, so the limit counts
  // characters of the font and cannot split a UTF-8 sequence.
  DrawFontText(p, x, row.y + LINE_HEIGHT, ToBitmapFontText(DecodeUtf8(row.value)).substr(0, fits), LABEL_COLOUR);
}

// Uses the same 40-pixel boxes as DrawRow. With rows 48 apart, the 8 pixels between two boxes
// belong to no row and give -1.
int RowAt(const SettingsForm& form, const MouseState& mouse) {
  if (mouse.x < form.x1 || mouse.x > form.x2) return -1;
  for (int i = 0; i < ROW_COUNT; ++i)
    if (mouse.y >= form.rows[i].y - 4 && mouse.y < form.rows[i].y - 4 + ROW_HEIGHT) return i;
  return -1;
}

void UpdateHover(Program& p, SettingsForm& form, int row) {
  // Leaves early when nothing moved, so that at most two rows are repainted, and just when the
  // pointer crosses an edge.
  if (row == form.hovered) return;
  if (form.hovered >= 0) DrawRow(p, form, form.hovered, false);
  if (row >= 0) DrawRow(p, form, row, true);
  form.hovered = row;
}

DropDownList List(const std::vector<std::string>& items, int selected, int x, int y) {
  return MakeDropDownList(items, selected, x, y, x + LIST_WIDTH - 1, y + LIST_HEIGHT - 1);
}

// The list item for a format, counted from 1; a format that is not in the table shows as the first
// item.
int FormatItem(StorageFormat format) {
  for (int i = 0; i < 4; ++i)
    if (FORMAT_ITEMS[i] == format) return i + 1;
  return 1;
}

void ServeLists(SettingsForm& form) {
  for (DropDownList& list : form.lists) PollDropDownList(list);
}

std::string ShortcutPath(Settings& settings, const std::string& name, const std::string& otherwise) {
  const DirectoryLink* link = FindShortcut(settings, name);
  return link ? link->path : otherwise;
}

// Tokens times the calibration give hundredths of a second: 8000 tokens at 1.5 make 12000, two
// minutes. Save divides by the same tokens to get the calibration back.
std::int64_t CalibrationTime(const CalibrationBase& base, double calibration) {
  return std::max<std::int64_t>(0, std::llround(base.tokens * calibration));
}

// The value as the row keeps it once editing ends.
std::string SettledValue(int row, const std::string& typed) {
  std::string value = Trimmed(typed, WHITE_SPACE);
  if (row == TRACK_ROW && value.empty()) return CurrentDirectory();
  // Times are held in range here, at the end of the editing: 45 seconds, 4500, becomes 6000, one
  // minute. The text is also rewritten in the standard form, so Save can parse it again.
  if (row == TIME_ROW) return FormatLapTime(std::clamp(ParseLapTime(value), SHORTEST_TIME, LONGEST_TIME));
  return value;
}

// Edits row i in place until Enter, Esc or a click on a button; returns that
// button's id, or 0 when a key ended the editing.
int EditRow(Program& p, SettingsForm& form, int i) {
  // A reference, so the field types straight into the form; there is no earlier text to return to.
  Row& row = form.rows[i];
  UpdateHover(p, form, i);
  TextField& field = Ui().text_field;
  // The text field is shared with other dialogs, so what they may have set differently is set anew
  // for each edit.
  field.max_length = VALUE_MAX_LENGTH;
  field.x = Ui().dialog_layout.left_x;
  field.y = row.y + LINE_HEIGHT;
  field.filename_only = false;
  field.background_colour = ROW_HOVER_COLOUR;
  field.reset = true;
  WaitForMouseRelease();
  int button = 0;
  for (;;) {
    NextInputFrame();
    // The lists go on working while a row is being edited.
    ServeLists(form);
    // The other rows keep their hover; the edited one stays dark under the field.
    const int under = RowAt(form, CurrentInput().Mouse());
    if (under != form.hovered) {
      // The edited row is left out of both repaints, as DrawRow would paint over the text field.
      if (form.hovered >= 0 && form.hovered != i) DrawRow(p, form, form.hovered, false);
      if (under >= 0 && under != i) DrawRow(p, form, under, true);
      form.hovered = under;
    }
    // A click on Save or Cancel ends the editing first; the row is still settled below before the
    // id goes back, so Save reads a cleaned value.
    button = PollButtons();
    if (button != 0) break;
    const std::string key = PollTextField(row.value);
    if (key == "\r" || key == "\x1B") break;  // Esc keeps what was typed
  }
  Sleep(EDIT_PAUSE_MS);
  // Keys that came during the pause are dropped, because RunForm would take a second Enter as Save
  // and a second Esc as Cancel.
  DrainKeys();
  row.value = SettledValue(i, row.value);
  // The row stays dark just when the pointer is still over it.
  DrawRow(p, form, i, form.hovered == i);
  return button;
}

int RunForm(Program& p, SettingsForm& form) {
  for (;;) {
    NextInputFrame();
    ServeLists(form);
    const MouseState mouse = CurrentInput().Mouse();
    const int row = RowAt(form, mouse);
    UpdateHover(p, form, row);
    if (row >= 0 && mouse.buttons == 1) {
      if (const int button = EditRow(p, form, row); button != 0) return button;
      // The mouse state and row read above are out of date after an edit, so the loop starts again
      // with a new frame.
      continue;
    }
    if (const int button = PollButtons(); button != 0) return button;
    const std::string key = TakeKey();
    // Enter and Esc end the whole dialog here, while inside EditRow they end just the row.
    if (key == "\r") return SAVE;
    if (key == "\x1B") return CANCEL;
  }
}

// A directory row's shortcut.  An emptied path takes the shortcut away: the
// file would otherwise bring it back as the root directory.
void SetShortcut(Settings& settings, const std::string& name, const std::string& typed) {
  const std::string path = WithTrailingSeparator(Trimmed(typed, WHITE_SPACE));
  // The pointer leads into the settings' own vector and is no longer valid once that vector is
  // changed, so each branch uses it at most once.
  DirectoryLink* link = FindShortcut(settings, name);
  if (path.empty()) {
    // The pointer's distance from the start of the data gives the index that erase needs as an
    // iterator.
    if (link) settings.shortcuts.erase(settings.shortcuts.begin() + (link - settings.shortcuts.data()));
  } else if (link) {
    link->path = path;
  } else if (settings.shortcuts.size() < MAX_SHORTCUTS) {
    std::string shown = name;
    // Turns "tracks" into "Tracks" for display. The name must not be empty and must start with a
    // lower-case ASCII letter.
    shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
    settings.shortcuts.push_back({shown, path});
  }
}

void ShowRawWarning() {
  // The button table is emptied so that the warning has its own button alone, and again below so
  // that this button does not outlive it.
  Ui().button_table.button_count = 0;
  OpenDialog(28, 14, "Warning!");
  Ui().dialog_layout.line_y += 16;
  for (const char* line : {"You are setting default format to RAW", "Track title and author's name as well as",
                           "other metadata will be LOST if you save", "your track in this format!"})
    PrintCentredLine(-1, line, MESSAGE_COLOUR);
  Ui().dialog_layout.line_y += 24;
  AddButton("   OK   ", -1, 0, 16);
  DrawButtons();
  WaitForMouseRelease();
  WaitForButtonOrKey();
  Ui().button_table.button_count = 0;
  WaitForMouseRelease();
  DrainKeys();
}

void Save(Program& p, const SettingsForm& form) {
  // Changes go to a copy, so a failed write leaves the session's settings as they were.
  Settings edited = p.settings;
  // The row shows where the dialogs start; taken back untouched it would pin
  // that folder in place of the file's own (empty: wherever the program starts).
  std::string track_path = edited.track_path;
  if (form.rows[TRACK_ROW].value != form.first_track_path) {
    track_path = WithTrailingSeparator(Trimmed(form.rows[TRACK_ROW].value, WHITE_SPACE));
    SetShortcut(edited, "tracks", track_path);
    edited.track_path = track_path;
  }
  // No check for an untouched row is needed here: the row opened with the shortcut's own path, or
  // empty if there was none, and putting either back changes nothing.
  SetShortcut(edited, "stunts", form.rows[STUNTS_ROW].value);
  edited.default_author = Trimmed(form.rows[AUTHOR_ROW].value, WHITE_SPACE);
  // The shown time is rounded to hundredths: taken back untouched it would
  // change the quotient the user never edited.
  if (form.rows[TIME_ROW].value != form.first_time) {
    // The division relies on a token count above zero; SettingsDialog swaps a base without tokens
    // for the default one.
    edited.calibration = static_cast<double>(ParseLapTime(form.rows[TIME_ROW].value)) / form.base.tokens;
  }
  // List items count from 1 and the table from 0: item 4 is FORMAT_ITEMS[3], Raw.
  edited.default_format = FORMAT_ITEMS[form.lists[FORMAT_LIST].selected - 1];
  edited.show_grid = form.lists[GRID_LIST].selected == 1;
  edited.show_conflicts = form.lists[CONFLICT_LIST].selected == 1;
  edited.allow_conflicts = form.lists[ALLOW_LIST].selected == 1;
  edited.show_game_verdict = form.lists[GAME_LIST].selected == 1;
  if (!WriteConfiguration(p.home_directory, edited, track_path)) {
    MessageBox("The settings could not be saved!", "Error!");
    return;
  }
  // Worked out before p.settings is replaced, as afterwards old and new format would be the same.
  // The warning thus comes when Raw is newly chosen, not on each save.
  const bool raw_is_new = edited.default_format == StorageFormat::Raw && p.settings.default_format != StorageFormat::Raw;
  p.settings = edited;
  if (raw_is_new) ShowRawWarning();
}

}  // namespace

void SettingsDialog(Program& p) {
  SettingsForm form;
  form.base = FindCalibrationBase(p.grid, p.catalog);
  if (form.base.tokens <= 0) form.base = CalibrationBase{};
  Settings& settings = p.settings;
  // Without a "tracks" shortcut the row shows the folder in use at the moment, which is not a
  // stored setting.
  form.rows[TRACK_ROW] = {"Track path:", ShortcutPath(settings, "tracks", p.track_directory)};
  form.rows[STUNTS_ROW] = {"Stunts path:", ShortcutPath(settings, "stunts", "")};
  form.rows[AUTHOR_ROW] = {"Default author:", settings.default_author};
  form.rows[TIME_ROW] = {form.base.usable ? "Racer calibration time with THIS track (VOZAV, Porsche March Indy)"
                                          : "Racer calibration time (race 4am.trk in VOZAV, Porsche March Indy):",
                         FormatLapTime(CalibrationTime(form.base, settings.calibration))};
  // Kept as formatted text, so that Save compares like with like and rounding cannot pass for an
  // edit.
  form.first_time = form.rows[TIME_ROW].value;
  form.first_track_path = form.rows[TRACK_ROW].value;

  DialogLayout& layout = Ui().dialog_layout;
  Ui().button_table.button_count = 0;
  OpenDialog(37, 27, "Settings");
  form.x1 = layout.left_x - 8;
  form.x2 = layout.centre_x + 8 * 37 - 8;
  for (int i = 0; i < ROW_COUNT; ++i) {
    // The rows' heights are known once OpenDialog has set the layout, so y is filled in here,
    // before the first DrawRow.
    form.rows[i].y = layout.line_y + 4 + ROW_SPACING * i;
    DrawRow(p, form, i, false);
  }
  const int list_y = layout.line_y + ROW_SPACING * ROW_COUNT + 8;
  const int left = layout.left_x, right = layout.left_x + COLUMN_OFFSET;
  // The order of the texts must match FORMAT_ITEMS, as Save looks the format up by item number.
  form.lists[FORMAT_LIST] = List({"Def. format: One file", "Def. format: Split binary", "Def. format: Split text",
                                  "Def. format: Raw"},
                                 FormatItem(settings.default_format), left, list_y);
  form.lists[GRID_LIST] = List({"Grid ON at start up", "Grid OFF at start up"}, settings.show_grid ? 1 : 2, left,
                               list_y + LIST_SPACING);
  form.lists[CONFLICT_LIST] = List({"Show track tile conflicts", "Hide track tile conflicts"},
                                   settings.show_conflicts ? 1 : 2, right, list_y);
  form.lists[ALLOW_LIST] = List({"Allow producing conflicts", "Prevent tile conflicts"},
                                settings.allow_conflicts ? 1 : 2, right, list_y + LIST_SPACING);
  form.lists[GAME_LIST] = List({"Show Stunts' verdict", "Hide Stunts' verdict"}, settings.show_game_verdict ? 1 : 2,
                               left, list_y + 2 * LIST_SPACING);
  // Leaves room for three lines of lists, the third holding the left column's last list, before
  // the buttons.
  layout.line_y = list_y + 3 * LIST_SPACING + 8;
  AddButton(" Cancel ", CANCEL, 0, 16);
  AddButton("  Save  ", SAVE, 0, 16);
  DrawButtons();
  WaitForMouseRelease();

  const int choice = RunForm(p, form);
  Ui().button_table.button_count = 0;
  // The click or key that closed the form is used up before Save runs, as Save may open a message
  // box that it could otherwise answer.
  WaitForMouseRelease();
  DrainKeys();
  if (choice == SAVE) Save(p, form);
}
