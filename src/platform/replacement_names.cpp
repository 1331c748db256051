/*
 * Builds and recognises the hidden names of a replacement's files. The two id readers accept just
 * the form the builders produce and answer "" otherwise, so their result also tells whether a name
 * is of that form.
 */
#include "platform/replacement_names.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "platform/random.h"

namespace {

constexpr const char* TEMPORARY_PREFIX = ".plyme-";
constexpr const char* JOURNAL_PREFIX = ".plyme-journal-";

bool IsId(const std::string& text) {
  if (text.size() != REPLACEMENT_ID_LENGTH) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::string NewReplacementId() {
  char id[REPLACEMENT_ID_LENGTH + 1];
  std::snprintf(id, sizeof id, "%08x%08x", static_cast<unsigned>(::getpid()),
                static_cast<unsigned>(FreshRandomSeed() & 0xFFFFFFFFu));
  return id;
}

// `index` must be 0 to 9: 10 would give ':', which TemporaryId does not accept.
std::string TemporaryName(const std::string& id, int index) {
  return TEMPORARY_PREFIX + id + '-' + static_cast<char>('0' + index);
}

std::string JournalName(const std::string& id) { return JOURNAL_PREFIX + id; }

std::string TemporaryId(const std::string& name) {
  const std::string prefix = TEMPORARY_PREFIX;
  const std::size_t length = prefix.size() + REPLACEMENT_ID_LENGTH + 2;
  // The length, 7 + 16 + 2 = 25, is tested first, which keeps the indexed looks at the tail in
  // bounds; a journal name has 31 characters and fails here.
  if (name.size() != length || !name.starts_with(prefix) || name[length - 2] != '-' || name[length - 1] < '0' ||
      name[length - 1] > '9')
    return "";
  const std::string id = name.substr(prefix.size(), REPLACEMENT_ID_LENGTH);
  return IsId(id) ? id : "";
}

std::string JournalId(const std::string& name) {
  const std::string prefix = JOURNAL_PREFIX;
  if (name.size() != prefix.size() + REPLACEMENT_ID_LENGTH || !name.starts_with(prefix)) return "";
  const std::string id = name.substr(prefix.size());
  return IsId(id) ? id : "";
}
