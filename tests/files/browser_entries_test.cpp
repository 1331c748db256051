/*
 * Checks how the file browser builds, orders and labels its list, and how it works out the
 * directory a choice leads to. The listing tests fill a scratch directory with real files, list it
 * with shortcuts and an extension filter, and compare the entry texts in order. In those texts a
 * leading "*" marks shortcuts and directories, while labels shown to the user have brackets
 * instead. The sorting and directory-change tests work on values alone and touch no disk.
 */
#include "files/browser_entries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_test_support.h"

namespace {

// ASSERT_TRUE returns from this function only: a failed write marks the test as failed, but the
// test itself runs on.
void Touch(const std::string& path) { ASSERT_TRUE(WriteFileAtomic(path, std::string("x"))); }

std::vector<std::string> Texts(const std::vector<BrowserEntry>& entries) {
  std::vector<std::string> texts;
  for (const BrowserEntry& e : entries) texts.push_back(e.text);
  return texts;
}

TEST(BrowserEntries, ListsShortcutsDirectoriesAndMatchingFilesInOrder) {
  ScratchDirectory scratch;
  // The names mix upper and lower case to show that neither filter nor order heeds it. "c.trk.bak"
  // stays out since only the last extension counts, and ".hidden.trk" stays out despite its
  // matching one.
  for (const char* name : {"A.TRK", "b.rpl", "c.trk.bak", "notes.txt", "zoo.Trk", "Mid.trk", ".hidden.trk"})
    Touch(scratch.path + name);
  std::filesystem::create_directory(scratch.path + "Zeta");
  std::filesystem::create_directory(scratch.path + "alpha");
  // "Tracks" points to the directory about to be listed, so the first list lacks it.
  std::vector<DirectoryLink> shortcuts = {{"Tracks", scratch.path}, {"Stunts", "/games/stunts/"}, {"contest", "/c/"}};

  std::vector<std::string> entries = Texts(ListBrowserEntries(scratch.path, shortcuts, "trk;rpl"));
  const std::vector<std::string> expected = {"* - contest - ", "* - Stunts - ", "*..",    "*alpha", "*Zeta",
                                             "A.TRK",          "b.rpl",          "Mid.trk", "zoo.Trk"};
  EXPECT_EQ(entries, expected);

  // The shortcut to the directory shown comes back once the browser leaves it.
  std::vector<std::string> elsewhere = Texts(ListBrowserEntries(scratch.path + "alpha/", shortcuts, "trk;rpl"));
  EXPECT_EQ(elsewhere, (std::vector<std::string>{"* - contest - ", "* - Stunts - ", "* - Tracks - ", "*.."}));

  // An empty extension ends the filter; a directory that cannot be listed leaves the shortcuts.
  EXPECT_EQ(Texts(ListBrowserEntries(scratch.path, {}, " RPL ;;trk")), (std::vector<std::string>{"*..", "*alpha", "*Zeta", "b.rpl"}));
  EXPECT_EQ(Texts(ListBrowserEntries(scratch.path + "missing/", shortcuts, "trk")),
            (std::vector<std::string>{"* - contest - ", "* - Stunts - ", "* - Tracks - "}));
}

// Two shortcuts and ".." take three of the 512 places, which leaves 509 for the 600 files. Which
// files get in depends on the order the file system gives them, so the test checks their order but
// not their names.
TEST(BrowserEntries, StopsAt512EntriesTakenBeforeSorting) {
  ScratchDirectory scratch;
  for (int i = 0; i < 600; ++i) Touch(scratch.path + "T" + std::to_string(i) + ".TRK");
  std::vector<DirectoryLink> shortcuts = {{"One", "/1/"}, {"Two", "/2/"}};
  std::vector<std::string> entries = Texts(ListBrowserEntries(scratch.path, shortcuts, "trk;rpl"));
  ASSERT_EQ(entries.size(), 512u);
  EXPECT_EQ(entries[0], "* - One - ");
  EXPECT_EQ(entries[2], "*..");
  // Plain string order will do here, as all names share the same upper-case letters.
  EXPECT_TRUE(std::is_sorted(entries.begin() + 3, entries.end()));
}

// The groups come out as shortcuts, "..", subdirectories, drives, then files, sorted within each
// group without regard to case.
TEST(BrowserEntries, SortingGroups) {
  std::vector<BrowserEntry> entries = {FileEntry("b.trk"),    SubdirectoryEntry("D:"), SubdirectoryEntry("sub"),
                                       ShortcutEntry("x"),    FileEntry("A.trk"),   SubdirectoryEntry("C:"),
                                       SubdirectoryEntry(".."),  SubdirectoryEntry("Alpha")};
  SortBrowserEntries(entries);
  EXPECT_EQ(Texts(entries), (std::vector<std::string>{"* - x - ", "*..", "*Alpha", "*sub", "*C:", "*D:", "A.trk", "b.trk"}));
  EXPECT_EQ(EntryLabel(SubdirectoryEntry("..")), "[..]");
  EXPECT_EQ(EntryLabel(ShortcutEntry("Tracks")), "[ - Tracks - ]");
  EXPECT_EQ(EntryLabel(FileEntry("x.trk")), "x.trk");
}

// The file system allows "*" in a name; such a file is still a file.
TEST(BrowserEntries, FileNamedWithAStarIsAFile) {
  ScratchDirectory scratch;
  Touch(scratch.path + "*star.trk");
  std::filesystem::create_directory(scratch.path + "*dir");
  const std::vector<BrowserEntry> entries = ListBrowserEntries(scratch.path, {}, "trk");
  // Compares whole entries, as the text alone could take this file for a directory. "*dir"
  // precedes ".." because "*" has the lower character code: ".." is sorted by name among the
  // subdirectories.
  EXPECT_EQ(entries, (std::vector<BrowserEntry>{SubdirectoryEntry("*dir"), SubdirectoryEntry(".."), FileEntry("*star.trk")}));
  EXPECT_EQ(EntryLabel(entries[2]), "*star.trk");
}

// ".." drops the last part of the path. Where no parent is left, at "/" or in the relative
// "tracks/", the third argument takes over and gets a closing separator if it lacks one.
TEST(BrowserEntries, ChangingDirectory) {
  EXPECT_EQ(ChangeBrowserDirectory("/games/stunts/", "..", "/cwd/"), "/games/");
  EXPECT_EQ(ChangeBrowserDirectory("/games/", "..", "/cwd/"), "/");
  EXPECT_EQ(ChangeBrowserDirectory("/", "..", "/cwd"), "/cwd/");
  EXPECT_EQ(ChangeBrowserDirectory("tracks/", "..", "/cwd/"), "/cwd/");
  EXPECT_EQ(ChangeBrowserDirectory("/games/", "stunts", "/cwd/"), "/games/stunts/");
}

}  // namespace
