// The Settings dialog driven in-process: its rows edited in place, its lists,
// Save and Cancel, and what lands in "plyme.cfg".
#include "screens/settings_dialog.h"

#include <cmath>

#include "analysis/path_statistics.h"
#include "dialogs/headless_dialog.h"
#include "files/configuration.h"
#include "files/file_test_support.h"
#include "files/track_file.h"
#include "test_support.h"
#include "ui/buttons.h"
#include "ui/ui_context.h"

namespace {

// Where the dialog lays out its parts: rows 48 pixels apart below the title,
// the lists in two columns below them, the buttons at the bottom.
constexpr int TRACK_ROW = 0, STUNTS_ROW = 1, AUTHOR_ROW = 2, TIME_ROW = 3;
constexpr int ROW_VALUE_Y = 264, ROW_SPACING = 48;
struct ListBox {
  int x, y;
};
constexpr ListBox FORMAT_LIST{402, 444}, GRID_LIST{402, 484}, CONFLICT_LIST{706, 444}, ALLOW_LIST{706, 484},
    GAME_LIST{402, 524};
constexpr int BUTTONS_Y = 580, CANCEL_X = 610, SAVE_X = 700;

// Clicks a row, takes `erase` characters away, types `typed` and ends with `end`.
void AddRowEdit(std::vector<ScriptStep>& steps, int row, int erase, const std::string& typed,
                const std::string& end = "\r") {
  AddClick(steps, 500, ROW_VALUE_Y + ROW_SPACING * row);
  for (int i = 0; i < erase; ++i) steps.push_back(KeyStep("\b"));
  // One key per character: a UTF-8 sequence arrives whole, as the window delivers it.
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t n = 1;
    while (i + n < typed.size() && (static_cast<unsigned char>(typed[i + n]) & 0xC0) == 0x80) ++n;
    steps.push_back(KeyStep(typed.substr(i, n)));
    i += n;
  }
  steps.push_back(KeyStep(end));
  steps.push_back(WaitStep(0.01));  // the field's pause and key drain come first
}

// Opens a list and picks its item `item` (1-based).
void AddListChoice(std::vector<ScriptStep>& steps, ListBox list, int item) {
  AddClick(steps, list.x + 20, list.y + 10);
  steps.push_back(MouseStep(list.x + 20, list.y + 32 * (item - 1) + 16));
  AddClick(steps, list.x + 20, list.y + 32 * (item - 1) + 16);
}

class SettingsDialogTest : public HeadlessDialog {
 protected:
  ScratchDirectory home;

  void SetUp() override {
    HeadlessDialog::SetUp();
    program.home_directory = home.path;
    program.track_directory = home.path + "tracks/";
  }

  // Runs the dialog over `steps` (a closing key is added) and checks that it
  // read no input meant for later.
  void Run(std::vector<ScriptStep> steps) {
    steps.insert(steps.begin(), WaitStep(0.005));
    SetScriptWithEnd(std::move(steps));
    SettingsDialog(program);
    EXPECT_EQ(NextKey(), END_KEY);
    EXPECT_EQ(Ui().button_table.button_count, 0);
  }

  std::string Written() const {
    const std::optional<Bytes> text = ReadWholeFile(home.path + "plyme.cfg");
    return text ? std::string(text->begin(), text->end()) : "";
  }

  bool WrittenHas(const std::string& line) const { return Written().find("\n" + line + "\r\n") != std::string::npos; }
};

