// The analysis of any track block that loads: the tracer, the check and the
// estimates finish, whatever the grid holds.
#include "analysis/track_report.h"
#include "files/track_file.h"
#include "fuzz_input.h"

namespace {

const TileCatalog& Catalog() {
  static const TileCatalog catalog = LoadTileCatalog(PLYME_HOME_DIR);
  return catalog;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TrackGrid grid;
  ReadTrackBlock(InputBytes(data, size), 0, grid);
  const TrackReport report = AnalyseTrack(grid, Catalog(), 7.2955, 1.0);
  FUZZ_REQUIRE(report.paths >= 0 && report.segments >= 0);
  return 0;
}
