// A harness's own folder, in memory when the system has one (every save
// syncs its files: there that costs nothing), removed when the run ends.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

struct ScratchFolder {
  std::string path;  // ends in '/'
  explicit ScratchFolder(const std::string& harness) {
    std::string name = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    name += "/plyme-" + harness + "-fuzz-XXXXXX";
    if (!mkdtemp(name.data())) std::abort();
    path = name + "/";
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
};
