// A directory of the test's own, removed with its content afterwards.  Every
// helper's checkout runs these tests at the same time on one machine, so
// fixed names under /tmp would collide.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

struct ScratchDirectory {
  std::string path;  // ends in '/'

  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plyme-render-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern + "/";
    EXPECT_FALSE(path.empty());
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
};
