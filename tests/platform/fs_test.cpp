#include "platform/fs.h"

#include <gtest/gtest.h>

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
