// The help viewer driven in-process: which page is on the screen after each
// key, and which manual lines the user manual page shows.
#include "screens/help_screens.h"

#include "app/command_table.h"

#include "dialogs/headless_dialog.h"
#include "render/bitmap_font.h"
#include "test_support.h"
#include "ui/text_encoding.h"
#include "ui/ui_context.h"

namespace {

constexpr Colour TEXT = 0xFFA0A0F0, HEADING = 0xFFB4B450;
const std::string DOWN = ExtendedKey(Scan::DOWN), PGDN = ExtendedKey(Scan::PGDN), END = ExtendedKey(Scan::END);

class HelpScreens : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.home_directory = home.path;
    program.font = LoadBitmapFont(BuiltHomeDirectory(), "latin1p");
  }
  void WriteManual(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    ASSERT_TRUE(WriteFileAtomic(home.path + "manual.txt", text));
  }
  // A key that changes the page, and the pause that keeps the viewer's
  // emptying of the key buffer off what follows.
  static void Press(std::vector<ScriptStep>& steps, const std::string& key) {
    steps.push_back(KeyStep(key));
    steps.push_back(WaitStep(0.01));
  }
  // A click or a wheel turn, and a pause before the checks that follow.
  static void Click(std::vector<ScriptStep>& steps, int x, int y) {
    AddClick(steps, x, y);
    steps.push_back(WaitStep(0.01));
  }
  static void Wheel(std::vector<ScriptStep>& steps, int count) {
    steps.push_back(WheelStep(count));
    steps.push_back(WaitStep(0.01));
  }
  // Records the page on the screen when the script gets here.
  ScriptStep RecordPage() {
    return RunStep([this] { pages.push_back(ShownPage()); });
  }
  ScriptStep CheckRow(int row, const std::string& text, Colour colour) {
    return RunStep([=] { EXPECT_TRUE(RowShows(row, text, colour)) << "row " << row << ": " << text; });
  }

  // The page whose frame border is drawn at the middle of its bottom edge;
  // 0 when none or more than one.
  static int ShownPage() {
    const int bottoms[] = {718, 646, 734, 542};
    int shown = 0;
    for (int page = 1; page <= 4; ++page) {
      if (GetPixel(nullptr, 682, bottoms[page - 1]) != INK_COLOUR) continue;
      if (shown != 0) return 0;
      shown = page;
    }
    return shown;
  }
  // Row `row` of the manual's text area holds exactly `text` in `colour`.
  static bool RowShows(int row, const std::string& text, Colour colour) {
    Image expected = CreateImage(SCREEN_WIDTH, 16, PANEL_COLOUR);
    DrawFontText(program.font, &expected, 394, 0, ToBitmapFontText(DecodeUtf8(text)), colour);
    for (int y = 0; y < 16; ++y)
      for (int x = 392; x <= 976; ++x)
        if (GetPixel(nullptr, x, 140 + 16 * row + y) != GetPixel(&expected, x, y)) return false;
    return true;
  }

  ScratchDirectory home;
  std::vector<int> pages;
};

TEST_F(HelpScreens, EnterGoesRoundThePagesAndEscCloses) {
  WriteManual({"1. Only line"});
  // The viewer opens on the manual; Enter goes on to page 1, then 2, 3 and 1 again.
  std::vector<ScriptStep> steps{RecordPage()};
  for (int i = 0; i < 4; ++i) {
    Press(steps, "\r");
    steps.push_back(RecordPage());
  }
  steps.push_back(KeyStep("\x1b"));
  SetScriptWithEnd(steps);
  ShowHelp(program, HelpKeyPagesOfCommands());
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(pages, (std::vector<int>{3, 1, 2, 3, 1}));
}

