// The menu's Help and Track Information buttons in the real program: the help
// opens on the manual installed with the data files, and a title typed into
// the information dialog is saved with the track and shown in the title bar.
#include <gtest/gtest.h>

#include "../render/screen_capture.h"
#include "app/menu_panel.h"
#include "files/metadata.h"
#include "files/track_file.h"
#include "scenarios/scenario_runner.h"
#include "test_support.h"
#include "ui/dialog_layout.h"

namespace {

std::string ClickItem(int item) {
  const int x = MENU_X + MENU_BUTTON_SIZE * (item % 4) + 22, y = MENU_Y + MENU_BUTTON_SIZE * (item / 4) + 22;
  return "wait 0.1\nclick " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.1\n";
}

TEST_F(EditorScenario, HelpAndTrackInformationFromTheMenu) {
  const std::string script = ClickItem(15) + "shot help.png\nkey esc\n" +
                             // The title row of the information dialog offers "Empty" from the file
                             // name; a new title, Enter ends the edit and (after the dialog's pause)
                             // Enter confirms.
                             ClickItem(12) + "click 500 260\n" + Keys("backspace", 5) + "text Ring road\nkey enter\nwait 0.5\nkey enter\n" +
                             "wait 0.1\nshot titled.png\n" +
                             // Saved as ring.trk beside the track (the name offered is empty.trk).
                             ClickItem(1) + Keys("backspace", 9) + "text ring\nkey enter\nwait 0.1\n";
  ASSERT_TRUE(WriteFileAtomic(home + "empty.trk", WriteTrackBlock(TrackGrid{})));
  ASSERT_EQ(Run(script, "empty.trk"), 3);

  const Image help = ReadPictureByImageMagick(home + "help.png");
  ASSERT_FALSE(help.Empty());
  // The user manual page's frame, and its first line (the manual's title) in the text colour.
  EXPECT_EQ(help.pixels[734 * SCREEN_WIDTH + 682] | 0xFF000000, INK_COLOUR);
  int text_pixels = 0;
  for (int y = 140; y < 156; ++y)
    for (int x = 394; x < 394 + 8 * 23; ++x) text_pixels += (help.pixels[y * SCREEN_WIDTH + x] | 0xFF000000) == 0xFFA0A0F0;
  EXPECT_GT(text_pixels, 100);

  // A track without metadata that the game could have made is kept in the
  // binary split format: the title is in the companion file.
  EXPECT_EQ(FileLength(home + "ring.trk"), 1802);
  const std::optional<Bytes> companion = ReadWholeFile(home + "ring.smd");
  ASSERT_TRUE(companion);
  TrackMetadata metadata;
  TrackGrid grid;
  EXPECT_EQ(ReadTrackMetadata(*companion, 0, metadata, grid), StorageFormat::BinarySplit);
  EXPECT_EQ(metadata.title, "Ring road");

  // The title bar names the track by its new title before it was saved.
  const Image titled = ReadPictureByImageMagick(home + "titled.png");
  ASSERT_FALSE(titled.Empty());
  const std::string text = "Plyme 2.6.1 - Ring road";
  Image expected = CreateImage(SCREEN_WIDTH, 32, 0xFF3C3C64);
  DrawDefaultText(&expected, 512 - 4 * static_cast<int>(text.size()), 8, text, 0xFFFFFFFF);
  int differing = 0;
  for (int y = 8; y < 24; ++y)
    for (int x = 100; x < SCREEN_WIDTH - 100; ++x)
      differing += (titled.pixels[y * SCREEN_WIDTH + x] | 0xFF000000) != expected.pixels[y * SCREEN_WIDTH + x];
  EXPECT_EQ(differing, 0);
}

}  // namespace
