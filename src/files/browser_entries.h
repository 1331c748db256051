// The entries of the file browser: directory shortcuts, subdirectories and the
// track files of a directory, in the order the list shows them.  Drives are
// not listed: this system has no drive letters.
#pragma once
#include <string>
#include <vector>

#include "files/configuration.h"

constexpr std::size_t MAX_BROWSER_ENTRIES = 512;

// An entry's text by its kind: "* - NAME - " a shortcut, "*NAME" a directory
// (".." included), the file name of a file.  The kind is kept beside the text,
// since a file name may itself begin with "*".
struct BrowserEntry {
  enum class Kind { Shortcut, Directory, File };
  Kind kind = Kind::File;
  std::string text;
  bool operator==(const BrowserEntry&) const = default;
};
BrowserEntry ShortcutEntry(const std::string& link_name);
BrowserEntry SubdirectoryEntry(const std::string& name);
BrowserEntry FileEntry(const std::string& name);
// What the row shows: "[" + the text after "*" + "]" for directories and shortcuts.
std::string EntryLabel(const BrowserEntry& entry);

// Builds the sorted list for `directory`: shortcuts whose path is not the
// directory itself, its subdirectories, and its files whose names end in "."
// plus one of the `filter` extensions (separated by ";", letter case ignored).
// At most MAX_BROWSER_ENTRIES, taken in listing order before sorting.
std::vector<BrowserEntry> ListBrowserEntries(const std::string& directory, const std::vector<DirectoryLink>& shortcuts,
                                            const std::string& filter);

// Shortcuts first, then directories, then files, each case-insensitively.
void SortBrowserEntries(std::vector<BrowserEntry>& entries);

// The directory that a click on ".." or on a subdirectory leads to.  ".."
// from a root or a relative directory leads to `working_directory`.
std::string ChangeBrowserDirectory(const std::string& directory, const std::string& name,
                                   const std::string& working_directory);