// `text` drawn in `colour` with the program's font stands with its top left at (x, y).
bool ShowsAt(int x, int y, const std::string& text, Colour colour) {
  const int width = 8 * static_cast<int>(text.size());
  Image expected = CreateImage(width, 16, PANEL_COLOUR);
  DrawFontText(program.font, &expected, 0, 0, ToBitmapFontText(DecodeUtf8(text)), colour);
  for (int dy = 0; dy < 16; ++dy)
    for (int dx = 0; dx < width; ++dx)
      if (GetPixel(nullptr, x + dx, y + dy) != GetPixel(&expected, dx, dy)) return false;
  return true;
}

// The key column and the description column show `lines` one under the
// other, the first somewhere from y = top_from to top_to.
void ExpectKeyLines(const std::vector<HelpLine>& lines, int top_from, int top_to) {
  int top = 0;  // where the first line stands
  for (int y = top_from; y < top_to && top == 0; ++y)
    if (ShowsAt(466, y, lines.front().key, 0xFFB4B450)) top = y;
  ASSERT_NE(top, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int y = top + 16 * static_cast<int>(i);
    EXPECT_TRUE(ShowsAt(466, y, lines[i].key, 0xFFB4B450)) << lines[i].key;
    EXPECT_TRUE(ShowsAt(546, y, lines[i].description, TEXT)) << lines[i].description;
  }
}

TEST_F(HelpScreens, TheKeyPagesShowTheCommandTablesLines) {
  WriteManual({});
  for (int page : {HELP_OPTION_KEYS, HELP_TILE_SHORTCUTS}) {
    SCOPED_TRACE(page);
    const std::vector<HelpLine> lines = HelpLinesOf(page);
    std::vector<ScriptStep> steps;
    for (int enter = 0; enter < page; ++enter) Press(steps, "\r");  // the manual, then 1, then 2
    steps.push_back(RunStep([&] { ExpectKeyLines(lines, 112, 300); }));
    steps.push_back(KeyStep("\x1b"));
    SetScriptWithEnd(steps);
    ShowHelp(program, HelpKeyPagesOfCommands());
    EXPECT_EQ(NextKey(), END_KEY);
  }
}

// The option keys lead on to the keys of the menu's commands with Page Down,
// and Page Up comes back; the menu keys page shows the command table's lines.
TEST_F(HelpScreens, PageDownFromTheOptionKeysShowsTheMenuKeys) {
  WriteManual({});
  const std::vector<HelpLine> lines = HelpLinesOf(HELP_MENU_KEYS);
  ASSERT_GE(lines.size(), 5u);
  std::vector<ScriptStep> steps;
  Press(steps, "\r");  // the manual, then the option keys
  steps.push_back(RunStep([] {
    EXPECT_TRUE(ShowsAt(466, 652, "    PgDn", 0xFFB4B450));  // the line above the buttons says how
  }));
  Press(steps, PGDN);
  steps.push_back(RecordPage());
  steps.push_back(RunStep([&] {
    ExpectKeyLines(lines, 288, 400);
    // The buttons stay inside the frame.
    for (int b = 1; b <= Ui().button_table.button_count; ++b) EXPECT_LT(Ui().button_table.buttons[b].y2, 540);
  }));
  Press(steps, ExtendedKey(Scan::PGUP));
  steps.push_back(RecordPage());
  steps.push_back(KeyStep("\x1b"));
  SetScriptWithEnd(steps);
  ShowHelp(program, HelpKeyPagesOfCommands());
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(pages, (std::vector<int>{4, 1}));
}

