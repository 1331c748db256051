// The command table drives the keys, the menu panel and the option icons: a
// key and its button run one row, and do the same to the program.
#include "app/command_table.h"

#include <functional>
#include <set>

#include "app/commands.h"
#include "app/menu_panel.h"
#include "app/script.h"
#include "dialogs/headless_dialog.h"
#include "model/clipboard.h"
#include "model/undo_history.h"
#include "platform/text.h"
#include "render/bitmap_font.h"
#include "test_support.h"

namespace {

// Ctrl with a letter arrives as the letter's place in the alphabet: W is the 23rd, hence 0x17, X
// is 0x18 and Z is 0x1A.
const std::string CTRL_W = "\x17", CTRL_X = "\x18", CTRL_Z = "\x1A";

// Walks the whole table for each button and icon. Both a missing row and a doubled one fail, since
// the count must be exactly one.
TEST(CommandTable, EveryButtonRunsOneRowAndNoKeyRunsTwo) {
  for (int item = 0; item < MENU_ITEMS; ++item) {
    int rows = 0;
    // The comparison is a bool that adds 1 for a matching row.
    for (const EditorCommand& command : EditorCommands()) rows += command.menu_item == item;
    EXPECT_EQ(rows, 1) << "menu item " << item;
  }
  for (int icon = 0; icon < 9; ++icon) {
    int rows = 0;
    for (const EditorCommand& command : EditorCommands()) rows += command.option_icon == icon;
    EXPECT_EQ(rows, 1) << "option icon " << icon;
  }
  std::set<std::string> keys;
  for (const EditorCommand& command : EditorCommands()) {
    EXPECT_NE(command.run, nullptr) << command.name;
    // insert reports false for a key that is already in the set, so a key listed twice fails with
    // the name of the later row.
    for (const std::string& key : command.keys) EXPECT_TRUE(keys.insert(key).second) << command.name;
  }
  // Both lookups return a pointer into the table, so equality means the very same row and not
  // merely a similar one.
  EXPECT_EQ(CommandForMenuItem(6), CommandForKey(CTRL_X));
  EXPECT_EQ(CommandForMenuItem(13), CommandForKey(CTRL_Z));
  EXPECT_EQ(CommandForOptionIcon(4), CommandForKey("\x07"));  // the grid icon is Ctrl-G
  EXPECT_EQ(CommandForKey("\x01"), nullptr);                  // Ctrl-A runs nothing
}

// Pins the length of each help page and a few lines on it. The leading spaces belong to the key
// column, so a change in alignment fails here too.
TEST(CommandTable, HelpPagesListTheKeysInTheirOrder) {
  const std::vector<HelpLine> options = HelpLinesOf(HELP_OPTION_KEYS);
  ASSERT_EQ(options.size(), 30u);
  EXPECT_EQ(options.front().key, "F1 - F12");
  EXPECT_EQ(options[8].key, "  Ctrl-K");
  EXPECT_EQ(options[10].description, "Select by dragging with left mouse button");
  EXPECT_EQ(options[28].key, "       \\");
  EXPECT_EQ(options.back().key, "       3");  // the 3D view
  const std::vector<HelpLine> tiles = HelpLinesOf(HELP_TILE_SHORTCUTS);
  ASSERT_EQ(tiles.size(), 20u);
  EXPECT_EQ(tiles.front().description, "Find element by name");
  EXPECT_EQ(tiles[11].key, "       M");
  EXPECT_EQ(tiles[12].description, "Scenery");
  EXPECT_EQ(tiles.back().key, " X, Y, Z");
}

// A hover label names a key the user can press for the same command: the
// label's key, read as a script's key name, runs that very row.
TEST(CommandTable, EveryHoverLabelNamesAKeyThatRunsItsCommand) {
  int checked = 0;
  for (const EditorCommand& command : EditorCommands()) {
    if (command.menu_item == NO_BUTTON && command.option_icon == NO_BUTTON) continue;
    std::string key = ShownKeyOf(command);
    SCOPED_TRACE(HoverLabelOf(command));
    // Holding Ctrl (Select) and F1 twice (Help) are no single key.
    if (key.empty() || key == "Ctrl" || key == "2xF1") continue;
    if (key.size() == 1) key = Lowered(key);                            // "F" is the f key
    if (key.rfind("Shift-", 0) == 0 && key.size() == 7) key = key.substr(6);  // "Shift-F" is F
    std::string error;
    const auto steps = ParseScript("key " + key + "\n", program.grid, error);
    ASSERT_TRUE(steps && steps->size() == 1) << error;
    EXPECT_EQ(CommandForKey(steps->front().key), &command);
    ++checked;
  }
  EXPECT_GE(checked, 20);
  // The menu's screens have keys of their own; F1 twice is the help.
  const std::pair<int, const char*> menu[] = {{0, "New Track  Ctrl-N"},      {1, "Save Track  Alt-S"},
                                              {2, "Load Track  Ctrl-L"},     {3, "Exit Plyme  Esc"},
                                              {12, "Track Information  Alt-I"}, {13, "Undo  Ctrl-Z"},
                                              {15, "Help  2xF1"},            {17, "Track Analysis  Alt-A"},
                                              {18, "Tournaments"}};
  for (const auto& [item, label] : menu) EXPECT_EQ(HoverLabelOf(*CommandForMenuItem(item)), label);
  EXPECT_EQ(HoverLabelOf(*CommandForOptionIcon(0)), "Empty Clipboard");
  EXPECT_EQ(HoverLabelOf(*CommandForOptionIcon(8)), "Track-shot  Ctrl-S");
}

// A track with a selected block, two undo steps and a full clipboard, so that
// every command has something to act on.
class Commands : public HeadlessDialog {
 protected:
  // Three snapshots make two undo steps: the empty grid, then the row of track with the terrain
  // cell, then the track at (9, 9). A grid change must come before its snapshot, or Undo would
  // skip it.
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.home_directory = home.path;
    program.catalog = LoadTileCatalog(PLYME_HOME_DIR);
    RecordSnapshot(program.undo, program.grid);
    for (int x = 3; x <= 5; ++x) program.grid.At(x, 4).track = 0x04;
    program.grid.At(4, 5).terrain = 6;
    RecordSnapshot(program.undo, program.grid);
    program.grid.At(9, 9).track = 0x06;
    RecordSnapshot(program.undo, program.grid);
    program.clipboard.region = SerializeRegion(program.grid, 3, 4, 5, 4);
    // The block covers the track in row 4 and the terrain at (4, 5), so a cut can show that it
    // takes one and leaves the other.
    program.selection = Selection{3, 3, 5, 5};
  }

