/*
 * Drives the file browser one pass at a time on a scratch directory and checks its entries, scroll
 * position, pixels and the directory it moves to. The fixture owns the state that the browser
 * works on, so directory and shortcuts must stay the same objects from the fill through each later
 * poll. Input comes in two ways: PollWith advances the headless script by a frame for the pointer
 * and wheel, while Poll alone passes keys or search text and keeps the current frame.
 */
#include "screens/file_browser.h"

#include <filesystem>

#include "dialogs/headless_dialog.h"
#include "files/file_test_support.h"
#include "ui/ui_context.h"

namespace {

// The 312 pixels of height, less 12 at the top and bottom, leave 18 rows of 16 pixels.
constexpr int X1 = 100, Y1 = 100, X2 = 499, Y2 = 411;

int RowY(int row) { return Y1 + 12 + 16 * row + 6; }

bool RowHasColour(int row, Colour colour) {
  // One matching pixel is enough, as text covers little of its row. The scan stops 32 pixels short
  // of the right edge, which leaves out the scroll arrows at X2 - 12.
  for (int y = Y1 + 12 + 16 * row; y < Y1 + 28 + 16 * row; ++y)
    for (int x = X1 + 16; x <= X2 - 32; ++x)
      if (GetPixel(nullptr, x, y) == colour) return true;
  return false;
}

class Browser : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    std::filesystem::create_directory(scratch.path + "DIR1");
    for (int i = 0; i < 30; ++i) {
      char name[16];
      // Two digits keep the names in number order when sorted, so that track i is entry i + 4,
      // counting from 1.
      std::snprintf(name, sizeof name, "f%02d.trk", i);
      ASSERT_TRUE(WriteFileAtomic(scratch.path + name, std::string("x")));
    }
    // Its extension is not in the filter, so it must not add to the 33 entries.
    ASSERT_TRUE(WriteFileAtomic(scratch.path + "notes.txt", std::string("x")));
    directory = scratch.path;
    shortcuts = {{"Other", "/"}};
    FileBrowserFill(browser, directory, shortcuts, "trk;rpl", X1, Y1, X2, Y2);
    Poll();
  }
  std::string Poll(const BrowserInput& input = {}) { return FileBrowserPoll(browser, input, directory, shortcuts); }
  // One pass of the dialog's loop, with the frame of the first of `steps`.
  std::string PollWith(std::vector<ScriptStep> steps, const BrowserInput& input = {}) {
    steps.push_back(WaitStep(1000));
    SetHeadlessScript(std::move(steps));
    NextInputFrame();
    return Poll(input);
  }

  ScratchDirectory scratch;
  std::string directory;
  std::vector<DirectoryLink> shortcuts;
  FileBrowser browser;
};

TEST_F(Browser, ListsAndDrawsTheDirectory) {
  ASSERT_EQ(browser.entries.size(), 33u);  // the shortcut, "..", DIR1 and 30 tracks
  EXPECT_EQ(browser.entries[0], ShortcutEntry("Other"));
  EXPECT_EQ(browser.entries[3], FileEntry("f00.trk"));
  // top counts from 1 while entries is indexed from 0: row r shows entries[top + r - 1], so row 3
  // is f00.trk.
  EXPECT_EQ(browser.top, 1);
  EXPECT_TRUE(RowHasColour(0, 0xFFA0F0A0));
  EXPECT_TRUE(RowHasColour(3, 0xFFA0A0F0));
  EXPECT_FALSE(RowHasColour(3, 0xFFA0F0A0));
  EXPECT_EQ(Ui().button_table.button_count, 2);
}

