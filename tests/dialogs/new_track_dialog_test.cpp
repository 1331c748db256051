// "New Track" driven through its confirmation and its preset list.
#include "screens/new_track_dialog.h"

#include "program/title_bar.h"

#include "dialogs/headless_dialog.h"
#include "edit/terrain_presets.h"
#include "edit/terrain_preview.h"
#include "platform/calendar.h"
#include "test_support.h"

namespace {

// The confirmation's OK and Cancel buttons, a row of two 50 pixels apart.
constexpr int OK_X = 617, CANCEL_X = 747, CONFIRM_Y = 450;
// The preset list of the 70 x 74 dialog: names from x 658, row 1 at y 164,
// the map's cell (1, 1) at (426, 172).
constexpr int ROW_X = 700, FIRST_ROW_Y = 164, MAP_X = 426, MAP_Y = 172;

int RowY(int row) { return FIRST_ROW_Y + 16 * (row - 1) + 8; }
// " Create Track " stands one empty line below the last name.
int CreateY(int rows) { return FIRST_ROW_Y + 16 * rows + 16 + 16; }

class NewTrack : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.home_directory = PLYME_HOME_DIR;
    presets = LoadTerrainPresets(program.home_directory);
    ASSERT_GE(presets.size(), 3u);
    // An old track: an element, water, a colour, its own file, name and format.
    TrackGrid& old = program.grid;
    old.At(3, 4).track = 0x01;
    old.At(3, 4).border_colour = 0xFFE0E000;
    old.At(10, 10).terrain = 1;
    old.background = 2;
    old.creator_marker = 0x00;
    RecordSnapshot(program.undo, old);
    old_grid = old;
    program.current_file_name = "old.trk";
    program.metadata.title = "Old title";
    program.metadata.editing_time = 500;
    program.editor.track_modified = true;
    program.settings.default_author = "Ann Author";
    program.settings.default_format = StorageFormat::TextSplit;
    program.storage_format = StorageFormat::Raw;
  }
  TrackGrid Preset(std::size_t index) const {
    TrackGrid grid;
    ApplyTerrainPreset(presets[index].data, grid);
    return grid;
  }
  std::vector<TerrainPreset> presets;
  TrackGrid old_grid;
};

void ExpectFreshTrack(const TrackGrid& terrain) {
  TrackGrid expected = terrain;
  expected.background = 4;
  expected.creator_marker = 0x98;
  EXPECT_EQ(program.grid, expected);
  EXPECT_FALSE(program.editor.track_modified);
  EXPECT_EQ(program.current_file_name, "");
  EXPECT_EQ(program.storage_format, StorageFormat::TextSplit);
  const TrackMetadata& m = program.metadata;
  EXPECT_EQ(m.title, "");
  EXPECT_EQ(m.author, "Ann Author");
  EXPECT_EQ(m.tool, "Plyme");
  EXPECT_EQ(m.tool_version, 20601u);
  EXPECT_EQ(m.comment, "");
  EXPECT_EQ(m.tour_info, "");
  EXPECT_EQ(m.editing_time, 0);
  const CalendarDate today = Today();
  EXPECT_EQ(m.creation_date.year, today.year);
  EXPECT_EQ(m.creation_date.month, today.month);
  EXPECT_EQ(m.creation_date.day, today.day);
  // The title bar names the new track: no title, no file, the default author.
  Image bar = CreateImage(SCREEN_WIDTH, 32);
  DrawTitleBar(ComposeTitle("", "Ann Author", ""), program.sprite_sheet, false, &bar);
  int differing = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x) differing += GetPixel(nullptr, x, y) != bar.At(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(NewTrack, CancelOrAKeyAtTheConfirmationChangesNothing) {
  for (bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "key" : "cancel");
    std::vector<ScriptStep> steps{WaitStep(0.005)};
    if (by_key)
      steps.push_back(KeyStep("\r"));
    else
      AddClick(steps, CANCEL_X, CONFIRM_Y);
    SetScriptWithEnd(steps);
    NewTrackDialog(program);
    EXPECT_EQ(NextKey(), END_KEY);
    EXPECT_EQ(program.grid, old_grid);
    EXPECT_TRUE(program.editor.track_modified);
    EXPECT_EQ(program.current_file_name, "old.trk");
    EXPECT_EQ(program.metadata.title, "Old title");
    EXPECT_EQ(program.storage_format, StorageFormat::Raw);
  }
}

