// The order of the system calls of a replacement, watched on real files: each
// new content is flushed before it is renamed over its target, a journal is
// on disk before the first rename, and the folder is flushed after the renames
// and before the journal goes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <map>

#include "platform/file_calls_support.h"
#include "platform/fs.h"
#include "test_support.h"

namespace {

struct Call {
  std::string what;  // "open", "write", "fsync", "rename", "unlink", "close"
  std::string name;  // the file's name (a folder's ends in '/'); "from>to" for a rename
};

std::vector<Call> calls;
std::map<int, std::string> names;  // open descriptors

std::string NameOf(int fd) { return names.count(fd) ? names[fd] : "?"; }

FileSystemCalls RecordingCalls() {
  const FileSystemCalls system = SystemFileCalls();
  static FileSystemCalls real;
  real = system;
  return {
      [](int directory, const char* name, int flags, mode_t mode) {
        const int fd = real.openat(directory, name, flags, mode);
        if (fd >= 0) names[fd] = std::string(name) + ((flags & O_DIRECTORY) ? "/" : "");
        calls.push_back({"open", fd >= 0 ? names[fd] : name});
        return fd;
      },
      [](int fd, const void* data, size_t size) {
        calls.push_back({"write", NameOf(fd)});
        return real.write(fd, data, size);
      },
      [](int fd) {
        calls.push_back({"fsync", NameOf(fd)});
        return real.fsync(fd);
      },
      [](int from_directory, const char* from, int to_directory, const char* to) {
        calls.push_back({"rename", std::string(from) + ">" + to});
        return real.renameat(from_directory, from, to_directory, to);
      },
      [](int directory, const char* name, int flags) {
        calls.push_back({"unlink", name});
        return real.unlinkat(directory, name, flags);
      },
      real.flock,
      real.fchmod,
      real.ftruncate,
      [](int fd) {
        calls.push_back({"close", NameOf(fd)});
        names.erase(fd);
        return real.close(fd);
      },
  };
}

bool IsFolder(const std::string& name) { return !name.empty() && name.back() == '/'; }
bool IsJournal(const std::string& name) { return name.starts_with(".plyme-journal-"); }

// Every rule of the order the calls break, one line each.
std::vector<std::string> OrderFaults(const std::vector<Call>& seen) {
  std::vector<std::string> faults;
  int last_target_rename = -1, journal_in_place = -1, first_target_rename = -1;
  for (int i = 0; i < static_cast<int>(seen.size()); ++i) {
    if (seen[i].what != "rename") continue;
    const std::string from = seen[i].name.substr(0, seen[i].name.find('>'));
    const std::string to = seen[i].name.substr(seen[i].name.find('>') + 1);
    // The renamed file's last write comes before a flush of it, before the rename.
    int last_write = -1, flushed = -1;
    for (int j = 0; j < i; ++j) {
      if (seen[j].name != from) continue;
      if (seen[j].what == "write") last_write = j, flushed = -1;
      if (seen[j].what == "fsync" && last_write >= 0) flushed = j;
    }
    if (last_write >= 0 && flushed < 0) faults.push_back(from + " renamed before it was flushed");
    if (IsJournal(to)) {
      journal_in_place = i;
    } else {
      last_target_rename = i;
      if (first_target_rename < 0) first_target_rename = i;
    }
  }
  const auto folder_flush_between = [&](int from, int to) {
    for (int j = from + 1; j < to; ++j)
      if (seen[j].what == "fsync" && IsFolder(seen[j].name)) return true;
    return false;
  };
  if (journal_in_place >= 0 && !folder_flush_between(journal_in_place, first_target_rename))
    faults.push_back("the journal's name is not on disk before the first rename");
  int journal_removed = static_cast<int>(seen.size());
  for (int i = 0; i < static_cast<int>(seen.size()); ++i)
    if (seen[i].what == "unlink" && IsJournal(seen[i].name)) journal_removed = i;
  if (last_target_rename >= 0 && !folder_flush_between(last_target_rename, journal_removed))
    faults.push_back("the renames are not on disk before the replacement ends or its journal goes");
  return faults;
}

TEST(FileCallOrder, FlushesComeBeforeTheRenamesAndTheFolderAfterThem) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
  };
  const Case cases[] = {{"one file", {"T.TRK"}}, {"a track and its companion", {"T.TRK", "T.smd"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    for (bool existing : {false, true}) {
      std::vector<FileReplacement> files;
      for (const std::string& name : c.names) files.push_back({scratch.path + name, Bytes(3000, existing ? 2 : 1)});
      calls.clear();
      {
        ScopedFileCalls recording(RecordingCalls());
        ASSERT_TRUE(ReplaceFiles(files));
      }
      EXPECT_EQ(OrderFaults(calls), std::vector<std::string>{});
      int renames = 0;
      for (const Call& call : calls) renames += call.what == "rename";
      EXPECT_EQ(renames, c.names.size() == 1 ? 1 : 3);  // a pair also renames its journal into place
      for (const std::string& name : c.names) EXPECT_EQ(ReadWholeFile(scratch.path + name), files[0].data);
    }
  }
}

// The rules themselves catch a missing flush and a flush in the wrong place.
TEST(FileCallOrder, TheRulesSeeAMissingFlushAndAWrongOrder) {
  const std::vector<Call> good = {{"open", ".t-0"},        {"write", ".t-0"},         {"fsync", ".t-0"},
                                  {"rename", ".t-0>T.TRK"}, {"fsync", "/tmp/f/"},      {"close", ".t-0"}};
  EXPECT_EQ(OrderFaults(good), std::vector<std::string>{});
  std::vector<Call> unflushed = good;
  unflushed.erase(unflushed.begin() + 2);
  EXPECT_EQ(OrderFaults(unflushed).size(), 1u);
  std::vector<Call> late = good;
  std::swap(late[2], late[3]);
  EXPECT_EQ(OrderFaults(late).size(), 1u);
  std::vector<Call> folder_unflushed = good;
  folder_unflushed.erase(folder_unflushed.begin() + 4);
  EXPECT_EQ(OrderFaults(folder_unflushed).size(), 1u);
}

// A write or a lock the system interrupts (EINTR), or a write it takes only
// in part, is taken up again: the file is whole.  A write that makes no
// progress at all fails the replacement instead of trying forever.
int interruptions = 0;
TEST(FileCalls, InterruptedAndShortCallsAreTakenUpAgain) {
  static FileSystemCalls real;
  real = SystemFileCalls();
  FileSystemCalls interrupted = real;
  interrupted.write = [](int fd, const void* data, size_t size) -> ssize_t {
    if (++interruptions % 2) {
      errno = EINTR;
      return -1;
    }
    return real.write(fd, data, std::min<size_t>(size, 7));
  };
  interrupted.flock = [](int fd, int operation) {
    if (++interruptions % 2) {
      errno = EINTR;
      return -1;
    }
    return real.flock(fd, operation);
  };
  ScratchDirectory scratch;
  const Bytes content(1000, 5);
  {
    ScopedFileCalls calls_interrupted(interrupted);
    ASSERT_TRUE(ReplaceFiles({{scratch.path + "T.TRK", content}, {scratch.path + "T.smd", content}}));
  }
  EXPECT_EQ(ReadWholeFile(scratch.path + "T.TRK"), content);
  EXPECT_EQ(ReadWholeFile(scratch.path + "T.smd"), content);
  FileSystemCalls stuck = real;
  stuck.write = [](int, const void*, size_t) -> ssize_t { return 0; };
  ScopedFileCalls calls_stuck(stuck);
  EXPECT_FALSE(WriteFileAtomic(scratch.path + "T.TRK", Bytes(10, 6)));
  EXPECT_EQ(ReadWholeFile(scratch.path + "T.TRK"), content);
}

}  // namespace