TEST_F(SettingsDialogTest, EnterSavesTheShownValuesAndEscCancels) {
  std::vector<Button> buttons;
  Run({RunStep([&] {
         const ButtonTable& t = Ui().button_table;
         buttons.assign(t.buttons.begin() + 1, t.buttons.begin() + 1 + t.button_count);
       }),
       KeyStep("\x1B")});
  EXPECT_EQ(Written(), "");
  EXPECT_TRUE(program.settings.shortcuts.empty());
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].caption, " Cancel ");
  EXPECT_EQ(buttons[0].id, 2);
  EXPECT_EQ(buttons[1].caption, "  Save  ");
  EXPECT_EQ(buttons[1].id, 1);
  for (const Button& b : buttons) {
    EXPECT_LE(b.y1, BUTTONS_Y);
    EXPECT_GE(b.y2, BUTTONS_Y);
  }
  EXPECT_TRUE(buttons[0].x1 <= CANCEL_X && CANCEL_X <= buttons[0].x2);
  EXPECT_TRUE(buttons[1].x1 <= SAVE_X && SAVE_X <= buttons[1].x2);

  Run({KeyStep("\r")});
  // The empty grid cannot be timed: the reference track's 1895 tokens, and the
  // default quotient shown as 2:18.25, but kept as it was, not as the shown
  // time would give it.
  const Settings& s = program.settings;
  EXPECT_EQ(s.calibration, 7.2955);
  EXPECT_TRUE(WrittenHas("calibration= 7.2955"));
  // The track path shown but not changed is not pinned: the file keeps
  // starting the dialogs wherever the program starts.
  EXPECT_TRUE(s.shortcuts.empty());
  EXPECT_EQ(program.track_directory, home.path + "tracks/");
  EXPECT_EQ(Written(), ConfigurationText(s, ""));
  EXPECT_TRUE(WrittenHas("tracks="));
  EXPECT_TRUE(WrittenHas("author=Anonymous"));
  EXPECT_TRUE(WrittenHas("format=plyme"));
  EXPECT_TRUE(WrittenHas("grid=yes"));
}

TEST_F(SettingsDialogTest, RowUnderThePointerAndTheEditedRowAreDark) {
  // A pixel in the margin of each row's box, clear of its texts.
  auto row_pixel = [](int row) { return GetPixel(nullptr, 396, 246 + ROW_SPACING * row); };
  std::vector<Colour> seen;
  auto look = [&] { return RunStep([&] { seen.insert(seen.end(), {row_pixel(STUNTS_ROW), row_pixel(AUTHOR_ROW)}); }); };
  // Looks come after a pause, once the dialog's pass has answered the pointer.
  std::vector<ScriptStep> steps{MouseStep(500, ROW_VALUE_Y + ROW_SPACING * STUNTS_ROW), WaitStep(0.005), look(),
                                MouseStep(500, 600), WaitStep(0.005), look()};
  AddClick(steps, 500, ROW_VALUE_Y + ROW_SPACING * AUTHOR_ROW);
  steps.push_back(MouseStep(500, ROW_VALUE_Y + ROW_SPACING * STUNTS_ROW));
  steps.push_back(WaitStep(0.005));
  steps.push_back(look());  // editing the author, pointing at the stunts row
  steps.push_back(KeyStep("\r"));
  steps.push_back(WaitStep(0.01));
  steps.push_back(KeyStep("\x1B"));
  Run(steps);
  const Colour dark = 0xFF0A0A0A;
  EXPECT_EQ(seen, (std::vector<Colour>{dark, PANEL_COLOUR, PANEL_COLOUR, PANEL_COLOUR, dark, dark}));
}

TEST_F(SettingsDialogTest, CancelButtonChangesNothing) {
  std::vector<ScriptStep> steps;
  AddRowEdit(steps, AUTHOR_ROW, 0, "xyz");
  AddListChoice(steps, FORMAT_LIST, 4);
  AddClick(steps, CANCEL_X, BUTTONS_Y);
  Run(steps);
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(program.settings.default_author, "Anonymous");
  EXPECT_EQ(program.settings.default_format, StorageFormat::OneFile);
}

