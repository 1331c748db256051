// Helpers shared by the tests: where the real tracks and the built data live,
// and directories of a test's own.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/fs.h"

// The folder of real player tracks, "" when it is absent (a fresh clone).
inline std::string SharedTracksDirectory() {
  std::string dir = std::string(PLYME_SHARED_DIR) + "tracks/";
  return DirectoryExists(dir) ? dir : "";
}

// The home directory the build fills with the program's data files.
inline std::string BuiltHomeDirectory() { return PLYME_HOME_DIR; }

// An input the fuzzing harnesses found a fault with, kept under tests/fixtures/fuzz/.
inline Bytes FuzzFinding(const std::string& name) {
  std::optional<Bytes> data = ReadWholeFile(std::string(PLYME_SOURCE_DIR) + "tests/fixtures/fuzz/" + name);
  EXPECT_TRUE(data.has_value()) << "missing fixture " << name;
  return data.value_or(Bytes{});
}

#define REQUIRE_SHARED_TRACKS()                                                        \
  do {                                                                                 \
    if (SharedTracksDirectory().empty()) GTEST_SKIP() << "../shared/tracks is absent"; \
  } while (0)

// A fresh empty directory of the test's own under the system's temporary
// directory, removed with its content afterwards.  Every helper's checkout runs
// the suite at the same time on one machine, so fixed names there would
// collide.  Its path ends in PATH_SEPARATOR.
struct ScratchDirectory {
  std::string path;

  // Where: the system's temporary directory, or the one in memory for a
  // test that saves hundreds of times and need not wait for the disk (its
  // flushes would slow every other test of the suite down).
  enum class Kind { OnDisk, InMemory };
  explicit ScratchDirectory(Kind kind = Kind::OnDisk) {
    const std::filesystem::path base = kind == Kind::InMemory && DirectoryExists("/dev/shm/")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "plyme-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path = WithTrailingSeparator(pattern);
    EXPECT_FALSE(path.empty()) << "no scratch directory could be made";
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
};
