/*
 * Checks which folder holding a plyme.cfg becomes the home, and when that home moves. The fixture
 * builds a scratch tree without any plyme.cfg and makes its work folder the current directory; the
 * tests then put the file into some folders and see which one FindHomeDirectory picks. Together
 * they fix one order: current directory, PATH entries, per-user folder, program's folder.
 * SettleHomeDirectory takes a home already found and may replace it with the per-user folder,
 * whose path UserFolder builds from two strings.
 */
#include "app/home_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_test_support.h"
#include "platform/fs.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

class HomeDirectory : public ::testing::Test {
 protected:
  // The search looks in the current directory first, so each test has to start in a folder without
  // a plyme.cfg; the old directory is noted before the change.
  void SetUp() override {
    root = scratch.path;
    fs::create_directories(root / "work");
    fs::create_directories(root / "a");
    fs::create_directories(root / "tools");
    fs::create_directories(root / "other");
    old = fs::current_path();
    fs::current_path(root / "work");
  }
  // The current directory belongs to the whole process, so it is put back for later tests, and
  // before the members are destroyed.
  void TearDown() override {
    fs::current_path(old);
  }
  // An empty file will do, as the search asks whether plyme.cfg is there and not what it says.
  // ASSERT_TRUE leaves only this helper, so after a failed write the test body still runs on.
  void Configure(const fs::path& dir) { ASSERT_TRUE(WriteFileAtomic(dir / "plyme.cfg", std::string())); }
  ScratchDirectory scratch;
  fs::path root, old;
};

TEST_F(HomeDirectory, FirstPathEntryWithTheConfigurationWins) {
  Configure(root / "tools");
  Configure(root / "other");
  std::string a = root / "a", tools = root / "tools", other = root / "other";
  EXPECT_EQ(FindHomeDirectory(a + ":" + tools + ":" + other, "", ""), tools + "/");
  EXPECT_EQ(FindHomeDirectory(a + ":  " + tools + "/ :" + other, "", ""), tools + "/");  // trimmed, one separator
  // Two empty entries stand before the good one and do not end the search.
  EXPECT_EQ(FindHomeDirectory("::" + other, "", ""), other + "/");
}

TEST_F(HomeDirectory, CurrentDirectoryComesFirstAndIsEmpty) {
  Configure(root / "work");
  Configure(root / "tools");
  // The empty string is a home that was found, the current directory; nullopt is the answer for no
  // home at all.
  EXPECT_EQ(FindHomeDirectory(std::string(root / "tools"), "", ""), "");
  EXPECT_EQ(FindHomeDirectory("", "", ""), "");
}

TEST_F(HomeDirectory, NothingWhenNoDirectoryHoldsIt) {
  std::string a = root / "a";
  EXPECT_EQ(FindHomeDirectory("", "", ""), std::nullopt);
  // A folder without the file, a folder that does not exist and an empty last entry are all passed
  // over without an error.
  EXPECT_EQ(FindHomeDirectory(a + ":" + a + "/missing:", "", ""), std::nullopt);
  // A directory named plyme.cfg is no configuration file.
  fs::create_directories(root / "a" / "plyme.cfg");
  EXPECT_EQ(FindHomeDirectory(a, "", ""), std::nullopt);
}

TEST_F(HomeDirectory, TheProgramsOwnFolderComesLast) {
  Configure(root / "tools");
  Configure(root / "other");
  const std::string a = root / "a", tools = WithTrailingSeparator(root / "tools"), other = root / "other";
  EXPECT_EQ(FindHomeDirectory(a, "", tools), tools);
  EXPECT_EQ(FindHomeDirectory("", "", tools), tools);
  EXPECT_EQ(FindHomeDirectory(other, "", tools), other + "/");
  // The program's folder is no blind fallback: it too must hold the file.
  EXPECT_EQ(FindHomeDirectory(a, "", WithTrailingSeparator(a)), std::nullopt);
  Configure(root / "work");
  EXPECT_EQ(FindHomeDirectory(a, "", tools), "");
}

