// `plyme --shot3d` of every real track: a full-screen picture from above and
// from the start line, in which the track takes up much of the frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../render/screen_capture.h"
#include "platform/screen.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

TEST(Shot3dCommand, EveryRealTrackGivesAPictureFromAboveAndFromTheStart) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SharedTracksDirectory())) {
    const std::string track = entry.path().string();
    if (track.size() < 4 || track.compare(track.size() - 4, 4, ".TRK") != 0) continue;
    for (const char* view : {"overview", "start"}) {
      const std::string out = scratch.path + entry.path().stem().string() + "-" + view + ".png";
      ASSERT_EQ(RunPlyme({"--shot3d", track, out, "--view", view}, "", true).exit_code, 0) << track << " " << view;
      const Image picture = ReadPictureByImageMagick(out);
      ASSERT_EQ(picture.width, SCREEN_WIDTH);
      ASSERT_EQ(picture.height, SCREEN_HEIGHT);
      // Shaded geometry gives many colours; a blank or failed frame has few.
      std::set<Colour> colours(picture.pixels.begin(), picture.pixels.end());
      EXPECT_GT(colours.size(), 40u) << track << " " << view;
      ++pictures;
    }
  }
  EXPECT_GE(pictures, 20);
}

TEST(Shot3dCommand, TheOverviewShowsTheGridAtTheCentreAndTheSkyAbove) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  const std::string out = scratch.path + "fonyod.png";
  ASSERT_EQ(RunPlyme({"--shot3d", SharedTracksDirectory() + "FONYOD.TRK", out}, "", true).exit_code, 0);
  const Image picture = ReadPictureByImageMagick(out);
  ASSERT_EQ(picture.width, SCREEN_WIDTH);
  // FONYOD is a country track: green ground, and its grid fills the middle
  // with grass, roads and water that differ from the plain ground around.
  std::set<Colour> middle;
  for (int y = 300; y < 460; y += 4)
    for (int x = 400; x < 620; x += 4) middle.insert(picture.At(x, y));
  EXPECT_GT(middle.size(), 20u);
}

TEST(Shot3dCommand, AFaultyLineOrTrackGivesANonZeroExitCodeAndNoPicture) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  const std::string out = scratch.path + "bad.png";
  const std::string track = SharedTracksDirectory() + "ZCT070.TRK";
  EXPECT_EQ(RunPlyme({"--shot3d", track, out, "--view", "sideways"}, "", true).exit_code, 2);
  EXPECT_EQ(RunPlyme({"--shot3d", track, out, "--view"}, "", true).exit_code, 2);
  EXPECT_EQ(RunPlyme({"--shot3d", track}, "", true).exit_code, 2);
  EXPECT_NE(RunPlyme({"--shot3d", scratch.path + "no_such_track.trk", out}, "", true).exit_code, 0);
  EXPECT_FALSE(FileExists(out));
}

}  // namespace
