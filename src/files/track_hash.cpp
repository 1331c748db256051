#include "files/track_hash.h"

#include "files/track_file.h"

std::uint32_t ComputeTrackHash(const TrackGrid& grid) {
  Bytes block = WriteTrackBlock(grid);
  std::uint32_t h = 0;
  for (std::uint32_t i = 1; i <= TRACK_BYTE_COUNT; ++i) {
    std::uint32_t c = block[i - 1];
    if (c != 0) {
      h ^= c + 11;
      h ^= i * 121;
    } else {
      h = h * 31 + 3;
    }
  }
  return h;
}
