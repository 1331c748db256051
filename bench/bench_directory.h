// A directory of this run's own under the system's temporary directory:
// several checkouts may run the benchmarks at once, so fixed names there
// would collide.  Removed with its content when the program ends.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

// Made on first use; "" when it cannot be made.  Ends in '/'.
inline const std::string& BenchDirectory() {
  struct Directory {
    std::string path;
    Directory() {
      std::string pattern = (std::filesystem::temp_directory_path() / "plyme-bench-XXXXXX").string();
      if (::mkdtemp(pattern.data()) != nullptr) path = pattern + "/";
    }
    ~Directory() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  };
  static const Directory directory;
  return directory.path;
}
