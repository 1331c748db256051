/*
 * Runs the menu panel: a grid of command buttons, a row of option icons and, in colouring mode,
 * two colour swatches. PollMenuPanel takes one mouse state at a time, updates the hover display
 * first and then handles presses. Buttons and icons find their commands through the same lookups
 * that give their labels. The program's menu state keeps the hovered item, the label shown and the
 * last wheel position, so redraws and colour steps follow from what changed between two polls.
 */
#include "app/menu_panel.h"

#include <string>

#include "app/command_table.h"
#include "app/grid_actions.h"
#include "app/main_loop.h"
#include "app/panel_controls.h"
#include "edit/menu_colours.h"
#include "program/program.h"
#include "program/program_drawing.h"
#include "program/screen_updates.h"
#include "screens/colouring_dialog.h"
#include "ui/modal.h"

namespace {

constexpr Colour MENU_BACKGROUND = 0xFF1E1E32;
constexpr Colour MENU_HOVER = 0xFF1EF2F3;
constexpr Colour MENU_LABEL = 0xFFC8C8C8;
constexpr int LABEL_CENTRE_X = 168, LABEL_Y = 374;
// The strip is cleared across the menu frame's inside, wide enough for a label with its key.
constexpr int LABEL_X1 = 50, LABEL_X2 = 286;
constexpr int SHEET_MENU_X = 286, SHEET_MENU_Y = 264;

constexpr int ICONS_X = 70, ICONS_Y = 444, ICON_COUNT = 9;
constexpr int SWATCH_Y1 = 498, SWATCH_Y2 = 519;
constexpr int BACKGROUND_SWATCH_X = 214, BORDER_SWATCH_X = 246;

// One press runs the item once: the panel waits for the button to come up
// (a dialog has waited for itself already, and then this returns at once).
void RunItem(Program& p, int item) {
  if (const EditorCommand* command = CommandForMenuItem(item)) RunFromButton(*command, p);
  WaitForButtonsUp(1, false);
}

void DrawItem(Program& p, int item, bool hovered) {
  // Four items a row: item 6 lies in column 2 of row 1, on the screen and in the sprite sheet
  // alike.
  const int c = item % 4, r = item / 4;
  const int x = MENU_X + MENU_BUTTON_SIZE * c, y = MENU_Y + MENU_BUTTON_SIZE * r;
  // The picture is put on transparent or blended, so the background, which carries the hover
  // colour, must be filled first.
  FillBox(nullptr, x, y, x + MENU_BUTTON_SIZE - 1, y + MENU_BUTTON_SIZE - 1, hovered ? MENU_HOVER : MENU_BACKGROUND);
  const Rect picture{SHEET_MENU_X + MENU_BUTTON_SIZE * c, SHEET_MENU_Y + MENU_BUTTON_SIZE * r,
                     SHEET_MENU_X + MENU_BUTTON_SIZE * c + MENU_BUTTON_SIZE - 1,
                     SHEET_MENU_Y + MENU_BUTTON_SIZE * r + MENU_BUTTON_SIZE - 1};
  if (!p.sprite_sheet.image.Empty())
    PutImage(nullptr, x, y, p.sprite_sheet.image, picture,
             p.editor.low_colour ? PutMode::Transparent : PutMode::AlphaBlend);
}

std::string TabLabel(int page) {
  if (page == 10) return "Terrain  F11";
  if (page == 11) return "Terrain tools  F12";
  // Pages count from 0 but labels from 1: page 0 reads "Elements page 1  F1".
  return "Elements page " + std::to_string(page + 1) + "  F" + std::to_string(page + 1);
}

void UpdateHover(Program& p, int item, const std::string& label) {
  MenuPanelState& menu = p.menu_panel;
  // A new item redraws the label in any case; with the same item, an unchanged label ends the
  // work, so a resting pointer draws nothing.
  if (item != menu.hovered_item) {
    if (menu.hovered_item >= 0) DrawItem(p, menu.hovered_item, false);
    if (item >= 0) DrawItem(p, item, true);
  } else if (label == menu.shown_label) {
    return;
  }
  FillBox(nullptr, LABEL_X1, LABEL_Y, LABEL_X2, LABEL_Y + 15, MENU_BACKGROUND);
  // Moving left four pixels a character centres the text: 12 characters start at 168 - 48 = 120.
  DrawDefaultText(nullptr, LABEL_CENTRE_X - 4 * static_cast<int>(label.size()), LABEL_Y, label, MENU_LABEL);
  menu.hovered_item = item;
  menu.shown_label = label;
}

void PressOptionIcon(Program& p, int icon) {
  // This picture stays up while the command runs and the button is held; the redraw at the end
  // comes only after both.
  DrawTile(p, 21 + icon, 13, ICONS_X + 22 * icon, ICONS_Y);
  if (const EditorCommand* command = CommandForOptionIcon(icon)) RunFromButton(*command, p);
  WaitForButtonsUp(1, false);
  RedrawGridAndPanel(p);
}

// The wheel steps through the menu colours; the right button takes the colour away.
void PollSwatches(Program& p, const MouseState& mouse) {
  if (mouse.y < SWATCH_Y1 || mouse.y > SWATCH_Y2) return;
  MenuPanelState& menu = p.menu_panel;
  EditorState& editor = p.editor;
  // A step back is written as the count minus 1, so the remainder below wraps without going
  // negative: from index 0 it lands on the last colour.
  const int step = mouse.wheel > menu.previous_wheel ? 1 : mouse.wheel < menu.previous_wheel ? MENU_COLOUR_COUNT - 1 : 0;
  if (mouse.x >= BACKGROUND_SWATCH_X && mouse.x < BACKGROUND_SWATCH_X + 22) {
    if (step != 0) {
      menu.background_colour_index = (menu.background_colour_index + step) % MENU_COLOUR_COUNT;
      editor.background_colour = DarkenedMenuColour(menu.background_colour_index);
      RedrawPanel(p);
    } else if (mouse.buttons == 2) {
      editor.background_colour = 0;
      menu.background_colour_index = 0;
      WaitForButtonsUp(2, false);
      RedrawPanel(p);
    } else if (mouse.buttons == 1) {
      ColouringDialog(p);
    }
  } else if (mouse.x >= BORDER_SWATCH_X && mouse.x < BORDER_SWATCH_X + 22) {
    if (step != 0) {
      // The border has no stored index, so it is looked up from the colour; a colour not in the
      // table counts as index 0.
      int index = 0;
      for (int i = 0; i < MENU_COLOUR_COUNT; ++i)
        if (MENU_COLOURS[i] == editor.border_colour) index = i;
      editor.border_colour = MENU_COLOURS[(index + step) % MENU_COLOUR_COUNT];
      RedrawPanel(p);
    } else if (mouse.buttons == 2) {
      editor.border_colour = 0;
      WaitForButtonsUp(2, false);
      RedrawPanel(p);
    } else if (mouse.buttons == 1) {
      ColouringDialog(p);
    }
  }
}

}  // namespace

