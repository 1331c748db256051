/*
 * Lets the user set a share and a placement for each kind of scenery, then fills the track
 * accordingly. SceneryGeneratorDialog owns the choices and RunDialog edits them in place, so the
 * track itself is untouched until the dialog is accepted. On each pass the pointer and the
 * selectors are read first; if either changed something, the percentages are balanced and the bars
 * redrawn. DrawBar and BarAt work from the same layout constants and must be changed together, or
 * the pointer would no longer match the fill.
 */
#include "screens/scenery_dialog.h"

#include <string>

#include "edit/scenery_generator.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/program_drawing.h"
#include "program/screen_updates.h"
#include "render/sprite_sheet.h"
#include "ui/buttons.h"
#include "ui/drop_down_list.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

namespace {

constexpr int GENERATE = 1, CANCEL = 2;
constexpr Colour BAR_FRAME = 0xFFA0A0A0;
constexpr Colour BAR_FILL = 0xFF00A0A0;
constexpr Colour BAR_TEXT = 0xFFFAFAFA;
constexpr int PERCENT_TEXT_CENTRE = 192;
constexpr int BUTTONS_X = 304;

int RowTop(int k) { return SCENERY_ROWS_Y + SCENERY_ROW_PITCH * k; }

// The inside of the frame is 300 pixels wide, three a percent: 50 fills x + 2 to x + 151. The
// panel colour goes down first so that a shrinking bar leaves nothing behind, and 0 is skipped
// because its right edge would lie left of its left edge.
void DrawBar(int k, int percent) {
  const int x = SCENERY_ROWS_X + SCENERY_BAR_X, y = RowTop(k) + 2;
  DrawBox(nullptr, x, y, x + 303, y + 18, BAR_FRAME);
  DrawBox(nullptr, x + 1, y + 1, x + 302, y + 17, BAR_FRAME);
  FillBox(nullptr, x + 2, y + 2, x + 301, y + 16, PANEL_COLOUR);
  if (percent > 0) FillBox(nullptr, x + 2, y + 2, x + 1 + 3 * percent, y + 16, BAR_FILL);
  const std::string text = std::to_string(percent) + "%";
  DrawCentredDefaultText(nullptr, SCENERY_ROWS_X + PERCENT_TEXT_CENTRE, y + 1, text, BAR_TEXT);
}

// Items count from 1: `selected` is 1 for the first text and 2 for the second.
DropDownList Selector(int x1, int x2, int y, const char* first, const char* second, int selected) {
  return MakeDropDownList({first, second}, selected, x1, y, x2, y + SCENERY_SELECTOR_HEIGHT - 1);
}

// The kind whose bar holds the pointer, and the percentage it points at.
bool BarAt(const MouseState& mouse, int& kind, int& percent) {
  const int offset = mouse.x - SCENERY_ROWS_X;
  // Both ends are included, 301 pixels in all, so that 100 can be reached: offset 332 gives 300 /
  // 3. When the pointer is on no bar, kind and percent keep their old values.
  if (offset < SCENERY_BAR_FILL_X || offset > SCENERY_BAR_FILL_X + 300) return false;
  for (int k = 0; k < SCENERY_KINDS; ++k) {
    const int dy = mouse.y - RowTop(k);
    if (dy >= 2 && dy <= 23) {
      kind = k;
      percent = (offset - SCENERY_BAR_FILL_X) / 3;
      return true;
    }
  }
  return false;
}

// True for "Generate" (or Enter), false for " Cancel " (or Esc).
bool RunDialog(Program& p, SceneryChoices& choices) {
  DialogLayout& layout = Ui().dialog_layout;
  Ui().button_table.button_count = 0;
  OpenDialog(35, 28, "Generate Scenery");
  layout.left_x += 16;
  layout.line_y += 16;

  std::array<DropDownList, SCENERY_KINDS> placement;
  for (int k = 0; k < SCENERY_KINDS; ++k) {
    const SceneryKind& kind = SCENERY_KIND_TABLE[k];
    DrawTile(p, kind.icon_column, kind.icon_row, SCENERY_ROWS_X, RowTop(k));
    DrawBar(k, choices.percent[k]);
    // The placement's enum value doubles as the item number here and is cast back in the loop, so
    // the order of the two texts must follow the enum.
    placement[k] = Selector(SCENERY_ROWS_X + SCENERY_SELECTOR_X1, SCENERY_ROWS_X + SCENERY_SELECTOR_X2, RowTop(k),
                            "Everywhere", k == WATER_KIND ? "On water" : "By the road",
                            static_cast<int>(choices.placement[k]));
  }
  const int last_line = SCENERY_ROWS_Y + SCENERY_LAST_LINE;
  DropDownList old_scenery = Selector(SCENERY_ROWS_X, SCENERY_ROWS_X + SCENERY_OLD_SELECTOR_WIDTH - 1, last_line,
                                      "Use free space", "Remove old scenery", choices.remove_old_scenery ? 2 : 1);
  AddButtonAt(SCENERY_ROWS_X + BUTTONS_X, last_line, "Generate", GENERATE);
  AddButtonAt(-1, -1, " Cancel ", CANCEL);
  WaitForMouseRelease();

  // The bar last held by the pointer, handed to the balancing. A change of placement leaves it
  // alone, so that balancing still gets the last bar, or kind 0 if none was touched yet.
  int last_changed = 0;
  for (;;) {
    bool changed = false;
    const MouseState mouse = NextInputFrame().Mouse();
    int k = 0, percent = 0;
    if (mouse.buttons == 1 && BarAt(mouse, k, percent)) {
      last_changed = k;
      // Holding the pointer still changes nothing, which spares the balancing and redrawing on
      // each frame.
      if (choices.percent[k] != percent) {
        choices.percent[k] = percent;
        changed = true;
      }
    }
    for (int i = 0; i < SCENERY_KINDS; ++i) {
      PollDropDownList(placement[i]);
      const auto chosen = static_cast<ScenePlacement>(placement[i].selected);
      if (chosen != choices.placement[i]) {
        choices.placement[i] = chosen;
        changed = true;
      }
    }
    PollDropDownList(old_scenery);
    choices.remove_old_scenery = old_scenery.selected == 2;
    if (changed) {
      BalancePercentages(choices, last_changed);
      // Balancing may alter other bars than the one moved, so the whole set is drawn again.
      for (int i = 0; i < SCENERY_KINDS; ++i) DrawBar(i, choices.percent[i]);
    }
    const int id = PollButtons();
    if (id == GENERATE) return true;
    if (id == CANCEL) return false;
    const std::string key = TakeKey();
    if (key == "\r") return true;
    if (key == "\x1B") return false;
  }
}

}  // namespace

void SceneryGeneratorDialog(Program& p) {
  SceneryChoices choices = StartSceneryChoices(p.grid.background);
  const bool generate = RunDialog(p, choices);
  Ui().button_table.button_count = 0;
  if (generate) {
    GenerateScenery(p.grid, choices, p.random_source);
    // The snapshot follows the generator, so it holds the finished scenery as a single step.
    RecordSnapshot(p.undo, p.grid);
    p.editor.track_modified = true;
  }
  // Needed after a cancel too, as the dialog was drawn over the grid.
  RedrawGrid(p);
  WaitForMouseRelease();
  DrainKeys();
}
