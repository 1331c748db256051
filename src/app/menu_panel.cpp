#include "app/menu_panel.h"

#include <string>

#include "app/commands.h"
#include "app/confirm_quit.h"
#include "app/help_screens.h"
#include "app/program.h"
#include "app/program_drawing.h"
#include "app/screen_updates.h"
#include "app/track_analysis.h"
#include "edit/colouring_dialog.h"
#include "edit/menu_colours.h"
#include "edit/new_track_dialog.h"
#include "edit/scenery_dialog.h"
#include "edit/transforms.h"
#include "files/settings_dialog.h"
#include "files/track_dialogs.h"
#include "files/track_information_dialog.h"
#include "files/track_shot_dialog.h"
#include "model/clipboard.h"
#include "model/region.h"
#include "model/undo_history.h"
#include "platform/input_frame.h"
#include "ui/about_box.h"
#include "ui/cannot_rotate_dialog.h"
#include "ui/modal.h"

namespace {

constexpr Colour MENU_BACKGROUND = 0xFF1E1E32;
constexpr Colour MENU_HOVER = 0xFF1EF2F3;
constexpr Colour MENU_LABEL = 0xFFC8C8C8;
constexpr int LABEL_CENTRE_X = 168, LABEL_Y = 374;
constexpr int SHEET_MENU_X = 286, SHEET_MENU_Y = 264;

constexpr int ICONS_X = 70, ICONS_Y = 444, ICON_COUNT = 9;
constexpr int SWATCH_Y1 = 498, SWATCH_Y2 = 519;
constexpr int BACKGROUND_SWATCH_X = 214, BORDER_SWATCH_X = 246;

void RedrawGridAndPanel() {
  RedrawGrid();
  RedrawPanel();
}

void WaitForButtonUp(int bit) {
  while (CurrentInput().held & bit) {
    NextInputFrame();
  }
}

// Items 8 to 11.  In paste mode the clipboard turns; with a selection the
// rectangle turns in place (rotations only when it is square); otherwise the
// whole grid does.
void TransformItem(RegionTransform transform) {
  if (program.clipboard.paste_mode) {
    program.clipboard.region = TransformRegion(transform, program.clipboard.region, program.catalog);
    program.dispatch.preview_refresh = true;  // the preview is rebuilt at the pointer
    return;
  }
  CellRect rect{1, 1, GRID_SIZE, GRID_SIZE};
  if (program.selection.Exists()) {
    rect = SelectedRect(program.selection);
    if (IsRotation(transform) && rect.Width() != rect.Height()) {
      CannotRotateDialog(program.selection);
      RedrawGridAndPanel();
      return;
    }
  }
  const Bytes region = SerializeRegion(program.grid, rect.x1, rect.y1, rect.x2, rect.y2);
  ApplyRegion(program.grid, rect.x1, rect.y1, TransformRegion(transform, region, program.catalog), true, RegionLayers{});
  RedrawGrid();
  RecordSnapshot(program.undo, program.grid);
  program.editor.track_modified = true;
}

void RunItem(int item) {
  EditorState& editor = program.editor;
  switch (item) {
    case 0: NewTrackDialog(); return;
    case 3: ConfirmQuit(); return;
    case 4:
      // Armed by the menu, not by Ctrl: letting go of Ctrl does not disarm it.
      editor.selection_mode = SelectionMode::Armed;
      program.dispatch.ctrl_armed = false;
      program.selection = Selection{};
      RedrawGrid();
      break;
    case 5:
      CopySelection(program.selection, program.grid, program.clipboard, program.home_directory);
      RedrawGridAndPanel();
      break;
    case 6:
      if (CutSelection(program.selection, program.grid, program.clipboard, program.home_directory, PasteLayers(editor))) {
        RecordSnapshot(program.undo, program.grid);
        editor.track_modified = true;
      }
      RedrawGridAndPanel();
      break;
    case 7:
      StartPaste(program.clipboard);
      editor.track_modified = true;
      break;
    case 8: TransformItem(RegionTransform::FlipHorizontal); break;
    case 9: TransformItem(RegionTransform::FlipVertical); break;
    case 10: TransformItem(RegionTransform::RotateClockwise); break;
    case 11: TransformItem(RegionTransform::RotateCounterClockwise); break;
    case 13:
    case 14:
      if (!program.clipboard.paste_mode) {
        if (item == 13 ? Undo(program.undo, program.grid) : Redo(program.undo, program.grid))
          editor.track_modified = true;
        RedrawGrid();
      }
      break;
    case 1: SaveTrackDialog(); return;
    case 2: LoadTrackDialog(); return;
    case 12: TrackInformationDialog(); return;
    case 15: ShowHelp(); return;
    case 16: SceneryGeneratorDialog(); RedrawPanel(); return;
    case 17: ShowTrackAnalysis(); return;
    case 18: ShowTournamentsNotice(); RedrawGridAndPanel(); return;
    case 19: SettingsDialog(); RedrawGridAndPanel(); return;
    default: return;  // the dialogs of the other items are not part of this version yet
  }
  WaitForButtonUp(1);
}

void DrawItem(int item, bool hovered) {
  const int c = item % 4, r = item / 4;
  const int x = MENU_X + MENU_BUTTON_SIZE * c, y = MENU_Y + MENU_BUTTON_SIZE * r;
  FillBox(nullptr, x, y, x + MENU_BUTTON_SIZE - 1, y + MENU_BUTTON_SIZE - 1, hovered ? MENU_HOVER : MENU_BACKGROUND);
  const Rect picture{SHEET_MENU_X + MENU_BUTTON_SIZE * c, SHEET_MENU_Y + MENU_BUTTON_SIZE * r,
                     SHEET_MENU_X + MENU_BUTTON_SIZE * c + MENU_BUTTON_SIZE - 1,
                     SHEET_MENU_Y + MENU_BUTTON_SIZE * r + MENU_BUTTON_SIZE - 1};
  if (!program.sprite_sheet.image.Empty())
    PutImage(nullptr, x, y, program.sprite_sheet.image, picture,
             program.editor.low_colour ? PutMode::Transparent : PutMode::AlphaBlend);
}

void UpdateHover(int item) {
  MenuPanelState& menu = program.menu_panel;
  if (item == menu.hovered_item) return;
  if (menu.hovered_item >= 0) DrawItem(menu.hovered_item, false);
  FillBox(nullptr, MENU_X, LABEL_Y, MENU_X + 4 * MENU_BUTTON_SIZE - 1, LABEL_Y + 15, MENU_BACKGROUND);
  if (item >= 0) {
    DrawItem(item, true);
    const std::string label = MenuItemLabel(item);
    DrawDefaultText(nullptr, LABEL_CENTRE_X - 4 * static_cast<int>(label.size()), LABEL_Y, label, MENU_LABEL);
  }
  menu.hovered_item = item;
}

void PressOptionIcon(int icon) {
  EditorState& editor = program.editor;
  DrawTile(21 + icon, 13, ICONS_X + 22 * icon, ICONS_Y);
  switch (icon) {
    case 0: program.clipboard.region.clear(); break;
    case 1: editor.show_conflicts = !editor.show_conflicts; break;
    case 2: editor.allow_conflicts = !editor.allow_conflicts; break;
    case 3: editor.debug_view = !editor.debug_view; break;
    case 4: editor.show_grid = !editor.show_grid; break;
    case 5: editor.paste_track = !editor.paste_track; break;
    case 6: editor.paste_terrain = !editor.paste_terrain; break;
    case 7: editor.colouring_mode = !editor.colouring_mode; break;
    case 8: TrackShotDialog(); break;
    default: break;
  }
  WaitForButtonUp(1);
  RedrawGridAndPanel();
}

// The wheel steps through the menu colours; the right button takes the colour away.
void PollSwatches(const MouseState& mouse) {
  if (mouse.y < SWATCH_Y1 || mouse.y > SWATCH_Y2) return;
  MenuPanelState& menu = program.menu_panel;
  EditorState& editor = program.editor;
  const int step = mouse.wheel > menu.previous_wheel ? 1 : mouse.wheel < menu.previous_wheel ? MENU_COLOUR_COUNT - 1 : 0;
  if (mouse.x >= BACKGROUND_SWATCH_X && mouse.x < BACKGROUND_SWATCH_X + 22) {
    if (step != 0) {
      menu.background_colour_index = (menu.background_colour_index + step) % MENU_COLOUR_COUNT;
      editor.background_colour = DarkenedMenuColour(menu.background_colour_index);
      RedrawPanel();
    } else if (mouse.buttons == 2) {
      editor.background_colour = 0;
      menu.background_colour_index = 0;
      WaitForButtonUp(2);
      RedrawPanel();
    } else if (mouse.buttons == 1) {
      ColouringDialog();
    }
  } else if (mouse.x >= BORDER_SWATCH_X && mouse.x < BORDER_SWATCH_X + 22) {
    if (step != 0) {
      int index = 0;
      for (int i = 0; i < MENU_COLOUR_COUNT; ++i)
        if (MENU_COLOURS[i] == editor.border_colour) index = i;
      editor.border_colour = MENU_COLOURS[(index + step) % MENU_COLOUR_COUNT];
      RedrawPanel();
    } else if (mouse.buttons == 2) {
      editor.border_colour = 0;
      WaitForButtonUp(2);
      RedrawPanel();
    } else if (mouse.buttons == 1) {
      ColouringDialog();
    }
  }
}

}  // namespace

