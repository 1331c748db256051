#include "files/track_hash.h"

namespace {

// One byte of the hash, the i-th track byte (from 1) being c.
inline void HashByte(std::uint32_t& h, std::uint32_t i, std::uint32_t c) {
  if (c != 0) {
    h ^= c + 11;
    h ^= i * 121;
  } else {
    h = h * 31 + 3;
  }
}

}  // namespace

// Walks the grid in the order of the track block (element rows from the
// bottom up, the background byte, terrain rows from the top down) without
// building the block: `--check` hashes every file it reads.
std::uint32_t ComputeTrackHash(const TrackGrid& grid) {
  std::uint32_t h = 0;
  std::uint32_t i = 1;
  for (int y = GRID_SIZE; y >= 1; --y)
    for (int x = 1; x <= GRID_SIZE; ++x) HashByte(h, i++, grid.At(x, y).track);
  HashByte(h, i++, grid.background);
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) HashByte(h, i++, grid.At(x, y).terrain);
  return h;
}
