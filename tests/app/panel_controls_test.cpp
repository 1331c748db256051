// The panel's lower controls by pointer cell, and the one command-table row a
// click on each runs.
#include "app/panel_controls.h"

#include <gtest/gtest.h>

#include "app/command_table.h"
#include "app/commands.h"
#include "app/main_loop.h"
#include "dialogs/headless_dialog.h"
#include "files/file_test_support.h"

namespace {

// Sets just the two grid coordinates, as the panel lookups are expected to decide on these alone.
PointerCell At(int cx, int cy) {
  PointerCell cell;
  cell.cx = cx;
  cell.cy = cy;
  return cell;
}

// Cells left of the grid count down from 0. Tabs 0 to 4 lie on row 29 and 5 to 9 on row 30, in
// columns -5 to -1; column 0 holds tabs 10 and 11. A slot is (cx + 5, cy - 22), so (-3, 25) is
// column 2, row 3. The None cases sit just outside the edges.
TEST(PanelControls, CellsNameTheirControlAndEachControlOneRow) {
  struct Case {
    int cx, cy;
    PanelControl control;
    int page;   // of a tab, else -1
    Cell slot;  // of a slot
  };
  const Case cases[] = {
      {-5, 29, PanelControl::PaletteTab, 0, {}},          {-1, 29, PanelControl::PaletteTab, 4, {}},
      {-5, 30, PanelControl::PaletteTab, 5, {}},          {-1, 30, PanelControl::PaletteTab, 9, {}},
      {0, 29, PanelControl::PaletteTab, 10, {}},          {0, 30, PanelControl::PaletteTab, 11, {}},
      {-6, 29, PanelControl::None, -1, {}},               {-13, 29, PanelControl::BackgroundButton, -1, {}},
      {-7, 30, PanelControl::BackgroundButton, -1, {}},   {-14, 30, PanelControl::None, -1, {}},
      {-5, 22, PanelControl::PaletteSlot, -1, {0, 0}},    {0, 27, PanelControl::PaletteSlot, -1, {5, 5}},
      {-3, 25, PanelControl::PaletteSlot, -1, {2, 3}},    {0, 28, PanelControl::None, -1, {}},
      {1, 29, PanelControl::None, -1, {}},                {-5, 31, PanelControl::None, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cx) + ", " + std::to_string(c.cy));
    const PointerCell cell = At(c.cx, c.cy);
    EXPECT_EQ(PanelControlAt(cell), c.control);
    EXPECT_EQ(PaletteTabAt(cell), c.page);
    if (c.control == PanelControl::PaletteSlot) {
      EXPECT_EQ(PaletteSlotAt(cell), c.slot);
    }
    if (c.control == PanelControl::None) {
      EXPECT_EQ(CommandForPanelControl(c.control), nullptr);
      continue;
    }
    int rows = 0;
    // Each comparison adds 0 or 1. Exactly one row must match, or a click could not be tied to a
    // single command.
    for (const EditorCommand& command : EditorCommands()) rows += command.panel_control == c.control;
    EXPECT_EQ(rows, 1);
    EXPECT_NE(CommandForPanelControl(c.control), nullptr);
  }
}

using PanelClicks = HeadlessDialog;

// Left clicks left of the grid go through the dispatch to the control's row.
TEST_F(PanelClicks, ATabChoosesItsPageAndASlotItsElement) {
  // The slot click below takes its element code from the catalog, so it is loaded first.
  program.catalog = LoadTileCatalog(BuiltHomeDirectory());
  // Both steps get the same cell and buttons, the preparation before the dispatch.
  auto click = [](int cx, int cy) {
    const PointerCell cell = At(cx, cy);
    PrepareCommands(program, cell, 1);
    HandleMouseButtons(program, cell, 1);
  };
  // The last tab clicked is page 0, which the slot click after the loop relies on.
  for (const auto& [cx, cy, page] : {std::tuple{-2, 29, 3}, {-5, 30, 5}, {0, 30, 11}, {-5, 29, 0}}) {
    click(cx, cy);
    EXPECT_EQ(program.editor.palette_page, page);
  }
  click(-3, 25);  // page 0, column 2 and row 3
  EXPECT_EQ(program.editor.current_element, program.catalog.PaletteCode(0, 2, 3));
}

}  // namespace