TEST_F(SettingsDialogTest, RowsEditedInPlace) {
  struct Case {
    const char* what;
    int row, erase;
    const char* typed;
    const char* end;
    const char* line;  // a line of the written file
  };
  const std::string tracks = home.path + "tracks/";
  const Case cases[] = {
      {"emptied author", AUTHOR_ROW, 9, "", "\r", "; author=Your Name"},
      {"Esc keeps what was typed", AUTHOR_ROW, 0, " Jr. ", "\x1B", "author=Anonymous Jr."},
      {"author with a national letter", AUTHOR_ROW, 9, "Zo\xC3\xAB", "\r", "author=Zo\xC3\xAB"},
      {"timed lap", TIME_ROW, 7, "2:30", "\r", "calibration= 7.915567282321899"},  // 15000 / 1895
      {"lap below a minute", TIME_ROW, 7, "30", "\r", "calibration= 3.16622691292876"},
      {"lap above ten minutes", TIME_ROW, 7, "12:00", "\r", "calibration= 31.6622691292876"},
      {"stunts path", STUNTS_ROW, 0, "/games/stunts", "\r", "stunts=/games/stunts/"},
      {"track path", TRACK_ROW, 200, "/games/tracks", "\r", "tracks=/games/tracks/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program.settings = Settings{};
    std::vector<ScriptStep> steps;
    AddRowEdit(steps, c.row, c.erase, c.typed, c.end);
    steps.push_back(KeyStep("\r"));
    Run(steps);
    EXPECT_TRUE(WrittenHas(c.line)) << Written();
    if (c.row != TRACK_ROW) {
      EXPECT_TRUE(WrittenHas("tracks=")) << Written();
    }
  }
  // A track path the file names stays as it is when the row is left alone.
  program.settings = Settings{};
  ParseConfiguration("tracks=" + tracks + "\r\n", program.settings, program.track_directory);
  std::vector<ScriptStep> steps;
  AddRowEdit(steps, AUTHOR_ROW, 9, "Ann");
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_TRUE(WrittenHas("tracks=" + tracks)) << Written();
}

TEST_F(SettingsDialogTest, CalibrationRowOpenedButNotChangedKeepsTheQuotient) {
  std::vector<ScriptStep> steps;
  AddRowEdit(steps, TIME_ROW, 0, "");
  AddRowEdit(steps, AUTHOR_ROW, 9, "Ann; Bob");
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_EQ(program.settings.calibration, 7.2955);
  EXPECT_TRUE(WrittenHas("calibration= 7.2955"));
  // What the dialog wrote reads back as it was saved.
  Settings read;
  std::string track_directory;
  CarList cars;
  ReadConfiguration(home.path, read, track_directory, cars);
  EXPECT_EQ(read.default_author, "Ann; Bob");
  EXPECT_EQ(read.calibration, 7.2955);
}

TEST_F(SettingsDialogTest, ClampedLapTimeGivesTheQuotientOfTheShownTime) {
  std::vector<ScriptStep> steps;
  AddRowEdit(steps, TIME_ROW, 7, "0:45");
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_DOUBLE_EQ(program.settings.calibration, 6000.0 / 1895);
}

TEST_F(SettingsDialogTest, SaveButtonEndsEditingAndSavesTheTypedText) {
  std::vector<ScriptStep> steps;
  AddClick(steps, 500, ROW_VALUE_Y + ROW_SPACING * AUTHOR_ROW);
  steps.push_back(KeyStep("!"));
  AddClick(steps, SAVE_X, BUTTONS_Y);
  Run(steps);
  EXPECT_EQ(program.settings.default_author, "Anonymous!");
  EXPECT_TRUE(WrittenHas("author=Anonymous!"));
}

TEST_F(SettingsDialogTest, TrackPathEmptiedIsTheStartingDirectoryAndTheOldPathIsReplaced) {
  program.settings.shortcuts = {{"Stunts", "/games/"}, {"tracks", "/old/"}};
  std::vector<ScriptStep> steps;
  AddRowEdit(steps, TRACK_ROW, 5, "");
  AddRowEdit(steps, STUNTS_ROW, 7, "");  // an emptied directory takes its shortcut away
  steps.push_back(KeyStep("\r"));
  Run(steps);
  ASSERT_EQ(program.settings.shortcuts.size(), 1u);
  EXPECT_EQ(program.settings.shortcuts[0], (DirectoryLink{"tracks", CurrentDirectory()}));
  EXPECT_TRUE(WrittenHas("tracks=" + CurrentDirectory()));
  EXPECT_EQ(Written().find("stunts="), std::string::npos);
  EXPECT_EQ(Written().find("; Other directories"), std::string::npos);
}

TEST_F(SettingsDialogTest, ChoosingRawWarnsOnlyWhenTheDefaultWasNotRaw) {
  int warning_buttons = 0;
  std::string warning_caption;
  std::vector<ScriptStep> steps;
  AddListChoice(steps, FORMAT_LIST, 4);
  steps.push_back(KeyStep("\r"));
  steps.push_back(WaitStep(0.01));
  steps.push_back(RunStep([&] {
    warning_buttons = Ui().button_table.button_count;
    warning_caption = Ui().button_table.buttons[1].caption;
  }));
  steps.push_back(KeyStep(" "));  // any key closes the warning
  Run(steps);
  EXPECT_EQ(warning_buttons, 1);
  EXPECT_EQ(warning_caption, "   OK   ");
  EXPECT_EQ(program.settings.default_format, StorageFormat::Raw);
  EXPECT_TRUE(WrittenHas("format=none"));

  // Raw already: saving again shows no warning (a warning would take the end key).
  steps.clear();
  AddListChoice(steps, FORMAT_LIST, 4);
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_TRUE(WrittenHas("format=none"));

  // Another format and back is again a change from the saved default.
  steps.clear();
  AddListChoice(steps, FORMAT_LIST, 2);
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_EQ(program.settings.default_format, StorageFormat::BinarySplit);
  EXPECT_TRUE(WrittenHas("format=split"));
}

TEST_F(SettingsDialogTest, SwitchListsDecideTheFileButNotTheLiveSwitches) {
  program.editor.show_grid = true;
  program.editor.show_conflicts = false;
  program.editor.allow_conflicts = true;
  std::vector<ScriptStep> steps;
  AddListChoice(steps, GRID_LIST, 2);
  AddListChoice(steps, CONFLICT_LIST, 2);
  AddListChoice(steps, ALLOW_LIST, 1);
  AddListChoice(steps, GAME_LIST, 2);
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_TRUE(WrittenHas("grid=no"));
  EXPECT_TRUE(WrittenHas("warnings=no"));
  EXPECT_TRUE(WrittenHas("superpositions=yes"));
  EXPECT_TRUE(WrittenHas("gamecheck=no"));
  EXPECT_FALSE(program.settings.show_game_verdict);  // the game's verdict line goes at once
  EXPECT_TRUE(program.editor.show_grid);
  EXPECT_FALSE(program.editor.show_conflicts);
  EXPECT_TRUE(program.editor.allow_conflicts);

  // The next opening starts from what was saved.
  Run({KeyStep("\r")});
  EXPECT_TRUE(WrittenHas("grid=no"));
  EXPECT_TRUE(WrittenHas("warnings=no"));
  EXPECT_TRUE(WrittenHas("superpositions=yes"));
}

TEST_F(SettingsDialogTest, FailedWriteIsReportedAndChangesNothing) {
  program.home_directory = home.path + "missing/";
  int message_buttons = 0;
  std::vector<ScriptStep> steps;
  AddRowEdit(steps, AUTHOR_ROW, 9, "Nobody");
  steps.push_back(KeyStep("\r"));
  steps.push_back(WaitStep(0.01));
  steps.push_back(RunStep([&] { message_buttons = Ui().button_table.button_count; }));
  steps.push_back(KeyStep(" "));
  Run(steps);
  EXPECT_EQ(message_buttons, 1);  // the message box waited for its key
  EXPECT_EQ(program.settings.default_author, "Anonymous");
  EXPECT_TRUE(program.settings.shortcuts.empty());
  EXPECT_FALSE(FileExists(home.path + "missing/plyme.cfg"));
}

TEST_F(SettingsDialogTest, TimedTrackIsTheCalibrationBase) {
  REQUIRE_SHARED_TRACKS();
  program.catalog = LoadTileCatalog(BuiltHomeDirectory());
  ASSERT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + "VISEGRAD.TRK", program.grid));
  // The analysis screens' fewest tokens of a winning route.
  const PathTables tables = TraceAllPaths(program.grid, program.catalog);
  const int base =
      ComputePathStatistics(tables, MeasureAllPaths(tables, program.grid, program.catalog)).winning_tokens;
  std::vector<ScriptStep> steps;
  AddRowEdit(steps, TIME_ROW, 7, "1:30");
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_DOUBLE_EQ(program.settings.calibration, 9000.0 / base);
}

}  // namespace
