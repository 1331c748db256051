// The names of the files a replacement keeps beside its targets for a moment:
// the temporaries that hold the new contents and the journal of a group.
// Both are hidden and carry the replacement's id, sixteen lower-case hex
// digits (the writer's process id, then random ones), and nothing else, so
// that no file a person names can be taken for one of them:
//   .plyme-0000a3f47c1e22d9-0          a temporary (the digit counts them)
//   .plyme-journal-0000a3f47c1e22d9    the journal of that replacement
#pragma once
#include <string>

constexpr std::size_t REPLACEMENT_ID_LENGTH = 16;
// One more than the most temporaries a replacement has, its journal's included.
constexpr int MAX_REPLACEMENT_TEMPORARIES = 10;

// A fresh id for a replacement of this process.
std::string NewReplacementId();

std::string TemporaryName(const std::string& id, int index);
std::string JournalName(const std::string& id);

// The id in a name of exactly the temporary's or the journal's form, or ""
// for any other name.
std::string TemporaryId(const std::string& name);
std::string JournalId(const std::string& name);
