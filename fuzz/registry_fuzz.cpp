// "plyme.reg": the entry of every hash its table lists, read as metadata.
#include "files/known_tracks.h"
#include "fuzz_input.h"
#include "platform/little_endian.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes registry = InputBytes(data, size);
  // The first hashes of the table, as a track that matches them would ask.
  for (std::size_t at = 8; at + 4 <= registry.size() && at < 8 + 4 * 4; at += 4) {
    if (std::optional<Bytes> entry = FindRegistryEntry(registry, ReadU32(&registry[at]))) {
      TrackMetadata metadata;
      TrackGrid grid;
      ReadTrackMetadata(*entry, 0, metadata, grid);
    }
  }
  return 0;
}
