/*
 * Turns the steps of a replacement into a flat run of NUL-terminated fields and back: the header,
 * five fields a step, then the end mark. Writing checks nothing. Reading checks every field, and
 * the first one that breaks a rule makes the whole result empty, so a caller never gets part of a
 * list.
 */
#include "platform/journal.h"

#include <algorithm>

#include "platform/replacement_names.h"
#include "platform/text.h"

namespace {

constexpr const char* JOURNAL_HEADER = "plyme journal 2";
constexpr const char* JOURNAL_END = "end";
constexpr std::size_t FIELDS_PER_STEP = 5;
constexpr std::size_t MAX_INODE_DIGITS = 20;

bool IsCompanionName(const std::string& name) { return name.size() > 4 && EndsWithIgnoringCase(name, ".smd"); }

std::optional<std::uint64_t> ReadInode(const std::string& text) {
  if (text.empty() || text.size() > MAX_INODE_DIGITS) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so the sum below cannot wrap: after 1844674407370955161 a digit 5
    // gives exactly UINT64_MAX, while for 6 the limit is 1844674407370955160 and the number is
    // refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// A Delete must carry no temporary and a target number other than 0; the other kinds need a
// numbered temporary of this id, and their target number may be 0.
bool IsStepOf(const JournalStep& step, const std::string& id) {
  if (!IsJournalTargetName(step.target)) return false;
  if (step.kind == StepKind::Delete)
    return step.temporary.empty() && step.temporary_inode == 0 && step.target_inode != 0 && IsCompanionName(step.target);
  return TemporaryId(step.temporary) == id && step.temporary_inode != 0;
}

}  // namespace

bool IsJournalTargetName(const std::string& name) {
  if (name.size() <= 4 || name.find(PATH_SEPARATOR) != std::string::npos) return false;
  return EndsWithIgnoringCase(name, ".trk") || EndsWithIgnoringCase(name, ".rpl") || IsCompanionName(name);
}

Bytes JournalText(const std::vector<JournalStep>& steps) {
  std::string text = std::string(JOURNAL_HEADER) + '\0';
  for (const JournalStep& step : steps) {
    text += static_cast<char>(step.kind);
    // The NUL is joined as a char, since a string literal would stop at it and the separator would
    // be lost.
    text += '\0' + step.temporary + '\0' + std::to_string(step.temporary_inode) + '\0' + step.target + '\0' +
            std::to_string(step.target_inode) + '\0';
  }
  text += std::string(JOURNAL_END) + '\0';
  return Bytes(text.begin(), text.end());
}

std::optional<std::vector<JournalStep>> ReadJournal(const Bytes& text, const std::string& id) {
  std::vector<std::string> fields;
  std::string field;
  for (std::uint8_t byte : text) {
    if (byte != 0) {
      field += static_cast<char>(byte);
    } else {
      fields.push_back(field);
      field.clear();
    }
  }
  // A text that does not end in a field separator was cut off.
  if (!field.empty() || fields.size() < 2 || fields.front() != JOURNAL_HEADER || fields.back() != JOURNAL_END ||
      (fields.size() - 2) % FIELDS_PER_STEP != 0)
    return std::nullopt;
  std::vector<JournalStep> steps;
  // One step gives 7 fields: `at` is 1, where 1 + 5 < 7 holds, then 6, which ends the loop before
  // the end mark is read as a step.
  for (std::size_t at = 1; at + FIELDS_PER_STEP < fields.size(); at += FIELDS_PER_STEP) {
    const std::string& kind = fields[at];
    if (kind.size() != 1 || (kind[0] != 'R' && kind[0] != 'C' && kind[0] != 'D')) return std::nullopt;
    const std::optional<std::uint64_t> temporary_inode = ReadInode(fields[at + 2]);
    const std::optional<std::uint64_t> target_inode = ReadInode(fields[at + 4]);
    if (!temporary_inode || !target_inode) return std::nullopt;
    JournalStep step{static_cast<StepKind>(kind[0]), fields[at + 1], *temporary_inode, fields[at + 3], *target_inode};
    if (!IsStepOf(step, id)) return std::nullopt;
    // Each file has one step at most.
    for (const JournalStep& earlier : steps) {
      if (Lowered(earlier.target) == Lowered(step.target) ||
          (!step.temporary.empty() && earlier.temporary == step.temporary))
        return std::nullopt;
    }
    steps.push_back(step);
  }
  // One to nine steps pass; a journal without steps counts as unreadable.
  if (steps.empty() || steps.size() >= static_cast<std::size_t>(MAX_REPLACEMENT_TEMPORARIES)) return std::nullopt;
  return steps;
}
