#include "files/utf8_text.h"

#include <cstdint>

namespace {

// Length of the well-formed sequence at `at`, or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length;
  std::uint32_t value;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  static constexpr std::uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < SMALLEST[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

std::size_t CharacterLength(std::string_view text, std::size_t at) {
  std::size_t length = SequenceLength(text, at);
  return length == 0 ? 1 : length;
}

}  // namespace

std::string KeepValidUtf8(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = SequenceLength(text, at);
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
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) {
      const auto byte = static_cast<std::uint8_t>(text[at]);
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
    if (next > max_bytes) break;
    at = next;
  }
  return std::string(text.substr(0, at));
}
