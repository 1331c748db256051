// The journal of a replacement of several files: which of its temporaries
// goes to which target, and which file each of them was when the journal was
// written.  It names files of its own folder only, by their plain names, so a
// journal finished from another working folder still acts where it lies; and
// the file numbers let a later run tell the files this program prepared from
// any others of the same names (a journal someone put in a folder cannot know
// them).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs.h"

// How a step reaches its target.
enum class StepKind : char { Rename = 'R', CopyInPlace = 'C', Delete = 'D' };

struct JournalStep {
  StepKind kind = StepKind::Rename;
  std::string temporary;               // empty for Delete
  std::uint64_t temporary_inode = 0;   // 0 for Delete
  std::string target;
  std::uint64_t target_inode = 0;      // 0: there was no such file
};

// The names a journal may have as targets: tracks, replays and companions.
bool IsJournalTargetName(const std::string& name);

Bytes JournalText(const std::vector<JournalStep>& steps);
// The steps of the journal of the replacement `id`, or nothing when the text
// is not whole, is not of the form written above, or names anything but
// tracks, replays and companions as targets (only companions are deleted)
// and the temporaries of that same replacement as sources.
std::optional<std::vector<JournalStep>> ReadJournal(const Bytes& text, const std::string& id);
