// New Track, Select Background and Colouring in the real editor, from scripts.
#include <png.h>

#include "edit/menu_colours.h"
#include "edit/terrain_presets.h"
#include "files/track_file.h"
#include "scenarios/scenario_runner.h"
#include "test_support.h"

namespace {

// The colour at (x, y) of a screenshot the script took; 0 when unreadable.
std::uint32_t ShotPixel(const std::string& path, int x, int y) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return 0;
  image.format = PNG_FORMAT_BGRA;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return 0;
  return pixels[static_cast<std::size_t>(y) * image.width + x];
}

// Menu item 0, the confirmation's OK, and the rows of the preset list.
const std::string NEW_TRACK = Click(102, 160) + "wait 0.01\n" + Click(617, 450) + "wait 0.01\n";
std::string PresetRow(int row) { return Click(700, 164 + 16 * (row - 1) + 8); }
std::string CreateTrack(int rows) { return Click(682, 164 + 16 * rows + 32); }

TEST_F(EditorScenario, NewTrackFromTheMenuTakesThePresetClickedAndUndoBringsBackTheOldCells) {
  const std::vector<TerrainPreset> presets = LoadTerrainPresets(home);
  ASSERT_GE(presets.size(), 3u);
  const std::string script = "wait 0.01\ncell 5 5 left\ncell 5 5 none\n" + NEW_TRACK + PresetRow(3) + PresetRow(2) +
                             CreateTrack(static_cast<int>(presets.size())) +
                             "wait 0.01\nsave-track new.trk\n"
                             "key ctrl-z\nwait 0.01\nsave-track undone.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  TrackGrid expected;
  ApplyTerrainPreset(presets[1].data, expected);
  expected.background = 4;
  expected.creator_marker = 0x98;
  EXPECT_EQ(SavedTrack("new.trk"), expected);
  const TrackGrid undone = SavedTrack("undone.trk");
  EXPECT_EQ(undone.At(5, 5).track, 0x01);
  EXPECT_EQ(undone.At(20, 20).terrain, 0);
}

TEST_F(EditorScenario, NewTrackCancelledKeepsTheTrack) {
  const std::string script = "wait 0.01\ncell 5 5 left\ncell 5 5 none\n" + Click(102, 160) + "wait 0.01\nkey esc\n" +
                             "wait 0.01\nsave-track kept.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const TrackGrid kept = SavedTrack("kept.trk");
  EXPECT_EQ(kept.At(5, 5).track, 0x01);
  EXPECT_EQ(kept.creator_marker, 0);
}

TEST_F(EditorScenario, TheBackgroundAreaOpensSelectBackgroundAndItsCustomRowNeedsConflictsAllowed) {
  // The area of cells -13..-7 of rows 29 and 30; the list's rows are 50 pixels apart.
  const std::string area = Click(120, 712) + "wait 0.01\n";
  const std::string script = "wait 0.01\n" + area + Click(682, 260 + 150 + 20) + "wait 0.01\nsave-track city.trk\n" +
                             Click(125, 455) +  // option icon 2: allow conflicts
                             area + "key a\nkey 7\n" + Click(682, 236 + 250 + 20) +
                             "wait 0.01\nsave-track custom.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  EXPECT_EQ(SavedTrack("city.trk").background, 3);
  EXPECT_EQ(SavedTrack("custom.trk").background, 0xA7);
}

TEST_F(EditorScenario, TabAndTheSwatchesOpenColouringWhichPaintsAndUncoloursTheMap) {
  // The colouring dialog's palettes: border entry 3, background entry 2; then
  // three steps right of the first border swatch is entry 3 again, and Enter on
  // the colour already chosen accepts the dialog.
  const std::string choose = "key tab\nwait 0.01\n" + Click(790 + 72 + 11, 268 + 16 + 11) +
                             Click(790 + 48 + 11, 268 + 112 + 16 + 11) +
                             "key right\nkey right\nkey right\nkey enter\nwait 0.01\n";
  const std::string away = "mouse 900 20 none\nwait 0.01\n";
  const std::string script = "wait 0.01\nkey ctrl-o\n" + choose + "cell 5 5 left\ncell 5 5 none\n" + away + "shot coloured.png\n" +
                             Click(225, 508) + "wait 0.01\nkey del\nwait 0.01\n" + away + "shot uncoloured.png\n" +
                             "key ctrl-z\nwait 0.01\n" + away + "shot undone.png\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  const int inside_x = 352 + 4 * 22 + 11, inside_y = 86 + 4 * 22 + 11;
  const int edge_x = 352 + 4 * 22, edge_y = 86 + 4 * 22;
  EXPECT_EQ(ShotPixel(home + "coloured.png", inside_x, inside_y), DarkenedMenuColour(2));
  EXPECT_EQ(ShotPixel(home + "coloured.png", edge_x, edge_y), MENU_COLOURS[3]);
  EXPECT_NE(ShotPixel(home + "uncoloured.png", inside_x, inside_y), DarkenedMenuColour(2));
  EXPECT_NE(ShotPixel(home + "uncoloured.png", edge_x, edge_y), MENU_COLOURS[3]);
  EXPECT_NE(ShotPixel(home + "uncoloured.png", edge_x, edge_y), 0u);
  EXPECT_EQ(ShotPixel(home + "undone.png", inside_x, inside_y), DarkenedMenuColour(2));
}

}  // namespace
