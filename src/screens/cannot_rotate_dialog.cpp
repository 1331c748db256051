/*
 * Explains why the rotation was refused and offers to square the selection by width or height,
 * showing only the adjustments that SquareAdjustmentsFor allows.
 */
#include "screens/cannot_rotate_dialog.h"

#include "edit/transforms.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

namespace {
constexpr int ADJUST_WIDTH = 1;
constexpr int ADJUST_HEIGHT = 2;
constexpr int CANCEL = 3;
}  // namespace

void CannotRotateDialog(Selection& selection) {
  OpenDialog(32, 10, "Cannot rotate!");
  Ui().dialog_layout.line_y += 8;
  PrintCentredLine(-1, "The selected area has to be a square to rotate in-situ", MESSAGE_COLOUR);
  PrintCentredLine(-1, "Adjust dimensions or copy the selection to the", MESSAGE_COLOUR);
  PrintCentredLine(-1, "clipboard and then paste before rotating.", MESSAGE_COLOUR);
  PrintCentredLine(-1, "", MESSAGE_COLOUR);

  // Must come before the adjustments are worked out, so that they are judged on ordered corners.
  // The selection stays normalized even after Cancel.
  NormalizeSelection(selection);
  const SquareAdjustments offered = SquareAdjustmentsFor(selection);
  if (offered.adjust_width) AddButton(" Adjust width ", ADJUST_WIDTH, 0, 16);
  if (offered.adjust_height) AddButton(" Adjust height ", ADJUST_HEIGHT, 0, 16);
  AddButton(" Cancel ", CANCEL, 0, 16);
  DrawButtons();
  WaitForMouseRelease();

  const int choice = WaitForButtonOrKey();
  // Cancel or a key matches neither choice and leaves the dimensions alone.
  if (choice == ADJUST_WIDTH) AdjustSelectionWidth(selection);
  if (choice == ADJUST_HEIGHT) AdjustSelectionHeight(selection);

  CloseDialog();
}
