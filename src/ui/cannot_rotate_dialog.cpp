/*
 * Offers to make the selection square, showing just the changes that stay on the grid, and applies
 * the chosen one to the caller's selection in place. Cancel or a key leaves the corners merely
 * normalized.
 */
#include "ui/cannot_rotate_dialog.h"

#include <cstdint>

#include "app/program.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"

namespace {
constexpr int ADJUST_WIDTH = 1;
constexpr int ADJUST_HEIGHT = 2;
constexpr int CANCEL = 3;
constexpr int GRID_CELLS = 30;
}  // namespace

void CannotRotateDialog(Selection& selection) {
  program.button_table.button_count = 0;
  OpenDialog(32, 10, "Cannot rotate!");
  program.dialog_layout.line_y += 8;
  PrintCentredLine(-1, "The selected area has to be a square to rotate in-situ", MESSAGE_COLOUR);
  PrintCentredLine(-1, "Adjust dimensions or copy the selection to the", MESSAGE_COLOUR);
  PrintCentredLine(-1, "clipboard and then paste before rotating.", MESSAGE_COLOUR);
  PrintCentredLine(-1, "", MESSAGE_COLOUR);

  NormalizeSelection(selection);
  const int width_span = selection.x2 - selection.x1;
  const int height_span = selection.y2 - selection.y1;
  // The far edge becomes x1 plus the height's span: x1 = 25 with a span of 5 ends at 30 and fits,
  // while a span of 6 gets no button.
  if (selection.x1 + height_span <= GRID_CELLS) AddButton(" Adjust width ", ADJUST_WIDTH, 0, 16);
  if (selection.y1 + width_span <= GRID_CELLS) AddButton(" Adjust height ", ADJUST_HEIGHT, 0, 16);
  AddButton(" Cancel ", CANCEL, 0, 16);
  DrawButtons();
  WaitForMouseRelease();

  const int choice = WaitForButtonOrKey();
  if (choice == ADJUST_WIDTH) selection.x2 = static_cast<std::uint8_t>(selection.x1 + height_span);
  if (choice == ADJUST_HEIGHT) selection.y2 = static_cast<std::uint8_t>(selection.y1 + width_span);

  program.button_table.button_count = 0;
  WaitForMouseRelease();
  DrainKeys();
}
