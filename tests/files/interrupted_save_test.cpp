// A save killed just before any one of its system calls (each open, write,
// flush, rename, unlink and close), then the finishing of it killed again at
// each of its own calls, from another working folder: the track and its
// companion end both old or both new, with no temporary or journal left and
// nothing outside the folder touched.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "../../fuzz/folder_snapshot.h"
#include "files/file_test_support.h"
#include "platform/file_calls_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Counts the calls and dies just before the one numbered `die_at` (from 1; 0: never).
int calls_made = 0, die_at = 0;
FileSystemCalls real_calls;

void Count() {
  if (++calls_made == die_at) ::raise(SIGKILL);
}

FileSystemCalls CountingCalls() {
  real_calls = SystemFileCalls();
  return {
      [](int d, const char* n, int f, mode_t m) { return Count(), real_calls.openat(d, n, f, m); },
      [](int fd, const void* data, size_t size) { return Count(), real_calls.write(fd, data, size); },
      [](int fd) { return Count(), real_calls.fsync(fd); },
      [](int fd, const char* from, int td, const char* to) { return Count(), real_calls.renameat(fd, from, td, to); },
      [](int d, const char* n, int f) { return Count(), real_calls.unlinkat(d, n, f); },
      [](int fd, int operation) { return Count(), real_calls.flock(fd, operation); },
      [](int fd, mode_t mode) { return Count(), real_calls.fchmod(fd, mode); },
      [](int fd, off_t length) { return Count(), real_calls.ftruncate(fd, length); },
      [](int fd) { return Count(), real_calls.close(fd); },
  };
}

// Runs `work` in a child in `folder` that dies before call `die`; true when it
// was killed, false when it got to its end first.
template <typename Work>
bool KilledAt(int die, const std::string& folder, Work work) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(2);
    calls_made = 0;
    die_at = die;
    ScopedFileCalls counting(CountingCalls());
    work();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
  return WIFSIGNALED(status);
}

Session Version(int version) {
  Session s;
  s.grid.At(1, 1).track = static_cast<std::uint8_t>(version);
  s.metadata.title = "version " + std::to_string(version);
  return s;
}

TEST(InterruptedSave, KilledAtEveryCallEndsAllOldOrAllNew) {
  ScratchDirectory scratch(ScratchDirectory::Kind::InMemory);
  const std::string pack = scratch.path + "pack/", elsewhere = scratch.path + "elsewhere/";
  fs::create_directories(elsewhere);
  ASSERT_TRUE(WriteFileAtomic(elsewhere + "keep.trk", std::string("a file of another folder")));
  // The new save in a split format replaces both files; in one file it
  // replaces the track and deletes the companion.
  for (StorageFormat format : {StorageFormat::TextSplit, StorageFormat::OneFile}) {
    SCOPED_TRACE(static_cast<int>(format));
    int killed_saves = 0;
    for (int die = 1;; ++die) {
      SCOPED_TRACE(die);
      fs::remove_all(pack);
      fs::create_directories(pack);
      ASSERT_EQ(Version(1).Save(pack + "T.TRK", StorageFormat::BinarySplit), TrackWriteResult::Written);
      const FolderSnapshot outside = TakeFolderSnapshot(elsewhere);
      // Saved by a path relative to the working folder of the time.
      const bool killed = KilledAt(die, scratch.path, [&] { Version(2).Save("pack/T.TRK", format); });
      // Finished from another working folder, and killed there too, at each call in turn.
      for (int recovery_die = 1; killed && KilledAt(recovery_die, elsewhere, [&] { FinishInterruptedWrites(pack); });
           ++recovery_die) {
      }
      Session loaded;
      ASSERT_TRUE(loaded.Load(pack + "T.TRK"));
      const int version = loaded.grid.At(1, 1).track;
      EXPECT_EQ(loaded.metadata.title, "version " + std::to_string(version));
      // An old track keeps its companion; a new one in one file has none left.
      EXPECT_EQ(FileExists(pack + "T.smd"), version == 1 || format != StorageFormat::OneFile);
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(pack)) names.push_back(entry.path().filename());
      std::sort(names.begin(), names.end());
      const std::vector<std::string> expected =
          version == 2 && format == StorageFormat::OneFile ? std::vector<std::string>{"T.TRK"}
                                                           : std::vector<std::string>{"T.TRK", "T.smd"};
      EXPECT_EQ(names, expected);
      EXPECT_EQ(TakeFolderSnapshot(elsewhere), outside);
      if (!killed) {
        EXPECT_EQ(version, 2);
        break;
      }
      ++killed_saves;
    }
    EXPECT_GT(killed_saves, 20);  // every call of the save was a point of death
  }
}

// A journal whose writer is alive is not finished by anyone else: here the
// finishing runs while the save's first target rename is about to happen.
std::string held_folder;
bool finished_meanwhile = false;
TEST(InterruptedSave, AJournalIsNotFinishedWhileItsWriterLives) {
  ScratchDirectory scratch;
  held_folder = scratch.path;
  ASSERT_EQ(Version(1).Save(scratch.path + "T.TRK", StorageFormat::BinarySplit), TrackWriteResult::Written);
  static FileSystemCalls real;
  real = SystemFileCalls();
  FileSystemCalls meanwhile = real;
  meanwhile.renameat = [](int from_directory, const char* from, int to_directory, const char* to) {
    if (!std::string(to).starts_with(".plyme-journal-") && !finished_meanwhile) {
      finished_meanwhile = true;
      const FolderSnapshot before = TakeFolderSnapshot(held_folder);
      EXPECT_EQ(FinishInterruptedWrites(held_folder), std::vector<std::string>{});
      EXPECT_EQ(TakeFolderSnapshot(held_folder), before);
    }
    return real.renameat(from_directory, from, to_directory, to);
  };
  {
    ScopedFileCalls calls(meanwhile);
    EXPECT_EQ(Version(2).Save(scratch.path + "T.TRK", StorageFormat::BinarySplit), TrackWriteResult::Written);
  }
  EXPECT_TRUE(finished_meanwhile);
  Session loaded;
  ASSERT_TRUE(loaded.Load(scratch.path + "T.TRK"));
  EXPECT_EQ(loaded.metadata.title, "version 2");
}

}  // namespace
