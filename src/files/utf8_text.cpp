/*
 * Walks byte strings one UTF-8 sequence at a time; a sequence length of 0 marks a byte that starts
 * no well-formed sequence. The cleaning functions drop or re-encode such a byte, while the cutting
 * functions count it as one character.
 */
#include "files/utf8_text.h"

#include <cstdint>

#include "platform/text.h"

namespace {

// Never 0, because the loops that add this length to their position would otherwise stand still on
// a malformed byte.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  std::size_t length = Utf8SequenceLength(text, at);
  return length == 0 ? 1 : length;
}

}  // namespace

std::string KeepValidUtf8(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
      ++at;
      continue;
    }
    kept.append(text.substr(at, length));
    at += length;
  }
  return kept;
}

std::string Utf8OrLatin1(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
      const auto byte = static_cast<std::uint8_t>(text[at]);
      // ASCII never gets here, so two bytes suffice for the remaining values: 0xE9 becomes 0xC3
      // 0xA9.
      utf8 += static_cast<char>(0xC0 | byte >> 6);
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
      ++at;
      continue;
    }
    utf8.append(text.substr(at, length));
    at += length;
  }
  return utf8;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (; at < text.size() && count > 0; --count) at += CharacterLength(text, at);
  return std::string(text.substr(0, at));
}

std::string FitUtf8(std::string_view text, std::size_t max_bytes) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = at + CharacterLength(text, at);
    // With "Café" (5 bytes) and a limit of 4, the last character would end at 5, so "Caf" is
    // returned.
    if (next > max_bytes) break;
    at = next;
  }
  return std::string(text.substr(0, at));
}
