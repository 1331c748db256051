// The editor, headless: what a pointer move between grid cells redraws.
#include <gtest/gtest.h>

#include "run_plyme.h"
#include "screen_capture.h"
#include "test_support.h"

namespace {

TEST(PointerMove, RewritesOnlyTheStatusLines) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  const std::string& dir = scratch.path;
  const std::string script = dir + "script.txt";
  // A key closes the about box first.
  ASSERT_TRUE(WriteFileAtomic(script, "key space\nwait 0.2\nmouse 500 300\nwait 0.2\nshot " + dir + "a.png\nmouse 530 330\nwait 0.2\nshot " +
                                          dir + "b.png\nkey esc\n"));
  ASSERT_EQ(RunPlyme({"--headless", "--script", script, SharedTracksDirectory() + "ZCT070.TRK"}, "", true).exit_code, 0);
  const Image before = ReadPictureByImageMagick(dir + "a.png");
  const Image after = ReadPictureByImageMagick(dir + "b.png");
  ASSERT_EQ(before.width, 1024);
  ASSERT_EQ(after.width, 1024);
  int changed = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      ++changed;
      // The status lines centred on 170: the cleared area and the first line's text.
      EXPECT_TRUE(x >= 96 && x <= 248 && y >= 494 && y <= 527) << x << "," << y;
      if (changed > 20 && !(x >= 96 && x <= 248 && y >= 494 && y <= 527)) return;
    }
  EXPECT_GT(changed, 0);  // (7, 10) became (9, 12)
}

}  // namespace