  void PressKey(const std::string& key) {
    SetScriptWithEnd({});
    DispatchKey(program, key, PointerCell{});
    EXPECT_EQ(NextKey(), END_KEY);
  }
  void ClickAt(int x, int y) {
    SetScriptWithEnd({MouseStep(x, y, 1), MouseStep(x, y, 0)});
    PollMenuPanel(program, NextInputFrame().Mouse());
    EXPECT_EQ(NextKey(), END_KEY);
  }
  void PressButtonOf(const EditorCommand& command) {
    if (command.menu_item != NO_BUTTON) {
      ClickAt(MENU_X + MENU_BUTTON_SIZE * (command.menu_item % 4) + 22,
              MENU_Y + MENU_BUTTON_SIZE * (command.menu_item / 4) + 22);
    } else {
      ClickAt(70 + 22 * command.option_icon + 11, 455);
    }
  }

  ScratchDirectory home;
};

// What a command may change.
struct Outcome {
  TrackGrid grid;
  UndoHistory undo;
  EditorState editor;
  Selection selection;
  Bytes clipboard;
  bool paste_mode;
  bool preview_refresh;

  // Copies the state out of the global program, so the result survives when the program is reset
  // for the second run. The values must stand in the order of the members.
  static Outcome Now() {
    return Outcome{program.grid,      program.undo,           program.editor,
                   program.selection, program.clipboard.region, program.clipboard.paste_mode,
                   program.dispatch.preview_refresh};
  }
  // The undo history is compared by its slots and its three positions, so two runs that end with
  // the same grid but a different history count as different. A field added to Outcome has to be
  // added here as well.
  bool operator==(const Outcome& other) const {
    return grid == other.grid && undo.slots == other.undo.slots && undo.current == other.undo.current &&
           undo.newest == other.undo.newest && undo.oldest == other.undo.oldest && editor == other.editor &&
           selection == other.selection && clipboard == other.clipboard && paste_mode == other.paste_mode &&
           preview_refresh == other.preview_refresh;
  }
};