int MenuItemAt(int x, int y) {
  // The bounds come first because division truncates toward zero, which would give pixels just
  // left of or above the menu to its first column or row.
  if (x < MENU_X || x >= MENU_X + 4 * MENU_BUTTON_SIZE || y < MENU_Y || y >= MENU_Y + 5 * MENU_BUTTON_SIZE) return -1;
  return 4 * ((y - MENU_Y) / MENU_BUTTON_SIZE) + (x - MENU_X) / MENU_BUTTON_SIZE;
}

const char* MenuItemLabel(int item) {
  const EditorCommand* command = CommandForMenuItem(item);
  return command != nullptr ? command->name : "";
}

std::string HoverLabelAt(int x, int y) {
  const EditorCommand* command = nullptr;
  if (const int item = MenuItemAt(x, y); item >= 0) command = CommandForMenuItem(item);
  if (x >= ICONS_X && x < ICONS_X + 22 * ICON_COUNT && y >= ICONS_Y && y < ICONS_Y + 22)
    command = CommandForOptionIcon((x - ICONS_X) / 22);
  if (command != nullptr) return HoverLabelOf(*command);
  const PointerCell cell = ComputePointerCell(x, y, false, false);
  switch (PanelControlAt(cell)) {
    case PanelControl::PaletteTab: return TabLabel(PaletteTabAt(cell));
    case PanelControl::BackgroundButton: return CommandForPanelControl(PanelControl::BackgroundButton)->name;
    default: return "";
  }
}

void PollMenuPanel(Program& p, const MouseState& mouse) {
  const int item = MenuItemAt(mouse.x, mouse.y);
  UpdateHover(p, item, HoverLabelAt(mouse.x, mouse.y));
  if (item >= 0 && mouse.buttons == 1) RunItem(p, item);
  if (mouse.buttons == 1 && mouse.x >= ICONS_X && mouse.x < ICONS_X + 22 * ICON_COUNT && mouse.y >= ICONS_Y &&
      mouse.y < ICONS_Y + 22)
    PressOptionIcon(p, (mouse.x - ICONS_X) / 22);
  if (p.editor.colouring_mode) PollSwatches(p, mouse);
  // Stored on every poll, even off the swatches or outside colouring mode, so that earlier wheel
  // turns do not change a colour once the pointer gets there.
  p.menu_panel.previous_wheel = mouse.wheel;
}
