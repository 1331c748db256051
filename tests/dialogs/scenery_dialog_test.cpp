// The "Generate Scenery" dialog driven headless: its bars and selectors, its
// buttons and keys, and the one edit it makes.
#include "screens/scenery_dialog.h"

#include <cmath>

#include "dialogs/headless_dialog.h"
#include "edit/scenery_generator.h"
#include "model/undo_history.h"

namespace {

using SceneryDialog = HeadlessDialog;

void Press(std::vector<ScriptStep>& steps, int x, int y) {
  steps.push_back(ClickStep(x, y));
  steps.push_back(WaitStep(0.005));
}

int RowTop(int kind) { return SCENERY_ROWS_Y + SCENERY_ROW_PITCH * kind; }

void SetPercent(std::vector<ScriptStep>& steps, int kind, int percent) {
  Press(steps, SCENERY_ROWS_X + SCENERY_BAR_FILL_X + 3 * percent + 1, RowTop(kind) + 10);
}

// Opens the selector whose box has its top-left at (x, y) and picks `row`.
void Choose(std::vector<ScriptStep>& steps, int x, int y, int row) {
  steps.push_back(ClickStep(x + 8, y + 8));  // the list opens
  steps.push_back(ClickStep(x + 8, y + 32 * row - 16));
  steps.push_back(WaitStep(0.005));
}

void ChoosePlacement(std::vector<ScriptStep>& steps, int kind, int row) {
  Choose(steps, SCENERY_ROWS_X + SCENERY_SELECTOR_X1, RowTop(kind), row);
}

void ClickGenerate(std::vector<ScriptStep>& steps) {
  Press(steps, SCENERY_ROWS_X + 304 + 4, SCENERY_ROWS_Y + SCENERY_LAST_LINE + 4);
}

// A paved ring around (5, 5)-(20, 14), old scenery in it.
TrackGrid RoadTrack(std::uint8_t background) {
  TrackGrid grid;
  grid.background = background;
  for (int x = 5; x <= 20; ++x) grid.At(x, 5).track = grid.At(x, 14).track = 0x05;
  for (int y = 6; y <= 13; ++y) grid.At(5, y).track = grid.At(20, y).track = 0x04;
  grid.At(12, 9).track = 0xA3;
  return grid;
}

struct Cells {
  int free = 0, road_side = 0;
};
Cells CellsOf(const TrackGrid& grid) {
  const CellClasses classes = ClassifyCells(grid);
  Cells n;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      n.free += classes[y][x] == CLASS_FREE;
      n.road_side += classes[y][x] >= CLASS_ROAD_SOUTH && classes[y][x] <= CLASS_ROAD_SOUTH + 3;
    }
  return n;
}

int Objects(int cells, int percent) { return static_cast<int>(std::nearbyint(cells * percent / 100.0 - 1)); }

int Count(const TrackGrid& grid, std::uint8_t low, std::uint8_t high) {
  int n = 0;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) n += grid.At(x, y).track >= low && grid.At(x, y).track <= high;
  return n;
}

TEST_F(SceneryDialog, ShowsTheStartValuesAndCancelChangesNothing) {
  program.grid = RoadTrack(1);  // Tropical
  const TrackGrid before = program.grid;
  std::vector<Colour> shown;
  for (const char* cancel : {"esc", "button"}) {
    SCOPED_TRACE(cancel);
    std::vector<ScriptStep> steps{WaitStep(0.005), RunStep([&] { shown = ScreenPixels(); })};
    if (std::string(cancel) == "esc")
      steps.push_back(KeyStep("\x1B"));
    else
      Press(steps, SCENERY_ROWS_X + 304 + 80 + 8 + 4, SCENERY_ROWS_Y + SCENERY_LAST_LINE + 4);
    SetScriptWithEnd(steps);
    SceneryGeneratorDialog(program);
    EXPECT_EQ(NextKey(), END_KEY);
    EXPECT_EQ(program.grid, before);
    EXPECT_EQ(program.undo.current, 0);
    EXPECT_FALSE(program.editor.track_modified);
  }
  // Bars filled 3 pixels a percent: kinds 2, 4, 6, 8, 9 at 20, 7, 6, 3, 10.
  const int percents[SCENERY_KINDS] = {0, 0, 20, 0, 7, 0, 6, 0, 3, 10};
  for (int k = 0; k < SCENERY_KINDS; ++k) {
    const int y = RowTop(k) + 6, fill_x = SCENERY_ROWS_X + SCENERY_BAR_FILL_X;
    auto at = [&](int x) { return shown[y * SCREEN_WIDTH + x]; };
    if (percents[k] > 0) { EXPECT_EQ(at(fill_x + 3 * percents[k] - 1), 0xFF00A0A0u) << k; }
    EXPECT_EQ(at(fill_x + 3 * percents[k]), PANEL_COLOUR) << k;
    EXPECT_EQ(at(SCENERY_ROWS_X + SCENERY_BAR_X), 0xFFA0A0A0u) << k;  // the frame
  }
}

