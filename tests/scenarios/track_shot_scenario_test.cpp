// The Track-shot dialog from the keyboard: Ctrl-S, Enter saves in the home
// directory under the track's name; Esc cancels.
#include <gtest/gtest.h>

#include <filesystem>

#include "../render/screen_capture.h"
#include "scenarios/scenario_runner.h"
#include "test_support.h"

namespace {

TEST_F(EditorScenario, TrackShotDialogSavesThePictureNamedAfterTheTrack) {
  REQUIRE_SHARED_TRACKS();
  std::filesystem::copy_file(SharedTracksDirectory() + "ZCT070.TRK", home + "ZCT070.TRK");
  ASSERT_EQ(Run("key ctrl-s\nwait 0.1\nkey enter\nwait 0.1\nkey space\nwait 0.1\nkey esc\n", "ZCT070.TRK"), 0);
  const Image picture = ReadPictureByImageMagick(home + "ZCT070.tga");
  EXPECT_EQ(picture.width, 661);
  EXPECT_EQ(picture.height, 661);
}

TEST_F(EditorScenario, TrackShotDialogCancelledWithEscSavesNothing) {
  ASSERT_EQ(Run("key ctrl-s\nwait 0.1\nkey esc\nwait 0.1\nkey esc\n"), 0);
  EXPECT_FALSE(FileExists(home + "track.tga"));
  for (const auto& entry : std::filesystem::directory_iterator(home))
    EXPECT_EQ(entry.path().string().find("plyme-shot"), std::string::npos) << entry.path();
}

}  // namespace
