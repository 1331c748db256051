// How a track's metadata is kept beside its 1802-byte block.
#pragma once
#include <cstdint>

enum class StorageFormat : std::uint8_t {
  Raw = 1,          // the bare block; no metadata anywhere
  OneFile = 2,      // the binary metadata block appended to the track file
  BinarySplit = 3,  // binary metadata in the companion file
  TextSplit = 4,    // text metadata in the companion file
};
