// What a folder holds, entry by entry (links not followed): a test compares
// two of them to see which files a run touched.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// Relative path -> "file:" and the content, "link:" and the target, "folder" or "other".
using FolderSnapshot = std::map<std::string, std::string>;

inline FolderSnapshot TakeFolderSnapshot(const std::string& root) {
  namespace fs = std::filesystem;
  FolderSnapshot snapshot;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    const fs::path& path = it->path();
    const std::string name = path.lexically_relative(root).string();
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_symlink(status)) {
      snapshot[name] = "link:" + fs::read_symlink(path, error).string();
    } else if (fs::is_directory(status)) {
      snapshot[name] = "folder";
    } else if (fs::is_regular_file(status)) {
      std::ifstream in(path, std::ios::binary);
      snapshot[name] = "file:" + std::string(std::istreambuf_iterator<char>(in), {});
    } else {
      snapshot[name] = "other";
    }
  }
  return snapshot;
}

// The entries added, removed or changed from `before` to `after`, each named
// once with a mark: "+" added, "-" removed, "~" changed.
inline std::vector<std::string> ChangedEntries(const FolderSnapshot& before, const FolderSnapshot& after) {
  std::vector<std::string> changed;
  for (const auto& [name, entry] : before) {
    const auto now = after.find(name);
    if (now == after.end()) changed.push_back("-" + name);
    else if (now->second != entry) changed.push_back("~" + name);
  }
  for (const auto& [name, entry] : after)
    if (!before.count(name)) changed.push_back("+" + name);
  return changed;
}
