/*
 * Checks where FindHomeDirectory finds plyme.cfg, given a colon-separated search path and the
 * program's own folder. The order is the current directory, then the path entries from left to
 * right, then that folder. The fixture builds a small directory tree and makes "work" the current
 * directory, and the tests put empty configuration files where they need them.
 */
#include "app/home_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

class HomeDirectory : public ::testing::Test {
 protected:
  // The current directory belongs to the whole process, so the old one is kept and TearDown
  // returns to it before the scratch member is destroyed.
  void SetUp() override {
    root = scratch.path;
    fs::create_directories(root / "work");
    fs::create_directories(root / "a");
    fs::create_directories(root / "tools");
    fs::create_directories(root / "other");
    old = fs::current_path();
    fs::current_path(root / "work");
  }
  void TearDown() override {
    fs::current_path(old);
  }
  void Configure(const fs::path& dir) { ASSERT_TRUE(WriteFileAtomic(dir / "plyme.cfg", std::string())); }
  ScratchDirectory scratch;
  fs::path root, old;
};

TEST_F(HomeDirectory, FirstPathEntryWithTheConfigurationWins) {
  Configure(root / "tools");
  Configure(root / "other");
  std::string a = root / "a", tools = root / "tools", other = root / "other";
  EXPECT_EQ(FindHomeDirectory(a + ":" + tools + ":" + other, ""), tools + "/");
  EXPECT_EQ(FindHomeDirectory(a + ":  " + tools + "/ :" + other, ""), tools + "/");  // trimmed, one separator
  // Empty entries are skipped, so "::" does not end the search.
  EXPECT_EQ(FindHomeDirectory("::" + other, ""), other + "/");
}

TEST_F(HomeDirectory, CurrentDirectoryComesFirstAndIsEmpty) {
  Configure(root / "work");
  Configure(root / "tools");
  // The empty string means the current directory and is a find; std::nullopt means that no
  // directory holds the file.
  EXPECT_EQ(FindHomeDirectory(std::string(root / "tools"), ""), "");
  EXPECT_EQ(FindHomeDirectory("", ""), "");
}

TEST_F(HomeDirectory, NothingWhenNoDirectoryHoldsIt) {
  std::string a = root / "a";
  EXPECT_EQ(FindHomeDirectory("", ""), std::nullopt);
  // Neither a directory that does not exist nor the empty entry after the last colon counts as a
  // find.
  EXPECT_EQ(FindHomeDirectory(a + ":" + a + "/missing:", ""), std::nullopt);
  // A directory named plyme.cfg is no configuration file.
  fs::create_directories(root / "a" / "plyme.cfg");
  EXPECT_EQ(FindHomeDirectory(a, ""), std::nullopt);
}

TEST_F(HomeDirectory, TheProgramsOwnFolderComesLast) {
  Configure(root / "tools");
  Configure(root / "other");
  // The program's folder is passed with its separator and comes back unchanged, while a path entry
  // has one added.
  const std::string a = root / "a", tools = WithTrailingSeparator(root / "tools"), other = root / "other";
  EXPECT_EQ(FindHomeDirectory(a, tools), tools);
  EXPECT_EQ(FindHomeDirectory("", tools), tools);
  EXPECT_EQ(FindHomeDirectory(other, tools), other + "/");
  EXPECT_EQ(FindHomeDirectory(a, WithTrailingSeparator(a)), std::nullopt);
  // With a configuration in all three places, the current directory wins.
  Configure(root / "work");
  EXPECT_EQ(FindHomeDirectory(a, tools), "");
}

}  // namespace
