// What the editor does on every pass with the pointer at rest (the status
// lines compared with what the cell now holds), and a quarter turn of a whole
// real track with overlapped pieces.
#include <benchmark/benchmark.h>

#include "bench_editor.h"

#include "app/commands.h"
#include "app/program_instance.h"
#include "edit/transforms.h"
#include "files/track_file.h"
#include "platform/input_frame.h"
#include "platform/screen.h"

namespace {

bool PrepareRestingEditor() {
  static bool ready = false;
  if (!ready) ready = OpenBenchEditor("VISEGRAD.TRK");
  return ready;
}

void BM_PassWithThePointerAtRest(benchmark::State& state) {
  if (!PrepareRestingEditor()) {
    state.SkipWithError("no headless screen");
    return;
  }
  MoveMouse(352 + 22 * 7 + 11, 86 + 22 * 8 + 11);  // over (8, 9), an overlapped cell
  const MouseState mouse = NextInputFrame(0).Mouse();
  const PointerCell cell = ComputePointerCell(mouse.x, mouse.y, false, false);
  PrepareCommands(program, cell, 0);
  for (auto _ : state) {
    PrepareCommands(program, cell, 0);
    benchmark::DoNotOptimize(program.status_lines.shown.data());
  }
}
BENCHMARK(BM_PassWithThePointerAtRest)->Unit(benchmark::kNanosecond);

void BM_QuarterTurnOfAWholeTrack(benchmark::State& state) {
  TrackGrid grid;
  if (!ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/VISEGRAD.TRK", grid)) {
    state.SkipWithError("no VISEGRAD.TRK");
    return;
  }
  const TileCatalog catalog = LoadTileCatalog(PLYME_HOME_DIR);
  const Bytes whole = SerializeRegion(grid, 1, 1, GRID_SIZE, GRID_SIZE);
  for (auto _ : state) benchmark::DoNotOptimize(RotateRegionClockwise(whole, catalog));
}
BENCHMARK(BM_QuarterTurnOfAWholeTrack)->Unit(benchmark::kMicrosecond);

}  // namespace