TEST_F(NewTrack, TheSecondOfTwoPresetsClickedMakesTheTerrainAndTheMapShowsIt) {
  const int rows = static_cast<int>(presets.size());
  std::vector<ScriptStep> steps{WaitStep(0.005)};
  AddClick(steps, OK_X, CONFIRM_Y);
  steps.push_back(WaitStep(0.005));
  AddClick(steps, ROW_X, RowY(2));
  AddClick(steps, ROW_X, RowY(3));
  std::vector<Colour> map;
  steps.push_back(RunStep([&] {
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x) map.push_back(GetPixel(nullptr, MAP_X + x, MAP_Y + y));
  }));
  AddClick(steps, DIALOG_CENTRE_X, CreateY(rows));
  SetScriptWithEnd(steps);
  NewTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);

  const TrackGrid terrain = Preset(2);
  ASSERT_NE(terrain, Preset(1));  // otherwise the test could not tell them apart
  ExpectFreshTrack(terrain);
  ASSERT_EQ(map.size(), 120u * 120u);
  int wrong = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x)
      if (map[static_cast<std::size_t>(y * 120 + x)] != TerrainPreviewPixel(terrain.At(x / 4 + 1, y / 4 + 1).terrain, x % 4, y % 4))
        ++wrong;
  EXPECT_EQ(wrong, 0);

  // One undo step brings back the old track's cells.
  ASSERT_TRUE(Undo(program.undo, program.grid));
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) EXPECT_EQ(program.grid.At(x, y), old_grid.At(x, y)) << x << "," << y;
}

TEST_F(NewTrack, EnterWithoutAClickGivesGrassAlthoughRowOneCountsAsSelected) {
  std::vector<ScriptStep> steps{WaitStep(0.005)};
  AddClick(steps, OK_X, CONFIRM_Y);
  steps.push_back(WaitStep(0.005));
  // The first reading of the pointer goes to the wait for the buttons to be up.
  steps.push_back(MouseStep(ROW_X, RowY(1)));
  steps.push_back(MouseStep(ROW_X, RowY(1)));
  // Leaving row 1 shows it selected; the dialog draws that after it has read
  // the key buffer, so the picture is taken one reading later.
  steps.push_back(MouseStep(ROW_X, RowY(5)));
  steps.push_back(MouseStep(ROW_X, RowY(5)));
  Colour row1_fill = 0;
  steps.push_back(RunStep([&] { row1_fill = GetPixel(nullptr, 652, RowY(1)); }));
  steps.push_back(KeyStep("\r"));
  SetScriptWithEnd(steps);
  NewTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(row1_fill, 0xFFA0A0F0u);
  ExpectFreshTrack(TrackGrid{});
}

TEST_F(NewTrack, WithoutTerrainsDatTheListIsEmptyAndCreateGivesGrass) {
  ScratchDirectory empty_home;
  program.home_directory = empty_home.path;
  std::vector<ScriptStep> steps{WaitStep(0.005)};
  AddClick(steps, OK_X, CONFIRM_Y);
  steps.push_back(WaitStep(0.005));
  AddClick(steps, ROW_X, RowY(1));  // no row to select
  AddClick(steps, DIALOG_CENTRE_X, CreateY(0));
  SetScriptWithEnd(steps);
  NewTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  ExpectFreshTrack(TrackGrid{});
}

}  // namespace