int MenuItemAt(int x, int y) {
  if (x < MENU_X || x >= MENU_X + 4 * MENU_BUTTON_SIZE || y < MENU_Y || y >= MENU_Y + 5 * MENU_BUTTON_SIZE) return -1;
  return 4 * ((y - MENU_Y) / MENU_BUTTON_SIZE) + (x - MENU_X) / MENU_BUTTON_SIZE;
}

const char* MenuItemLabel(int item) {
  // Row by row, as the buttons stand in the panel.
  static const char* const LABELS[MENU_ITEMS] = {
      "New Track",         "Save Track",       "Load Track",       "Exit Plyme",
      "Select",            "Copy",             "Cut",              "Paste",
      "Flip Horizontally", "Flip Vertically",  "Rotate Clockwise", "Rotate Ctr-clockwise",
      "Track Information", "Undo",             "Redo",             "Help",
      "Generate Scenery",  "Track Analysis",   "Tournaments",      "Settings",
  };
  return item >= 0 && item < MENU_ITEMS ? LABELS[item] : "";
}

void ForgetMenuHover() { program.menu_panel.hovered_item = -1; }

void PollMenuPanel(const MouseState& mouse) {
  const int item = MenuItemAt(mouse.x, mouse.y);
  UpdateHover(item);
  if (item >= 0 && mouse.buttons == 1) RunItem(item);
  if (mouse.buttons == 1 && mouse.x >= ICONS_X && mouse.x < ICONS_X + 22 * ICON_COUNT && mouse.y >= ICONS_Y &&
      mouse.y < ICONS_Y + 22)
    PressOptionIcon((mouse.x - ICONS_X) / 22);
  if (program.editor.colouring_mode) PollSwatches(mouse);
  program.menu_panel.previous_wheel = mouse.wheel;
}