TEST_F(Commands, AButtonDoesWhatItsKeyDoes) {
  struct Situation {
    const char* name;
    std::function<void()> set;
    // With nothing selected the menu's four transforms turn the whole grid,
    // their keys the palette choice (the menu panel's tests check both).
    bool transform_buttons_differ = false;
  };
  const Situation situations[] = {
      {"a selection", [] {}},
      {"nothing selected and no undo step",
       [] {
         program.selection = Selection{};
         program.undo = UndoHistory{};
       },
       true},
      {"a paste being placed", [] { StartPaste(program.clipboard); }},
  };
  const Program fixture = program;
  for (const Situation& situation : situations) {
    SCOPED_TRACE(situation.name);
    program = fixture;
    situation.set();
    const Program start = program;
    int compared = 0;
    for (const EditorCommand& command : EditorCommands()) {
      const bool has_button = command.menu_item != NO_BUTTON || command.option_icon != NO_BUTTON;
      if (command.keys.empty() || !has_button) continue;
      // These open a dialog and are checked where the dialogs are.
      const std::set<std::string> dialogs{"Exit Plyme", "Track-shot", "New Track", "Save Track",
                                          "Load Track", "Track Information", "Track Analysis"};
      if (dialogs.count(command.name) != 0) continue;
      if (situation.transform_buttons_differ && command.run_from_button != nullptr) continue;
      SCOPED_TRACE(command.name);
      program = start;
      PressKey(command.keys.front());
      const Outcome by_key = Outcome::Now();
      program = start;
      PressButtonOf(command);
      EXPECT_TRUE(Outcome::Now() == by_key);
      ++compared;
    }
    // 9 menu buttons and 7 option icons share a key with no dialog.
    EXPECT_EQ(compared, situation.transform_buttons_differ ? 12 : 16);
  }
}

// What the screen shows right of the panel, where the dialogs are drawn (the
// panel itself shows the hovered button).
std::vector<Colour> RightOfThePanel() {
  std::vector<Colour> pixels;
  for (int y = 0; y < SCREEN_HEIGHT; ++y)
    for (int x = GRID_X; x < SCREEN_WIDTH; ++x) pixels.push_back(GetPixel(nullptr, x, y));
  return pixels;
}

// The keys of the menu's screens open the very screen their button opens: the
// screen is the same, pixel for pixel, while it waits for the user.
TEST_F(Commands, TheMenusScreensOpenByTheirKeysAsByTheirButtons) {
  program.font = LoadBitmapFont(BuiltHomeDirectory(), "latin1p");
  for (const char* name : {"New Track", "Save Track", "Load Track", "Track Information", "Track Analysis"}) {
    SCOPED_TRACE(name);
    const EditorCommand* command = nullptr;
    for (const EditorCommand& row : EditorCommands())
      if (std::string(row.name) == name) command = &row;
    ASSERT_NE(command, nullptr);
    ASSERT_FALSE(command->keys.empty());
    const Program start = program;
    std::vector<Colour> shown[2];
    for (int by_button = 0; by_button < 2; ++by_button) {
      program = start;
      FillBox(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, PANEL_COLOUR);
      std::vector<ScriptStep> steps;
      if (by_button) AddClick(steps, MENU_X + MENU_BUTTON_SIZE * (command->menu_item % 4) + 22,
                              MENU_Y + MENU_BUTTON_SIZE * (command->menu_item / 4) + 22);
      steps.push_back(MouseStep(900, 100));  // the pointer away from every button
      steps.push_back(WaitStep(0.05));
      steps.push_back(RunStep([&shown, by_button] { shown[by_button] = RightOfThePanel(); }));
      for (int i = 0; i < 3; ++i) {
        steps.push_back(KeyStep("\x1b"));
        steps.push_back(WaitStep(0.05));
      }
      SetScriptWithEnd(steps);
      if (by_button) PollMenuPanel(program, NextInputFrame().Mouse());
      else DispatchKey(program, command->keys.front(), PointerCell{});
      while (NextKey() != END_KEY) {  // the Esc keys a screen did not need
      }
    }
    EXPECT_FALSE(shown[0].empty());
    EXPECT_TRUE(shown[0] == shown[1]);
  }
}

