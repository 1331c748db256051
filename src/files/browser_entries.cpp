/*
 * Turns shortcuts and a directory listing into the rows of the file browser, and works out where a
 * directory row leads. ListBrowserEntries gathers the rows through the entry builders and sorts
 * them last. The builders put a "*" before everything but files, and EntryLabel relies on that
 * when it cuts the first character.
 */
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
    // An empty piece ends the search without a match, so an empty filter lets no file through.
    if (extension.empty()) return false;
    if (EndsWithIgnoringCase(file_name, "." + extension)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

BrowserEntry ShortcutEntry(const std::string& link_name) {
  return {BrowserEntry::Kind::Shortcut, "* - " + link_name + " - "};
}

BrowserEntry SubdirectoryEntry(const std::string& name) { return {BrowserEntry::Kind::Directory, "*" + name}; }

BrowserEntry FileEntry(const std::string& name) { return {BrowserEntry::Kind::File, name}; }

std::string EntryLabel(const BrowserEntry& entry) {
  return entry.kind == BrowserEntry::Kind::File ? entry.text : "[" + entry.text.substr(1) + "]";
}

std::vector<BrowserEntry> ListBrowserEntries(const std::string& directory, const std::vector<DirectoryLink>& shortcuts,
                                            const std::string& filter) {
  std::vector<BrowserEntry> entries;
  for (const DirectoryLink& link : shortcuts) {
    if (entries.size() < MAX_BROWSER_ENTRIES && link.path != directory) entries.push_back(ShortcutEntry(link.name));
  }
  for (const DirectoryEntry& entry : ListDirectory(directory)) {
    if (entries.size() >= MAX_BROWSER_ENTRIES) break;
    if (entry.is_directory) {
      entries.push_back(SubdirectoryEntry(entry.name));
    } else if (PassesFilter(entry.name, filter)) {
      entries.push_back(FileEntry(entry.name));
    }
  }
  SortBrowserEntries(entries);
  return entries;
}

// Three stable passes, each keeping the order of the one before: by text, then files to the back,
// then non-files ending in ":" behind the other non-files. Shortcuts lead because the space in "*
// - " sorts before letters and digits; their kind is not compared.
void SortBrowserEntries(std::vector<BrowserEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const BrowserEntry& a, const BrowserEntry& b) { return Lowered(a.text) < Lowered(b.text); });
  auto files = std::stable_partition(entries.begin(), entries.end(),
                                     [](const BrowserEntry& e) { return e.kind != BrowserEntry::Kind::File; });
  std::stable_partition(entries.begin(), files, [](const BrowserEntry& e) { return !e.text.ends_with(':'); });
}

std::string ChangeBrowserDirectory(const std::string& directory, const std::string& name,
                                   const std::string& working_directory) {
  if (name != "..") return directory + name + PATH_SEPARATOR;
  if (directory.size() >= 2) {
    // Starting at size - 2 skips the trailing separator: with "/" as separator, "/a/b/" finds the
    // one at 2 and gives "/a/". Below two characters the subtraction would wrap.
    std::size_t cut = directory.find_last_of(PATH_SEPARATOR, directory.size() - 2);
    if (cut != std::string::npos) return directory.substr(0, cut + 1);
  }
  return WithTrailingSeparator(working_directory);
}