TEST_F(HomeDirectory, ThePerUserFolderComesAfterPathAndBeforeTheProgramsFolder) {
  Configure(root / "tools");
  Configure(root / "other");
  const std::string a = root / "a", user = WithTrailingSeparator(root / "tools"),
                    program_folder = WithTrailingSeparator(root / "other");
  EXPECT_EQ(FindHomeDirectory(a, user, program_folder), user);
  EXPECT_EQ(FindHomeDirectory(std::string(root / "other"), user, program_folder), program_folder);  // PATH first
  // A per-user folder without the file is skipped, and the search goes on to the program's folder.
  EXPECT_EQ(FindHomeDirectory(a, WithTrailingSeparator(root / "a"), program_folder), program_folder);
}

// A null, empty or relative first argument falls back to .config under the home, and a slash
// already at the end is not doubled. Without a home the result is empty, meaning no per-user
// folder.
TEST(UserFolder, XdgConfigHomeWhenAbsoluteElseDotConfig) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/x/conf", "/home/ann", "/x/conf/plyme/"},
      {"/x/conf/", "/home/ann", "/x/conf/plyme/"},
      {nullptr, "/home/ann", "/home/ann/.config/plyme/"},
      {"", "/home/ann/", "/home/ann/.config/plyme/"},
      {"relative/conf", "/home/ann", "/home/ann/.config/plyme/"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UserFolder(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)");
}

TEST_F(HomeDirectory, AHomeInTheProgramsFolderMovesIntoThePerUserFolderOnce) {
  const std::string program_folder = WithTrailingSeparator(root / "program");
  const std::string user = WithTrailingSeparator(root / "config" / "deep" / "plyme");
  fs::create_directories(program_folder);
  ASSERT_TRUE(WriteFileAtomic(program_folder + "plyme.cfg", std::string("author=Shipped\r\n")));
  // Another home is the user's own choice and stays.
  EXPECT_EQ(SettleHomeDirectory("", "", user, program_folder), "");
  EXPECT_EQ(SettleHomeDirectory(std::string(root / "a") + "/", "", user, program_folder), std::string(root / "a") + "/");
  // So is the program's own folder when PATH names it.
  EXPECT_EQ(SettleHomeDirectory(program_folder, std::string(root / "a") + ":" + program_folder, user, program_folder),
            program_folder);
  // None of the three calls above may have made the folder, not even an empty one.
  EXPECT_FALSE(fs::exists(user));
  // The first run copies plyme.cfg (making the folders on the way).
  EXPECT_EQ(SettleHomeDirectory(program_folder, "", user, program_folder), user);
  EXPECT_EQ(ReadBytes(user + "plyme.cfg"), ReadBytes(program_folder + "plyme.cfg"));
  // Edited there, it is never copied over again, and is found first from then on.
  ASSERT_TRUE(WriteFileAtomic(user + "plyme.cfg", std::string("author=Ann\r\n")));
  EXPECT_EQ(FindHomeDirectory("", user, program_folder), user);
  // The caller still passes the program's folder as home, yet the answer is the per-user one and
  // the edited file survives.
  EXPECT_EQ(SettleHomeDirectory(program_folder, "", user, program_folder), user);
  const Bytes edited = ReadBytes(user + "plyme.cfg");
  EXPECT_EQ(std::string(edited.begin(), edited.end()), "author=Ann\r\n");
  // Without a per-user folder, or when it cannot be made, the program's folder stays the home.
  EXPECT_EQ(SettleHomeDirectory(program_folder, "", "", program_folder), program_folder);
  // A plain file stands where a parent folder would be needed, so making the folder fails whatever
  // rights the user has.
  ASSERT_TRUE(WriteFileAtomic(root / "file", std::string("x")));
  EXPECT_EQ(SettleHomeDirectory(program_folder, "", std::string(root / "file") + "/plyme/", program_folder), program_folder);
}

}  // namespace