TEST_F(Commands, CutAndUndoFromTheMenuAsWithTheirKeys) {
  const TrackGrid before = program.grid;
  // Column 2 of row 1 is item 6, the row that Ctrl-X runs; the Undo click below is item 3 * 4 + 1
  // = 13, the row of Ctrl-Z.
  ClickAt(MENU_X + MENU_BUTTON_SIZE * 2 + 22, MENU_Y + MENU_BUTTON_SIZE + 22);  // Cut
  EXPECT_TRUE(program.editor.track_modified);
  EXPECT_EQ(program.grid.At(4, 4).track, 0);
  EXPECT_FALSE(program.selection.Exists());
  const TrackGrid cut = program.grid;

  // Cleared by hand so that the check after Undo shows that Undo itself marks the track as
  // modified.
  program.editor.track_modified = false;
  ClickAt(MENU_X + MENU_BUTTON_SIZE + 22, MENU_Y + 3 * MENU_BUTTON_SIZE + 22);  // Undo
  EXPECT_EQ(program.grid, before);  // the cut was one step of its own
  EXPECT_TRUE(program.editor.track_modified);
  PressKey("\x19");  // Ctrl-Y
  EXPECT_EQ(program.grid, cut);
}

TEST_F(Commands, CtrlXIsOneUndoStep) {
  const TrackGrid before = program.grid;
  // The first Ctrl-Z must undo the whole cut and the second the step before it; two Ctrl-Y then
  // lead forward to the cut again.
  PressKey(CTRL_X);
  EXPECT_EQ(program.grid.At(3, 4).track, 0);
  EXPECT_EQ(program.grid.At(4, 5).terrain, 6);  // terrain is not cut while paste_terrain is off
  EXPECT_TRUE(program.editor.track_modified);
  const TrackGrid cut = program.grid;
  PressKey(CTRL_Z);
  EXPECT_EQ(program.grid, before);
  PressKey(CTRL_Z);
  EXPECT_EQ(program.grid.At(9, 9).track, 0);  // the step before the cut
  PressKey("\x19");
  PressKey("\x19");
  EXPECT_EQ(program.grid, cut);
}

TEST_F(Commands, CtrlWSelectsTheWholeGridAndThenNothing) {
  program.selection = Selection{};
  PressKey(CTRL_W);
  EXPECT_EQ(program.selection, (Selection{1, 1, GRID_SIZE, GRID_SIZE}));
  PressKey("f");  // the whole track mirrors
  // Mirroring moves column x to GRID_SIZE + 1 - x and swaps each tile for its mirrored form from
  // the catalog, so both the place and the tile are checked.
  EXPECT_EQ(program.grid.At(GRID_SIZE + 1 - 9, 9).track, program.catalog.tiles[0x06].flip_horizontal);
  EXPECT_EQ(program.grid.At(GRID_SIZE + 1 - 3, 4).track, program.catalog.tiles[0x04].flip_horizontal);
  PressKey(CTRL_W);
  EXPECT_FALSE(program.selection.Exists());

  // Refused while a button is down or a paste is being placed.
  program.dispatch.mouse_buttons = 1;
  PressKey(CTRL_W);
  EXPECT_FALSE(program.selection.Exists());
  // The button is released before paste mode is set, so each refusal is tested with only one of
  // the two reasons present.
  program.dispatch.mouse_buttons = 0;
  program.clipboard.paste_mode = true;
  PressKey(CTRL_W);
  EXPECT_FALSE(program.selection.Exists());
}

}  // namespace
