// After a save the status lines say what was written and where, long enough to
// be read, and nothing asks about lost changes right after it.
#include <gtest/gtest.h>

#include "../platform/screen_fixture.h"
#include "../render/screen_capture.h"
#include "program/save_message.h"
#include "files/track_file.h"
#include "platform/screen.h"
#include "scenarios/scenario_runner.h"

namespace {

constexpr Colour STATUS_INK = 0xFFC8C8C8;

// The info box's first status line reads `text`, centred as the status lines are.
bool FirstStatusLineReads(const Image& shot, const std::string& text) {
  OpenHeadlessScreen(32);
  Image expected = CreateImage(SCREEN_WIDTH, 16, 0xFF1E1E32);
  DrawCentredDefaultText(&expected, 170, 0, text, STATUS_INK);
  CloseScreen();
  for (int y = 0; y < 16; ++y)
    for (int x = 18; x <= 329; ++x)
      if ((shot.pixels[(494 + y) * SCREEN_WIDTH + x] | 0xFF000000) != GetPixel(&expected, x, y)) return false;
  return true;
}

bool SecondStatusLineHasInk(const Image& shot) {
  for (int y = 510; y < 526; ++y)
    for (int x = 18; x <= 329; ++x)
      if ((shot.pixels[y * SCREEN_WIDTH + x] | 0xFF000000) == STATUS_INK) return true;
  return false;
}

TEST_F(EditorScenario, ASaveIsConfirmedInTheStatusLinesAndQuittingThenAsksNothing) {
  const std::string script = Cell(5, 5) + Cell(5, 5, "none") + "key alt-s\nwait 0.05\ntext RING1\nkey enter\n" +
                             "wait 0.05\nshot saved.png\n" +
                             // Within its seconds the message stays while the pointer moves on.
                             Cell(9, 9, "none") + "wait 1\nshot moved.png\n" +
                             // Later the pointer's cell takes the lines back.
                             "wait 3\n" + Cell(10, 10, "none") + "wait 0.05\nshot later.png\n" +
                             // Saved: Esc quits at once.
                             "key esc\n";
  ASSERT_EQ(Run(script), 0);
  TrackGrid saved;
  ASSERT_TRUE(ReadTrackFromFile(home + "RING1.trk", saved));
  EXPECT_EQ(saved.At(5, 5).track, 0x01);
  const Image shot = ReadPictureByImageMagick(home + "saved.png");
  ASSERT_EQ(shot.width, SCREEN_WIDTH);
  EXPECT_TRUE(FirstStatusLineReads(shot, "Saved RING1.trk, one file"));
  EXPECT_TRUE(SecondStatusLineHasInk(shot));
  EXPECT_TRUE(FirstStatusLineReads(ReadPictureByImageMagick(home + "moved.png"), "Saved RING1.trk, one file"));
  EXPECT_TRUE(FirstStatusLineReads(ReadPictureByImageMagick(home + "later.png"), "(10, 10)"));
}

TEST_F(EditorScenario, LoadingRightAfterASaveAsksNothing) {
  TrackGrid other;
  other.At(7, 7).track = 0x04;
  ASSERT_TRUE(WriteFileAtomic(home + "OTHER.TRK", WriteTrackBlock(other)));
  const std::string script = Cell(5, 5) + Cell(5, 5, "none") + "key alt-s\nwait 0.05\ntext MINE\nkey enter\n" +
                             "wait 0.05\nkey ctrl-l\nwait 0.05\ntext OTHER.TRK\nkey enter\nwait 0.05\n" +
                             "save-track loaded.trk\n";
  ASSERT_EQ(Run(script), SCRIPT_ENDED);
  EXPECT_EQ(SavedTrack("loaded.trk"), other);  // no question stood in the way
}

// The words of the message, for each form of save and each kind of folder.
TEST(SaveMessage, NamesTheFilesTheFormAndTheFolder) {
  const struct {
    const char* path;
    StorageFormat format;
    const char* home;
    const char* line1;
    const char* line2;
  } cases[] = {
      {"/home/ann/plyme-tracks/RING1.TRK", StorageFormat::OneFile, "/home/ann", "Saved RING1.TRK, one file",
       "in ~/plyme-tracks"},
      {"/home/ann/RING1.TRK", StorageFormat::Raw, "/home/ann/", "Saved RING1.TRK, raw", "in ~"},
      {"/home/ann2/A.TRK", StorageFormat::TextSplit, "/home/ann", "Saved A.TRK + A.smd", "in /home/ann2"},
      {"/tracks/A.trk", StorageFormat::BinarySplit, "", "Saved A.trk + A.smd", "in /tracks"},
      {"/races/LAP1.RPL", StorageFormat::OneFile, "/home/ann", "Saved the track into LAP1.RPL", "in /races"},
      {"/RING1.TRK", StorageFormat::OneFile, "/", "Saved RING1.TRK, one file", "in /"},
  };
  for (const auto& c : cases) {
    const SaveMessage message = SavedTrackMessage(c.path, c.format, c.home);
    EXPECT_EQ(message.line1, c.line1) << c.path;
    EXPECT_EQ(message.line2, c.line2) << c.path;
  }
}

}  // namespace
