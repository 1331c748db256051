/*
 * Checks the arithmetic that picks the first visible entry of a browser list, counted from 1, for
 * scrolling, paging and jumping to typed text. A page holds 18 entries, so the last allowed
 * position is the count minus 17, and at least 1.
 */
#include "files/browser_view.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserView, ShortListsDoNotScroll) {
  EXPECT_EQ(PageBrowserDown(1, 10), 1);
  EXPECT_EQ(ScrollBrowserDown(1, 10), 1);
  EXPECT_EQ(ScrollBrowserDown(1, 18), 1);
  EXPECT_EQ(ScrollBrowserUp(1), 1);
  EXPECT_EQ(PageBrowserUp(1), 1);
}

TEST(BrowserView, LongListsScrollAndPage) {
  // With 19 entries the last position is 19 - 17 = 2, so a second step down stays there.
  EXPECT_EQ(ScrollBrowserDown(1, 19), 2);
  EXPECT_EQ(ScrollBrowserDown(2, 19), 2);
  EXPECT_EQ(ScrollBrowserUp(2), 1);
  EXPECT_EQ(PageBrowserDown(1, 100), 19);
  EXPECT_EQ(PageBrowserDown(19, 100), 37);
  EXPECT_EQ(PageBrowserDown(65, 100), 83);  // 65 + 35 is not below 100: the last page
  EXPECT_EQ(PageBrowserDown(83, 100), 83);
  EXPECT_EQ(PageBrowserUp(83), 65);
  EXPECT_EQ(PageBrowserUp(10), 1);
}

TEST(BrowserView, TypedNamesJump) {
  std::vector<BrowserEntry> entries = {ShortcutEntry("Tracks"), SubdirectoryEntry(".."), SubdirectoryEntry("sub")};
  for (int i = 0; i < 40; ++i) entries.push_back(FileEntry("f" + std::to_string(100 + i) + ".trk"));
  entries.push_back(FileEntry("zoom.trk"));
  entries.push_back(FileEntry("Zorro.trk"));
  int count = static_cast<int>(entries.size());  // 45
  // Three entries precede f100, which is therefore number 4, and f110 is number 14.
  EXPECT_EQ(JumpBrowser(1, entries, "F110"), 14);
  // zoom.trk is number 44, but the position is held to 45 - 17 = 28 so that the last page stays
  // full.
  EXPECT_EQ(JumpBrowser(1, entries, "ZO"), count - 17);
  EXPECT_EQ(JumpBrowser(5, entries, "nothing"), 5);
  EXPECT_EQ(JumpBrowser(5, entries, "su"), 5);  // directories only match a text with "*"
  EXPECT_EQ(JumpBrowser(5, entries, "*s"), 3);
  std::vector<BrowserEntry> few = {FileEntry("a.trk"), FileEntry("b.trk")};
  EXPECT_EQ(JumpBrowser(1, few, "b"), 1);
}

}  // namespace
