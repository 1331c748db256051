// "xlation.dat": a file of any length gives a catalog, reading nothing past
// its end.
#include "fuzz_input.h"
#include "model/tile_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TileCatalog catalog = ParseTileCatalog(InputBytes(data, size));
  for (const TileInfo& tile : catalog.tiles) tile.Name();
  return 0;
}
