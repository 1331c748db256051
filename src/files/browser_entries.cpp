#include "files/browser_entries.h"

#include <algorithm>

#include "platform/fs.h"
#include "platform/text.h"

namespace {

bool PassesFilter(const std::string& file_name, const std::string& filter) {
  std::size_t start = 0;
  while (start <= filter.size()) {
    std::size_t end = std::min(filter.find(';', start), filter.size());
    const std::string extension = Trimmed(filter.substr(start, end - start));
    if (extension.empty()) return false;
    if (EndsWithIgnoringCase(file_name, "." + extension)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool IsDirectoryEntry(const std::string& entry) { return !entry.empty() && entry[0] == '*'; }

bool IsShortcutEntry(const std::string& entry) { return entry.compare(0, 4, "* - ") == 0; }

std::string ShortcutEntry(const std::string& link_name) { return "* - " + link_name + " - "; }

std::string EntryLabel(const std::string& entry) {
  return IsDirectoryEntry(entry) ? "[" + entry.substr(1) + "]" : entry;
}

std::vector<std::string> ListBrowserEntries(const std::string& directory, const std::vector<DirectoryLink>& shortcuts,
                                            const std::string& filter) {
  std::vector<std::string> entries;
  for (const DirectoryLink& link : shortcuts) {
    if (entries.size() < MAX_BROWSER_ENTRIES && link.path != directory) entries.push_back(ShortcutEntry(link.name));
  }
  for (const DirectoryEntry& entry : ListDirectory(directory)) {
    if (entries.size() >= MAX_BROWSER_ENTRIES) break;
    if (entry.is_directory) {
      entries.push_back("*" + entry.name);
    } else if (PassesFilter(entry.name, filter)) {
      entries.push_back(entry.name);
    }
  }
  SortBrowserEntries(entries);
  return entries;
}

void SortBrowserEntries(std::vector<std::string>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return Lowered(a) < Lowered(b); });
  auto files = std::stable_partition(entries.begin(), entries.end(), IsDirectoryEntry);
  std::stable_partition(entries.begin(), files, [](const std::string& e) { return !e.ends_with(':'); });
}

std::string ChangeBrowserDirectory(const std::string& directory, const std::string& name,
                                   const std::string& working_directory) {
  if (name != "..") return directory + name + PATH_SEPARATOR;
  if (directory.size() >= 2) {
    std::size_t cut = directory.find_last_of(PATH_SEPARATOR, directory.size() - 2);
    if (cut != std::string::npos) return directory.substr(0, cut + 1);
  }
  return WithTrailingSeparator(working_directory);
}
