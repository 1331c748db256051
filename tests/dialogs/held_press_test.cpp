// A slow hand: the button goes down, stays down for 0.3 s and comes up again.
// Such a press works every button of the dialogs.  Each case opens a dialog in
// a child process of its own, reaches the page with quick clicks on buttons
// before, presses the button and tells by its exit code whether the dialog
// reacted: it closed, or what it shows changed.
#include <filesystem>
#include <functional>

#include "app/track_analysis.h"
#include "dialogs/headless_dialog.h"
#include "files/configuration.h"
#include "files/track_file.h"
#include "render/bitmap_font.h"
#include "screens/new_track_dialog.h"
#include "screens/scenery_dialog.h"
#include "screens/settings_dialog.h"
#include "screens/track_dialogs.h"
#include "screens/track_information_dialog.h"
#include "test_support.h"
#include "ui/ui_context.h"

namespace {

constexpr int REACTED = 10, IGNORED = 11, NO_SUCH_BUTTON = 12;

Button ButtonOrExit(int index) {
  const ButtonTable& table = Ui().button_table;
  if (index < 1 || index > table.button_count) std::_Exit(NO_SUCH_BUTTON);
  return table.buttons[index];
}

std::vector<Colour>& Before() {
  static std::vector<Colour> pixels;
  return pixels;
}

// The held press on the button, then the verdict.  The screen is taken with
// the pointer already over the button, so its highlight is no reaction, and
// with the text cursor kept from blinking.
std::vector<ScriptStep> HeldPress(const Button& b) {
  const int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
  return {MouseStep(x, y, 0), RunStep([] {
            Ui().text_field.blink_time = 1e9;
            Before() = ScreenPixels();
          }),
          MouseStep(x, y, 1), WaitStep(0.3), MouseStep(x, y, 0), WaitStep(0.05),
          RunStep([] { std::_Exit(ScreenPixels() != Before() ? REACTED : IGNORED); })};
}

// Quick clicks on the buttons of `path` but the last, each on the page the one
// before led to, then the held press on the last.
ScriptStep Press(std::vector<int> path) {
  return RunStep([path] {
    const Button b = ButtonOrExit(path.front());
    if (path.size() == 1) {
      SetHeadlessScript(HeldPress(b));
      return;
    }
    SetHeadlessScript({ClickStep((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2), WaitStep(0.05),
                       Press(std::vector<int>(path.begin() + 1, path.end()))});
  });
}

struct DialogCase {
  const char* name;
  std::function<void(Program&)> open;
  std::vector<int> page;  // buttons clicked to reach the page
  int buttons;            // how many buttons the page has
  std::vector<ScriptStep> before = {};  // what the hand does first on the page
};

class HeldPress : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    for (const char* name : {"plyme.cfg", "xlation.dat", "latin1p.fnt", "handicap.cfg", "terrains.dat"})
      std::filesystem::copy_file(std::string(PLYME_HOME_DIR) + name, home.path + name);
    program.home_directory = home.path;
    program.catalog = LoadTileCatalog(home.path);
    program.font = LoadBitmapFont(home.path, "latin1p");
    const std::optional<Bytes> cars = ReadWholeFile(home.path + HANDICAP_FILE_NAME);
    program.cars = cars ? ParseCarList(std::string(cars->begin(), cars->end())) : DefaultCarList();
    program.selected_car = program.cars.reference_car;
    // Enough tracks that the browser scrolls both ways.
    program.track_directory = home.path;
    for (int i = 0; i < 30; ++i)
      ASSERT_TRUE(WriteFileAtomic(home.path + "t" + std::to_string(10 + i) + ".trk", WriteTrackBlock(TrackGrid{})));
  }

  // Every button of the case's page, one child process each.
  void PressEveryButton(const DialogCase& c) {
    for (int button = 1; button <= c.buttons; ++button) {
      SCOPED_TRACE(std::string(c.name) + ", button " + std::to_string(button));
      std::vector<int> path = c.page;
      path.push_back(button);
      EXPECT_EXIT(
          {
            std::vector<ScriptStep> steps{WaitStep(0.01)};
            steps.insert(steps.end(), c.before.begin(), c.before.end());
            steps.push_back(Press(path));
            SetHeadlessScript(std::move(steps));
            c.open(program);
            std::_Exit(REACTED);  // the press closed the dialog
          },
          ::testing::ExitedWithCode(REACTED), "");
    }
  }

  ScratchDirectory home;
};

TEST_F(HeldPress, WorksEveryButtonOfTheFormsAndFileDialogs) {
  // The browser is scrolled a row down first, so that its up arrow has somewhere to go.
  const DialogCase cases[] = {
      {"Settings", SettingsDialog, {}, 2},
      {"New Track question", NewTrackDialog, {}, 2},
      {"New Track presets", NewTrackDialog, {1}, 1},
      {"Generate Scenery", SceneryGeneratorDialog, {}, 2},
      {"Track Information", TrackInformationDialog, {}, 2},
      {"Load Track", LoadTrackDialog, {}, 4, {WheelStep(-1)}},
      {"Save Track", SaveTrackDialog, {}, 4, {WheelStep(-1)}},
  };
  for (const DialogCase& c : cases) PressEveryButton(c);
}

TEST_F(HeldPress, WorksEveryButtonOfTheThreeTrackAnalysisPages) {
  REQUIRE_SHARED_TRACKS();
  const std::optional<Bytes> file = ReadWholeFile(SharedTracksDirectory() + "ZCT070.TRK");
  ASSERT_TRUE(file);
  ReadTrackBlock(*file, 0, program.grid);
  // With a winning path: the main page has "See paths", "See times" and OK.
  const DialogCase cases[] = {
      {"Main page", ShowTrackAnalysis, {}, 3},
      {"Racer times", ShowTrackAnalysis, {2}, 3},
      {"Path list", ShowTrackAnalysis, {1}, 4},
  };
  for (const DialogCase& c : cases) PressEveryButton(c);
}

}  // namespace
