#include "platform/fs.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "test_support.h"

namespace {

TEST(ReadWholeFile, ReadsFilesAndRefusesWhatIsNoFile) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  ASSERT_TRUE(WriteFileAtomic(dir + "a.trk", Bytes{1, 2, 3}));
  EXPECT_EQ(ReadWholeFile(dir + "a.trk"), (Bytes{1, 2, 3}));
  ASSERT_TRUE(WriteFileAtomic(dir + "empty.trk", Bytes{}));
  EXPECT_EQ(ReadWholeFile(dir + "empty.trk"), Bytes{});
  EXPECT_FALSE(ReadWholeFile(dir + "missing.trk"));
  EXPECT_FALSE(ReadWholeFile(dir));  // a directory is no file
  EXPECT_FALSE(ReadWholeFile(dir.substr(0, dir.size() - 1)));
}

TEST(ReadWholeFile, TakesNoFifoAndNothingAboveItsLimit) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  // Nobody writes into the FIFO: a reader that waited on it would never return.
  ASSERT_EQ(::mkfifo((dir + "pipe.trk").c_str(), 0600), 0);
  EXPECT_FALSE(ReadWholeFile(dir + "pipe.trk"));
  ASSERT_TRUE(WriteFileAtomic(dir + "four", Bytes{1, 2, 3, 4}));
  EXPECT_EQ(ReadWholeFile(dir + "four", 4), (Bytes{1, 2, 3, 4}));
  EXPECT_FALSE(ReadWholeFile(dir + "four", 3));
  // Larger than memory, and nothing of it on disk.
  const int fd = ::open((dir + "huge.trk").c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 200LL << 30), 0);
  ::close(fd);
  EXPECT_FALSE(ReadWholeFile(dir + "huge.trk"));
}

TEST(WriteFileAtomic, AWriteBeyondTheFileSizeLimitFailsInsteadOfKilling) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  ASSERT_TRUE(WriteFileAtomic(dir + "t.trk", std::string("old")));
  // In a child, as a user's shell would start the editor: the signal at its
  // default, a limit of 1000 bytes.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WriteFileAtomic(dir + "t.trk", Bytes(5000, 1)) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);  // the write reported failure
  EXPECT_EQ(ReadWholeFile(dir + "t.trk"), (Bytes{'o', 'l', 'd'}));
  for (const auto& entry : std::filesystem::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), "t.trk");
}

TEST(ResolvePathCase, FindsNamesInAnyLetterCaseAndStopsAtTheFirstMissingOne) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  std::filesystem::create_directories(dir + "Tracks/ZCT");
  ASSERT_TRUE(WriteFileAtomic(dir + "Tracks/ZCT/ZCT044.TRK", std::string("x")));
  EXPECT_EQ(ResolvePathCase(dir + "tracks/zct/zct044.trk"), dir + "Tracks/ZCT/ZCT044.TRK");
  EXPECT_EQ(ResolvePathCase(dir + "TRACKS//zct/"), dir + "Tracks//ZCT/");
  EXPECT_EQ(ResolvePathCase(dir + "tracks/none/zct044.trk"), dir + "tracks/none/zct044.trk");
  // Tens of thousands of missing components: no deeper on the stack than one.
  std::string deep = dir;
  for (int i = 0; i < 50000; ++i) deep += "d/";
  deep += "x.trk";
  EXPECT_EQ(ResolvePathCase(deep), deep);
}

TEST(WriteFileAtomic, AFailedWriteKeepsTheOldFile) {
  ScratchDirectory scratch;
  const std::string dir = scratch.path;
  ASSERT_TRUE(WriteFileAtomic(dir + "t.trk", std::string("old")));
  // A path below a file cannot be created; nothing is left behind either.
  EXPECT_FALSE(WriteFileAtomic(dir + "t.trk/inner", std::string("new")));
  EXPECT_EQ(ReadWholeFile(dir + "t.trk"), (Bytes{'o', 'l', 'd'}));
  // Writing over a directory fails and keeps it.
  std::filesystem::create_directories(dir + "sub");
  EXPECT_FALSE(WriteFileAtomic(dir + "sub", std::string("new")));
  EXPECT_TRUE(DirectoryExists(dir + "sub"));
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().string().find(".plyme-tmp"), std::string::npos) << entry.path();
}

}  // namespace
