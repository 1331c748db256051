// What the harnesses share: the fuzzer's input as the program's byte type,
// and the input cut into the several files one load reads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fs.h"

inline Bytes InputBytes(const std::uint8_t* data, std::size_t size) { return Bytes(data, data + size); }

// Parts of a multi-file input are joined by this line, which no real track,
// companion or registry contains; the seed script joins real files with it.
constexpr char PART_SEPARATOR[] = "\n--8<--\n";

// The input cut at each separator, padded with empty parts up to `count`
// (the last part keeps whatever follows the last cut it makes).
inline std::vector<Bytes> SplitInput(const std::uint8_t* data, std::size_t size, std::size_t count) {
  const std::string separator = PART_SEPARATOR;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<Bytes> parts;
  std::size_t start = 0;
  while (parts.size() + 1 < count) {
    std::size_t cut = text.find(separator, start);
    if (cut == std::string::npos) break;
    parts.emplace_back(data + start, data + cut);
    start = cut + separator.size();
  }
  parts.emplace_back(data + start, data + size);
  parts.resize(count);
  return parts;
}

// A property the reader promises; breaking it is a finding like a crash.
#define FUZZ_REQUIRE(condition)                                                \
  do {                                                                         \
    if (!(condition)) {                                                        \
      std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                            \
    }                                                                          \
  } while (false)