TEST_F(SceneryDialog, BarsBalanceTheirGroupAndEnterGenerates) {
  program.grid = RoadTrack(1);
  const TrackGrid before = program.grid;
  const Cells cells = CellsOf(before);
  std::vector<ScriptStep> steps{WaitStep(0.005)};
  SetPercent(steps, 1, 40);  // kinds 0..2 now 0, 40, 20
  SetPercent(steps, 0, 80);  // balanced to 80, 13, 7
  steps.push_back(WaitStep(0.005));
  steps.push_back(KeyStep("\r"));
  SetScriptWithEnd(steps);
  SceneryGeneratorDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);

  // Objects placed everywhere land on free cells (and sometimes beside the
  // road, which the road-side kinds of the first pass have partly taken).
  auto on_free = [&](std::uint8_t code) {
    const CellClasses classes = ClassifyCells(before);
    int n = 0;
    for (int y = 1; y <= GRID_SIZE; ++y)
      for (int x = 1; x <= GRID_SIZE; ++x) n += classes[y][x] == CLASS_FREE && program.grid.At(x, y).track == code;
    return n;
  };
  EXPECT_EQ(on_free(0x99), Objects(cells.free, 80));
  EXPECT_EQ(on_free(0x98), Objects(cells.free, 13));
  EXPECT_EQ(on_free(0x97), Objects(cells.free, 7));
  EXPECT_EQ(Count(program.grid, 0xA3, 0xA3 + 3), 1 + Objects(cells.road_side, 7));  // the old one kept
  EXPECT_TRUE(program.editor.track_modified);
  // One edit, one undo step.
  EXPECT_EQ(program.undo.current, 1);
  ASSERT_TRUE(Undo(program.undo, program.grid));
  EXPECT_EQ(program.grid.At(1, 1), TrackCell{});
  EXPECT_EQ(Count(program.grid, 0x97, 0xB2), 0);  // the history began with an empty grid
}

TEST_F(SceneryDialog, SelectorsChoosePlacementAndRemovalThenGenerate) {
  program.grid = RoadTrack(2);  // Alpine: kinds 0, 4, 5 at 20, 5, 8
  const TrackGrid before = program.grid;
  const Cells cells = CellsOf(before);
  std::vector<ScriptStep> steps{WaitStep(0.005)};
  ChoosePlacement(steps, 0, 2);  // pines by the road
  ChoosePlacement(steps, 4, 1);  // offices everywhere
  SetPercent(steps, 5, 0);
  SetPercent(steps, 0, 50);  // the road-side group: pines alone now
  Choose(steps, SCENERY_ROWS_X, SCENERY_ROWS_Y + SCENERY_LAST_LINE, 2);
  ClickGenerate(steps);
  SetScriptWithEnd(steps);
  SceneryGeneratorDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);

  const CellClasses classes = ClassifyCells(before);
  int pines = 0, offices = 0;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const std::uint8_t code = program.grid.At(x, y).track, c = classes[y][x];
      if (code == 0x99) {
        EXPECT_TRUE(c >= CLASS_ROAD_SOUTH && c <= CLASS_ROAD_SOUTH + 3) << x << "," << y;
        ++pines;
      }
      if (code >= 0xA3 && code <= 0xA6 && c == CLASS_FREE) ++offices;
      EXPECT_FALSE(code >= 0x9F && code <= 0xA2) << x << "," << y;  // barns set to 0
    }
  EXPECT_EQ(pines, Objects(cells.road_side, 50));
  EXPECT_EQ(offices, Objects(cells.free + 1, 5));  // the old office's cell is free again
  EXPECT_NE(program.grid.At(12, 9).track, 0xA3);   // removed first (a new object may stand there)
  EXPECT_EQ(program.undo.current, 1);
}

}  // namespace