TEST_F(HelpScreens, EscClosesEveryPageAndTheButtonsLeadToTheirPages) {
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    std::vector<ScriptStep> steps;
    for (int enter = 0; enter < page % 3; ++enter) Press(steps, "\r");  // 3 -> 1 -> 2
    steps.push_back(RecordPage());
    steps.push_back(KeyStep("\x1b"));
    pages.clear();
    SetScriptWithEnd(steps);
    ShowHelp(program, HelpKeyPagesOfCommands());
    EXPECT_EQ(NextKey(), END_KEY);
    EXPECT_EQ(pages, std::vector<int>{page});
  }
  // On page 3 the buttons are " Tile Shortcuts ", " Option Keys " and "  Back  ".
  pages.clear();
  std::vector<ScriptStep> steps;
  steps.push_back(RunStep([this] {
    const Button& tiles = Ui().button_table.buttons[1];
    ASSERT_EQ(tiles.caption, " Tile Shortcuts ");
    std::vector<ScriptStep> click;
    AddClick(click, tiles.x1 + 4, tiles.y1 + 4);
    click.push_back(WaitStep(0.01));
    click.push_back(RecordPage());
    click.push_back(KeyStep("\x1b"));
    click.push_back(WaitStep(0.01));
    click.push_back(KeyStep(END_KEY));
    SetHeadlessScript(click);
  }));
  SetHeadlessScript(steps);
  ShowHelp(program, HelpKeyPagesOfCommands());
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(pages, std::vector<int>{2});
}

TEST_F(HelpScreens, AContentsEntryShowsItsSectionAtTheTop) {
  std::vector<std::string> manual;
  for (int i = 1; i <= 100; ++i) manual.push_back("text " + std::to_string(i));
  manual[2] = "3. Third section ..........................";
  manual[39] = ".3.";
  manual[40] = "3. Third section";
  WriteManual(manual);
  std::vector<ScriptStep> steps{CheckRow(2, manual[2], HEADING)};
  Click(steps, 650, 140 + 2 * 16 + 5);
  steps.push_back(CheckRow(0, ".3.", TEXT));
  steps.push_back(CheckRow(1, "3. Third section", HEADING));
  steps.push_back(CheckRow(2, "text 42", TEXT));
  // Outside the column a click follows nothing.
  steps.push_back(KeyStep(ExtendedKey(Scan::HOME)));
  Click(steps, 560, 140 + 2 * 16 + 5);
  steps.push_back(CheckRow(0, "text 1", TEXT));
  // The wheel: down one line, then up again.
  Wheel(steps, -1);
  steps.push_back(CheckRow(0, "text 2", TEXT));
  Wheel(steps, 1);
  steps.push_back(CheckRow(0, "text 1", TEXT));
  steps.push_back(KeyStep(END));
  steps.push_back(CheckRow(0, "text 68", TEXT));
  steps.push_back(CheckRow(32, "text 100", TEXT));
  steps.push_back(KeyStep("\x1b"));
  SetScriptWithEnd(steps);
  ShowHelp(program, HelpKeyPagesOfCommands());
  EXPECT_EQ(NextKey(), END_KEY);
}

TEST_F(HelpScreens, AShortManualStaysAtItsFirstLineAndLongLinesShow72Characters) {
  std::vector<std::string> manual;
  for (int i = 1; i <= 20; ++i) manual.push_back("line " + std::to_string(i));
  manual[4] = std::string(28, 'a') + std::string(44, 'b') + std::string(28, 'c');
  WriteManual(manual);
  std::vector<ScriptStep> steps;
  for (const std::string& key : {DOWN, PGDN, END}) {
    steps.push_back(KeyStep(key));
    steps.push_back(CheckRow(0, "line 1", TEXT));
  }
  steps.push_back(CheckRow(4, std::string(28, 'a') + std::string(44, 'b'), TEXT));
  steps.push_back(CheckRow(20, "", TEXT));  // past the end the rows stay empty
  steps.push_back(KeyStep("\x1b"));
  SetScriptWithEnd(steps);
  ShowHelp(program, HelpKeyPagesOfCommands());
  EXPECT_EQ(NextKey(), END_KEY);
}

TEST_F(HelpScreens, WithoutAManualTheUserManualPageIsEmpty) {
  std::vector<ScriptStep> steps{CheckRow(0, "", TEXT), RecordPage()};
  Press(steps, "\r");
  steps.push_back(RecordPage());
  steps.push_back(KeyStep("\x1b"));
  SetScriptWithEnd(steps);
  ShowHelp(program, HelpKeyPagesOfCommands());
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(pages, (std::vector<int>{3, 1}));
}

}  // namespace
