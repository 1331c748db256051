// The 3D view in the editor, driven by a script: the key opens it over the
// whole screen with the same picture --shot3d draws, a drive runs with its
// time in the corner, and Esc gives the editor back exactly as it was.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../render/screen_capture.h"
#include "platform/fs.h"
#include "platform/screen.h"
#include "render3d/route_stripe.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

// The rows between the view's time line at the top and its key line at the foot.
constexpr int FIRST_SCENE_ROW = 30, LAST_SCENE_ROW = 740;

bool SameRows(const Image& a, const Image& b, int first, int last) {
  for (int y = first; y <= last; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

int CountColour(const Image& image, int x1, int y1, int x2, int y2, Colour colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += image.At(x, y) == colour;
  return n;
}

TEST(View3dScenario, OpensWithTheShotsPictureDrivesAndGivesTheEditorBack) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  const std::string track = SharedTracksDirectory() + "ZCT070.TRK";
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "script.txt",
                              "key space\n"
                              "mouse 600 400\n"
                              "shot before.png\n"
                              "key 3\n"
                              "shot view.png\n"
                              "key d\n"
                              "wait 1\n"
                              "shot drive.png\n"
                              "key x\n"
                              "key esc\n"
                              "shot after.png\n"));
  const PlymeRun run = RunPlyme({"--headless", "--script", "script.txt", track}, scratch.path, true);
  ASSERT_EQ(run.exit_code, 3) << run.output;  // the script ends with the editor open
  ASSERT_EQ(RunPlyme({"--shot3d", track, scratch.path + "shot3d.png"}, scratch.path, true).exit_code, 0);

  const Image before = ReadPictureByImageMagick(scratch.path + "before.png");
  const Image view = ReadPictureByImageMagick(scratch.path + "view.png");
  const Image drive = ReadPictureByImageMagick(scratch.path + "drive.png");
  const Image after = ReadPictureByImageMagick(scratch.path + "after.png");
  const Image shot = ReadPictureByImageMagick(scratch.path + "shot3d.png");
  ASSERT_EQ(view.width, SCREEN_WIDTH);
  ASSERT_EQ(shot.width, SCREEN_WIDTH);
  EXPECT_TRUE(SameRows(view, shot, FIRST_SCENE_ROW, LAST_SCENE_ROW));
  EXPECT_FALSE(SameRows(view, before, FIRST_SCENE_ROW, LAST_SCENE_ROW));
  // Driving: the camera is on the road, and the clock runs in the top right corner.
  EXPECT_FALSE(SameRows(drive, view, FIRST_SCENE_ROW, LAST_SCENE_ROW));
  EXPECT_GT(CountColour(drive, 700, 8, 1023, 28, 0xFFF0F0F0), 40);
  EXPECT_EQ(CountColour(view, 700, 8, 1023, 28, 0xFFF0F0F0), 0);
  EXPECT_EQ(after.pixels, before.pixels);
}

TEST(View3dScenario, TheCameraFollowsTheMouseTheWheelTheArrowsAndTheCursorAndItsKeyCloses) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  const std::string track = SharedTracksDirectory() + "FONYOD.TRK";
  // Each step changes the picture from the one before it.
  const char* steps[] = {
      "mouse 500 400 none\nmouse 500 400 left\nmouse 560 380 left\nmouse 560 380 none\n",  // turn
      "wheel 3\n",                                                                           // nearer
      "key up\nkey right\n",                                                                 // move
      "key v\n",                                                                              // driver at the cursor
      "key h\nkey o\n",                                                                      // route on the overview
  };
  std::string script = "key space\nmouse 600 400\nshot before.png\nkey 3\nshot step0.png\n";
  for (std::size_t i = 0; i < std::size(steps); ++i) script += std::string(steps[i]) + "shot step" + std::to_string(i + 1) + ".png\n";
  script += "key 3\nshot after.png\n";
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "script.txt", script));
  const PlymeRun run = RunPlyme({"--headless", "--script", "script.txt", track}, scratch.path, true);
  ASSERT_EQ(run.exit_code, 3) << run.output;
  Image previous = ReadPictureByImageMagick(scratch.path + "step0.png");
  ASSERT_EQ(previous.width, SCREEN_WIDTH);
  for (std::size_t i = 1; i <= std::size(steps); ++i) {
    const Image picture = ReadPictureByImageMagick(scratch.path + "step" + std::to_string(i) + ".png");
    EXPECT_FALSE(SameRows(picture, previous, FIRST_SCENE_ROW, LAST_SCENE_ROW)) << steps[i - 1];
    previous = picture;
  }
  EXPECT_EQ(ReadPictureByImageMagick(scratch.path + "after.png").pixels,
            ReadPictureByImageMagick(scratch.path + "before.png").pixels);
}

bool Near(Colour a, Colour b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

int CountNear(const Image& image, Colour colour) {
  int n = 0;
  for (Colour c : image.pixels) n += Near(c, colour, 40);
  return n;
}

TEST(View3dScenario, TheRouteShowsFromAboveTheDriverStartsAtThePointerAndTheKeysStandOnADarkBar) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  const std::string track = SharedTracksDirectory() + "ZCT070.TRK";
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "script.txt",
                              "key space\n"
                              "cell 6 20\n"
                              "key 3\n"
                              "shot overview.png\n"
                              "key h\n"
                              "shot route.png\n"
                              "key v\n"
                              "shot pointer.png\n"
                              "key 3\n"
                              "mouse 100 100\n"
                              "key 3\n"
                              "key h\n"
                              "key v\n"
                              "shot cursor.png\n"));
  const PlymeRun run = RunPlyme({"--headless", "--script", "script.txt", track}, scratch.path, true);
  ASSERT_EQ(run.exit_code, 3) << run.output;
  const Image overview = ReadPictureByImageMagick(scratch.path + "overview.png");
  const Image route = ReadPictureByImageMagick(scratch.path + "route.png");
  const Image pointer = ReadPictureByImageMagick(scratch.path + "pointer.png");
  const Image cursor = ReadPictureByImageMagick(scratch.path + "cursor.png");
  ASSERT_EQ(route.width, SCREEN_WIDTH);
  // The route's colour is nowhere on the track until the route is shown, and
  // never from the driver's seat.
  EXPECT_EQ(CountNear(overview, ROUTE_COLOUR), 0);
  EXPECT_GT(CountNear(route, ROUTE_COLOUR), 300);
  EXPECT_EQ(CountNear(pointer, ROUTE_COLOUR), 0);
  EXPECT_EQ(CountNear(cursor, ROUTE_COLOUR), 0);
  // The pointer was on the grid the first time and off it the second.
  EXPECT_FALSE(SameRows(pointer, cursor, FIRST_SCENE_ROW, LAST_SCENE_ROW));
  // Under the key line: the dark bar, and the key line's own letters.
  const int bar = CountColour(route, 0, SCREEN_HEIGHT - 24, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 0xFF16161E);
  EXPECT_GT(bar, SCREEN_WIDTH * 24 * 8 / 10);
  EXPECT_GT(CountColour(route, 0, SCREEN_HEIGHT - 24, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 0xFFF0F0F0), 300);
}

}  // namespace
