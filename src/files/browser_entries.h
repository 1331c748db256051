// The entries of the file browser: directory shortcuts, subdirectories and the
// track files of a directory, in the order the list shows them.  Drives are
// not listed: this system has no drive letters.
#pragma once
#include <string>
#include <vector>

#include "files/configuration.h"

constexpr std::size_t MAX_BROWSER_ENTRIES = 512;

// Entry texts by kind: "* - NAME - " a shortcut, "*NAME" a directory (".."
// included), anything else a file name.
bool IsDirectoryEntry(const std::string& entry);
bool IsShortcutEntry(const std::string& entry);
std::string ShortcutEntry(const std::string& link_name);
// What the row shows: "[" + the text after "*" + "]" for directories and shortcuts.
std::string EntryLabel(const std::string& entry);

// Builds the sorted list for `directory`: shortcuts whose path is not the
// directory itself, its subdirectories, and its files whose names end in "."
// plus one of the `filter` extensions (separated by ";", letter case ignored).
// At most MAX_BROWSER_ENTRIES, taken in listing order before sorting.
std::vector<std::string> ListBrowserEntries(const std::string& directory, const std::vector<DirectoryLink>& shortcuts,
                                            const std::string& filter);

// Shortcuts first, then directories, then files, each case-insensitively.
void SortBrowserEntries(std::vector<std::string>& entries);

// The directory that a click on ".." or on a subdirectory leads to.  ".."
// from a root or a relative directory leads to `working_directory`.
std::string ChangeBrowserDirectory(const std::string& directory, const std::string& name,
                                   const std::string& working_directory);
