// `plyme --shot3d` of every real track: a full-screen picture from above and
// from the start line, in which the track takes up much of the frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../render/screen_capture.h"
#include "analysis/check_code.h"
#include "analysis/start_line.h"
#include "files/track_file.h"
#include "platform/screen.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

// The start gantry's yellow banner, lit from the front or turned from the
// sun, and hazed, and nothing else of the track: dirt roads are browner (less
// green for their red, more blue), sand paler, grass greener than red.
bool IsBannerYellow(Colour c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return r > 70 && g > r * 3 / 4 && g <= r && b < r / 4;
}

bool HasStartLine(const std::string& track) {
  TrackGrid grid;
  return ReadTrackFromFile(track, grid) && FindStartLine(grid).code != NO_START_LINE;
}

bool HasElements(const std::string& track) {
  TrackGrid grid;
  if (!ReadTrackFromFile(track, grid)) return false;
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x)
      if (grid.At(x, y).track != 0) return true;
  return false;
}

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
      // A track without elements is plain ground, hazed with distance.
      std::set<Colour> colours(picture.pixels.begin(), picture.pixels.end());
      EXPECT_GT(colours.size(), HasElements(track) ? 40u : 5u) << track << " " << view;
      if (std::string(view) == "start" && HasStartLine(track)) {
        int banner = 0;
        for (Colour c : picture.pixels) banner += IsBannerYellow(c);
        EXPECT_GT(banner, 100) << track << ": the start view shows the gantry";
      }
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

TEST(Shot3dCommand, DrawsAtTheSizeAskedForInEitherOrderOfTheOptions) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  const std::string track = SharedTracksDirectory() + "ZCT070.TRK";
  const struct {
    std::vector<std::string> options;
    int width, height;
  } cases[] = {
      {{"--size", "320x200"}, 320, 200},
      {{"--size", "96x160", "--view", "start"}, 96, 160},
      {{"--view", "start", "--size", "1x1"}, 1, 1},
  };
  for (const auto& c : cases) {
    const std::string out = scratch.path + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
    std::vector<std::string> words{"--shot3d", track, out};
    words.insert(words.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(RunPlyme(words, "", true).exit_code, 0) << out;
    const Image picture = ReadPictureByImageMagick(out);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
  }
}

TEST(Shot3dCommand, AFaultyLineOrTrackGivesANonZeroExitCodeAndNoPicture) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  const std::string out = scratch.path + "bad.png";
  const std::string track = SharedTracksDirectory() + "ZCT070.TRK";
  EXPECT_EQ(RunPlyme({"--shot3d", track, out, "--view", "sideways"}, "", true).exit_code, 2);
  EXPECT_EQ(RunPlyme({"--shot3d", track, out, "--view"}, "", true).exit_code, 2);
  EXPECT_EQ(RunPlyme({"--shot3d", track}, "", true).exit_code, 2);
  for (const char* size : {"0x100", "100x0", "100", "x100", "100x", "8193x10", "10x99999999999", "-5x10", "10x10x10", "axb"})
    EXPECT_EQ(RunPlyme({"--shot3d", track, out, "--size", size}, "", true).exit_code, 2) << size;
  EXPECT_EQ(RunPlyme({"--shot3d", track, out, "--size"}, "", true).exit_code, 2);
  EXPECT_EQ(RunPlyme({"--shot3d", track, out, "--zoom", "2"}, "", true).exit_code, 2);
  EXPECT_NE(RunPlyme({"--shot3d", scratch.path + "no_such_track.trk", out}, "", true).exit_code, 0);
  EXPECT_FALSE(FileExists(out));
}

}  // namespace
