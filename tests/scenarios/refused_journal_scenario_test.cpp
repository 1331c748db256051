// A track folder holding an interrupted save that does not match its files
// (a pack from a forum, say): the editor says so once in a message box and
// leaves every file where it was.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "../../fuzz/folder_snapshot.h"
#include "files/file_test_support.h"
#include "program/refused_journal_warning.h"
#include "scenarios/scenario_runner.h"

namespace {

namespace fs = std::filesystem;

using RefusedJournalScenario = EditorScenario;

TEST_F(RefusedJournalScenario, DroppedTrackWarnsOnceAndTouchesNothing) {
  const std::string pack = home + "pack/", outside = home + "outside/";
  fs::create_directories(pack);
  fs::create_directories(outside);
  std::ofstream(outside + "victim.conf") << "keep me";
  Session mine;
  mine.metadata.title = "mine";
  ASSERT_EQ(mine.Save(pack + "MINE.TRK", StorageFormat::BinarySplit), TrackWriteResult::Written);
  // A journal of the earlier form that would delete a file outside the folder,
  // old enough that no writer of it can still be at work.
  const std::string journal = pack + ".plyme-journal-00000001deadbeef";
  std::ofstream(journal, std::ios::binary) << std::string("plyme journal 1\0D\0\0", 19) << outside
                                           << std::string("victim.conf\0end\0", 16);
  fs::last_write_time(journal, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const FolderSnapshot before = TakeFolderSnapshot(home + "pack");
  const FolderSnapshot outside_before = TakeFolderSnapshot(home + "outside");

  // With the box open, Esc only closes it and the script ends first; with no
  // box, Esc quits the unmodified track.
  EXPECT_EQ(Run("drop pack/MINE.TRK\nwait 0.1\nkey esc\nwait 0.1\n"), SCRIPT_ENDED);
  // Dropped again in the same run, the track says nothing more: the second Esc quits.
  EXPECT_EQ(Run("drop pack/MINE.TRK\nwait 0.1\nkey esc\nwait 0.1\ndrop pack/MINE.TRK\nwait 0.1\nkey esc\nwait 0.1\n"), 0);

  EXPECT_EQ(ChangedEntries(before, TakeFolderSnapshot(home + "pack")), std::vector<std::string>{});
  EXPECT_EQ(ChangedEntries(outside_before, TakeFolderSnapshot(home + "outside")), std::vector<std::string>{});
}

TEST(RefusedJournalMessage, NamesEachJournalByItsFileName) {
  EXPECT_EQ(RefusedJournalMessage({}), "");
  EXPECT_EQ(RefusedJournalMessage({"/a/pack/.plyme-journal-1", "/a/pack/.plyme-journal-2"}),
            "An interrupted save in this folder does not match its files\n"
            "and was left alone: .plyme-journal-1\n"
            "and was left alone: .plyme-journal-2");
}

}  // namespace
