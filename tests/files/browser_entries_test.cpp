#include "files/browser_entries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_test_support.h"

namespace {

void Touch(const std::string& path) { ASSERT_TRUE(WriteFileAtomic(path, std::string("x"))); }

TEST(BrowserEntries, ListsShortcutsDirectoriesAndMatchingFilesInOrder) {
  ScratchDirectory scratch;
  for (const char* name : {"A.TRK", "b.rpl", "c.trk.bak", "notes.txt", "zoo.Trk", "Mid.trk", ".hidden.trk"})
    Touch(scratch.path + name);
  std::filesystem::create_directory(scratch.path + "Zeta");
  std::filesystem::create_directory(scratch.path + "alpha");
  std::vector<DirectoryLink> shortcuts = {{"Tracks", scratch.path}, {"Stunts", "/games/stunts/"}, {"contest", "/c/"}};

  std::vector<std::string> entries = ListBrowserEntries(scratch.path, shortcuts, "trk;rpl");
  const std::vector<std::string> expected = {"* - contest - ", "* - Stunts - ", "*..",    "*alpha", "*Zeta",
                                             "A.TRK",          "b.rpl",          "Mid.trk", "zoo.Trk"};
  EXPECT_EQ(entries, expected);

  // The shortcut to the directory shown comes back once the browser leaves it.
  std::vector<std::string> elsewhere = ListBrowserEntries(scratch.path + "alpha/", shortcuts, "trk;rpl");
  EXPECT_EQ(elsewhere, (std::vector<std::string>{"* - contest - ", "* - Stunts - ", "* - Tracks - ", "*.."}));

  // An empty extension ends the filter; a directory that cannot be listed leaves the shortcuts.
  EXPECT_EQ(ListBrowserEntries(scratch.path, {}, " RPL ;;trk"), (std::vector<std::string>{"*..", "*alpha", "*Zeta", "b.rpl"}));
  EXPECT_EQ(ListBrowserEntries(scratch.path + "missing/", shortcuts, "trk"),
            (std::vector<std::string>{"* - contest - ", "* - Stunts - ", "* - Tracks - "}));
}

TEST(BrowserEntries, StopsAt512EntriesTakenBeforeSorting) {
  ScratchDirectory scratch;
  for (int i = 0; i < 600; ++i) Touch(scratch.path + "T" + std::to_string(i) + ".TRK");
  std::vector<DirectoryLink> shortcuts = {{"One", "/1/"}, {"Two", "/2/"}};
  std::vector<std::string> entries = ListBrowserEntries(scratch.path, shortcuts, "trk;rpl");
  ASSERT_EQ(entries.size(), 512u);
  EXPECT_EQ(entries[0], "* - One - ");
  EXPECT_EQ(entries[2], "*..");
  EXPECT_TRUE(std::is_sorted(entries.begin() + 3, entries.end()));
}

TEST(BrowserEntries, SortingGroups) {
  std::vector<std::string> entries = {"b.trk", "*D:", "*sub", "* - x - ", "A.trk", "*C:", "*..", "*Alpha"};
  SortBrowserEntries(entries);
  EXPECT_EQ(entries, (std::vector<std::string>{"* - x - ", "*..", "*Alpha", "*sub", "*C:", "*D:", "A.trk", "b.trk"}));
  EXPECT_EQ(EntryLabel("*.."), "[..]");
  EXPECT_EQ(EntryLabel("* - Tracks - "), "[ - Tracks - ]");
  EXPECT_EQ(EntryLabel("x.trk"), "x.trk");
}

TEST(BrowserEntries, ChangingDirectory) {
  EXPECT_EQ(ChangeBrowserDirectory("/games/stunts/", "..", "/cwd/"), "/games/");
  EXPECT_EQ(ChangeBrowserDirectory("/games/", "..", "/cwd/"), "/");
  EXPECT_EQ(ChangeBrowserDirectory("/", "..", "/cwd"), "/cwd/");
  EXPECT_EQ(ChangeBrowserDirectory("tracks/", "..", "/cwd/"), "/cwd/");
  EXPECT_EQ(ChangeBrowserDirectory("/games/", "stunts", "/cwd/"), "/games/stunts/");
}

}  // namespace
