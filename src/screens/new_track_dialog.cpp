/*
 * Replaces the current track with an empty one after a confirmation, letting the user pick a
 * terrain preset on the way. The grid is cleared first, then each click in the list applies a
 * preset straight to the program's grid and previews it from there, so leaving the list needs no
 * further copying. Only then are the file name, background, marker and metadata reset and the undo
 * snapshot recorded. Refusing the confirmation leaves the track untouched.
 */
#include "screens/new_track_dialog.h"

#include <algorithm>
#include <vector>

#include "edit/terrain_presets.h"
#include "edit/terrain_preview.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/screen_drawing.h"
#include "program/screen_updates.h"
#include "program/track_files.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"
#include "ui/question_box.h"
#include "ui/ui_context.h"

namespace {

constexpr int CREATE = 1;
constexpr int LISTED_PRESETS = 28;
constexpr std::uint8_t COUNTRY_BACKGROUND = 4;
constexpr std::uint8_t OWN_CREATOR_MARKER = 0x98;

constexpr int LIST_OFFSET = 240;  // from the content's left edge to the names
constexpr int ROW_LEFT = 8, ROW_RIGHT = 272;
constexpr int PREVIEW_FRAME = 136, PREVIEW_INSET = 8;

constexpr Colour ROW_TEXT = 0xFFA0A0F0;
constexpr Colour SELECTED_TEXT = 0xFF0A0A0A;
constexpr Colour SELECTED_FILL = 0xFFA0A0F0;
constexpr Colour HOVERED_TEXT = 0xFFC8C8FA;
constexpr Colour HOVERED_SELECTED_TEXT = 0xFFFAFAFA;
constexpr Colour GRASS = 0xFF006400;

bool ConfirmClearing(Program& p) {
  const bool ok = AskQuestion("Start New Track",
                              {"Current track data will be lost!", "Are you sure you want to clear the map?"},
                              "   OK   ", " Cancel ");
  // The screen is restored on either answer, since the question was drawn over it.
  RedrawGrid(p);
  RedrawPanel(p);
  return ok;
}

struct PresetList {
  std::vector<TerrainPreset> presets;
  int rows = 0;      // listed presets
  int text_x = 0;    // left edge of the names
  int top = 0;       // top of row 1
  int selected = 1;  // counts from the start, before any preset is applied
  int hovered = 0;   // 0 = none
  int preview_x = 0, preview_y = 0;  // cell (1, 1) of the map
};

void DrawRow(const PresetList& list, int row) {
  const bool selected = row == list.selected, hovered = row == list.hovered;
  // Rows count from 1, so row 3 starts two line heights below the top.
  const int y = list.top + LINE_HEIGHT * (row - 1);
  Colour fill = PANEL_COLOUR, text = ROW_TEXT;
  // Hovering takes precedence over the selected fill: a selected row under the mouse goes back to
  // the panel colour and differs only in its text.
  if (hovered) {
    text = selected ? HOVERED_SELECTED_TEXT : HOVERED_TEXT;
  } else if (selected) {
    fill = SELECTED_FILL;
    text = SELECTED_TEXT;
  }
  FillBox(nullptr, list.text_x - ROW_LEFT, y, list.text_x + ROW_RIGHT, y + LINE_HEIGHT - 1, fill);
  DrawDefaultText(nullptr, list.text_x, y, list.presets[static_cast<std::size_t>(row - 1)].name, text);
}

int RowAt(const PresetList& list, const MouseState& mouse) {
  // The test against the top must come before the division, which rounds towards zero and would
  // turn a point just above the list into row 1.
  if (mouse.x < list.text_x - ROW_LEFT || mouse.x > list.text_x + ROW_RIGHT || mouse.y < list.top) return 0;
  const int row = (mouse.y - list.top) / LINE_HEIGHT + 1;
  return row <= list.rows ? row : 0;
}

void SetHover(PresetList& list, int row) {
  if (row == list.hovered) return;
  const int old = list.hovered;
  // DrawRow reads the hovered row from the list, so it is changed before the old row is drawn
  // plain and the new one highlighted.
  list.hovered = row;
  if (old != 0) DrawRow(list, old);
  if (row != 0) DrawRow(list, row);
}

PresetList OpenPresetList(Program& p) {
  // Buttons left in the table by an earlier dialog would otherwise be polled along with this
  // one's.
  Ui().button_table.button_count = 0;
  OpenDialog(35, 37, "Select Terrain");
  DialogLayout& layout = Ui().dialog_layout;
  PresetList list;
  list.presets = LoadTerrainPresets(p.home_directory);
  // Presets beyond the 28th are loaded but neither shown nor clickable. With none loaded RowAt
  // gives 0 everywhere, and only the button or Enter does anything.
  list.rows = std::min(static_cast<int>(list.presets.size()), LISTED_PRESETS);
  list.text_x = layout.left_x + LIST_OFFSET;
  list.top = layout.line_y;

  // The frame's corner is taken before the names are printed, because each name moves the layout's
  // line down.
  const int frame_x = layout.left_x, frame_y = layout.line_y;
  DrawFrame(frame_x, frame_y, frame_x + PREVIEW_FRAME - 1, frame_y + PREVIEW_FRAME - 1);
  list.preview_x = frame_x + PREVIEW_INSET;
  list.preview_y = frame_y + PREVIEW_INSET;
  const int map_size = PREVIEW_CELL_SIZE * GRID_SIZE;
  FillBox(nullptr, list.preview_x, list.preview_y, list.preview_x + map_size - 1, list.preview_y + map_size - 1, GRASS);

  for (int row = 1; row <= list.rows; ++row) {
    DrawDefaultText(nullptr, list.text_x, layout.line_y, list.presets[static_cast<std::size_t>(row - 1)].name,
                    ROW_TEXT);
    layout.line_y += LINE_HEIGHT;
  }
  layout.line_y += LINE_HEIGHT;
  AddButton(" Create Track ", CREATE, 0, 16);
  DrawButtons();
  return list;
}

void ChooseTerrain(Program& p) {
  PresetList list = OpenPresetList(p);
  WaitForMouseRelease();
  for (;;) {
    const MouseState mouse = NextInputFrame().Mouse();
    if (PollButtons(mouse) == CREATE) break;
    // Enter creates the track just as the button does; other keys are taken and dropped. Leaving
    // without a click on a row keeps the cleared grid.
    if (TakeKey() == "\r") break;
    const int row = RowAt(list, mouse);
    SetHover(list, row);
    if (row != 0 && mouse.buttons == 1) {
      const int old = list.selected;
      // Set before both rows are drawn, so that the old one loses its selected look and the new
      // one gains it.
      list.selected = row;
      DrawRow(list, old);
      DrawRow(list, row);
      ApplyTerrainPreset(list.presets[static_cast<std::size_t>(row - 1)].data, p.grid);
      DrawTerrainPreview(p.grid, nullptr, list.preview_x, list.preview_y);
      // One press applies one preset; without the wait a held button would apply it again on every
      // pass.
      WaitForMouseRelease();
    }
  }
  Ui().button_table.button_count = 0;
}

void StartFreshTrack(Program& p) {
  p.editor.track_modified = false;
  p.current_file_name.clear();
  p.grid.background = COUNTRY_BACKGROUND;
  p.grid.creator_marker = OWN_CREATOR_MARKER;
  PrepareEmptyTrackMetadata(p);
  DrawTitleBar(p);
  // Recorded last, so the snapshot holds the chosen terrain together with the background and
  // marker set above.
  RecordSnapshot(p.undo, p.grid);
}

}  // namespace

void NewTrackDialog(Program& p) {
  if (!ConfirmClearing(p)) return;
  // No way back from here: the list has no cancel button and the old track is gone.
  ClearGrid(p.grid);
  ChooseTerrain(p);
  StartFreshTrack(p);
  WaitForMouseRelease();
  // Keys typed while the list was open are thrown away so that they do not act in the editor.
  DrainKeys();
  RedrawGrid(p);
  RedrawPanel(p);
}