TEST_F(Browser, WheelArrowsPagesAndJumps) {
  PollWith({WheelStep(-1)});
  EXPECT_EQ(browser.top, 2);
  PollWith({WheelStep(1)});
  EXPECT_EQ(browser.top, 1);
  PollWith({WheelStep(1)});
  EXPECT_EQ(browser.top, 1);
  // The arrows act while the button is held: one step a pass.
  SetHeadlessScript({MouseStep(X2 - 12, Y2 - 16, 1), MouseStep(X2 - 12, Y2 - 16, 1), MouseStep(X2 - 12, Y2 - 16, 0),
                     MouseStep(X2 - 12, Y1 + 16, 1), MouseStep(X2 - 12, Y1 + 16, 1), MouseStep(X2 - 12, Y1 + 16, 0),
                     WaitStep(1000)});
  // The held button scrolls on both of its passes, 1 to 2 to 3, and the release leaves 3. The up
  // arrow then goes back the same way.
  for (int expected_top : {2, 3, 3, 2, 1, 1}) {
    NextInputFrame();
    Poll();
    EXPECT_EQ(browser.top, expected_top);
  }

  Poll({ExtendedKey(Scan::PGDN), ""});
  // The last view starts at 33 - 18 + 1 = 16, so that the final row is still filled.
  EXPECT_EQ(browser.top, 16);
  Poll({ExtendedKey(Scan::PGUP), ""});
  EXPECT_EQ(browser.top, 1);
  Poll({"", "F05"});
  // The search ignores case: F05 finds f05.trk, which is entry 9.
  EXPECT_EQ(browser.top, 9);
  Poll({"", "f2"});
  // f20.trk, the first match, is entry 24, but the view stops at its last start, 16.
  EXPECT_EQ(browser.top, 16);
  // The rows show the new view: f12.trk (entry 16) first.
  EXPECT_TRUE(RowHasColour(0, 0xFFA0A0F0));
  EXPECT_TRUE(RowHasColour(17, 0xFFA0A0F0));  // entry 33, the last
}

TEST_F(Browser, HoverHighlightsOneRowAndClicksPickOrMove) {
  PollWith({MouseStep(X1 + 40, RowY(4))});
  EXPECT_EQ(browser.hover_row, 4);
  EXPECT_TRUE(RowHasColour(4, 0xFFFFFFFF));
  PollWith({MouseStep(X1 + 40, RowY(5))});
  EXPECT_FALSE(RowHasColour(4, 0xFFFFFFFF));
  EXPECT_TRUE(RowHasColour(4, 0xFFA0A0F0));
  EXPECT_TRUE(RowHasColour(5, 0xFFFFFFFF));
  PollWith({MouseStep(X2 - 20, RowY(5))});
  // The arrow column belongs to no row, even at a row's height.
  EXPECT_EQ(browser.hover_row, -1);

  // The press alone picks the file, and the result is its bare name without the directory.
  EXPECT_EQ(PollWith({MouseStep(X1 + 40, RowY(4), 1)}), "f01.trk");
  EXPECT_EQ(directory, scratch.path);

  // A directory: the list is refilled there.
  EXPECT_EQ(PollWith({MouseStep(X1 + 40, RowY(2), 1), MouseStep(X1 + 40, RowY(2), 0)}), "");
  EXPECT_EQ(directory, scratch.path + "DIR1/");
  EXPECT_EQ(browser.entries, (std::vector<BrowserEntry>{ShortcutEntry("Other"), SubdirectoryEntry("..")}));
  Poll();
  EXPECT_EQ(browser.top, 1);
  // "..": back where it was.
  EXPECT_EQ(PollWith({MouseStep(X1 + 40, RowY(1), 1), MouseStep(X1 + 40, RowY(1), 0)}), "");
  EXPECT_EQ(directory, scratch.path);
  Poll();
  // A shortcut leads to its path, and the shortcut is no longer listed there.
  PollWith({MouseStep(X1 + 40, RowY(0), 1), MouseStep(X1 + 40, RowY(0), 0)});
  EXPECT_EQ(directory, "/");
  EXPECT_NE(browser.entries.at(0), ShortcutEntry("Other"));
}

}  // namespace
