/*
 * Runs the track-shot dialog from a scripted key sequence and checks the picture file and the
 * message naming it, then checks how that message breaks a long path.
 */
#include "screens/track_shot_dialog.h"

#include "dialogs/headless_dialog.h"
#include "files/file_test_support.h"
#include "render/sprite_sheet.h"
#include "test_support.h"

namespace {

class TrackShotDialogTest : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.catalog = LoadTileCatalog(BuiltHomeDirectory());
    program.sprite_sheet = LoadSpriteSheet(BuiltHomeDirectory(), "biggfx", false);
    // The picture is expected in this folder under the track's name with its extension swapped, so
    // ZCT.TRK gives ZCT.tga.
    program.home_directory = scratch.path;
    program.current_file_name = "ZCT.TRK";
  }
  ScratchDirectory scratch;
};

TEST_F(TrackShotDialogTest, TheMessageNamesWhereThePictureWent) {
  const std::string path = scratch.path + "ZCT.tga";
  ASSERT_LE(path.size(), 50u);  // one line of the box
  std::vector<Colour> seen;
  std::vector<ScriptStep> steps{KeyStep("\r")};
  for (const ScriptStep& step : SeeMessageBox(seen, 2)) steps.push_back(step);
  SetScriptWithEnd(steps);
  TrackShotDialog(program);
  // The end key coming next shows that the dialog and its message box took every scripted key
  // before it.
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_TRUE(FileExists(path));
  EXPECT_TRUE(seen == ExpectedMessageBox("Track image saved as\n" + path, "Track-shot"));
}

TEST(TrackShotSavedMessage, ALongPathGoesOnOverMoreLines) {
  // The path breaks after 50 characters: the slash and 49 letters, leaving 11 of the 60 for the
  // next line.
  const std::string folder = "/" + std::string(60, 'f') + "/";
  EXPECT_EQ(TrackShotSavedMessage(folder + "A.tga"),
            "Track image saved as\n/" + std::string(49, 'f') + "\n" + std::string(11, 'f') + "/A.tga");
}

}  // namespace
