// Undo snapshots of a busy real track: one is recorded after every edit and
// restored by every undo, so both must stay far below a frame.
#include <benchmark/benchmark.h>

#include "files/track_file.h"
#include "model/undo_history.h"

namespace {

TrackGrid BusyTrack() {
  TrackGrid grid;
  if (!ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/ZCT070.TRK", grid)) {
    // Without the shared tracks: every cell with element, terrain and both colours.
    for (int y = 1; y <= GRID_SIZE; ++y)
      for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y) = TrackCell{0x04, 7, 0xFF102030, 0xFF405060};
  }
  // Colour words make the snapshot as long as it gets.
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) grid.At(x, y).border_colour = 0xFF000000u + static_cast<unsigned>(x * y);
  return grid;
}

void BM_RecordSnapshot(benchmark::State& state) {
  TrackGrid grid = BusyTrack();
  UndoHistory history;
  for (auto _ : state) {
    RecordSnapshot(history, grid);
    benchmark::DoNotOptimize(history.slots[history.newest].data());
  }
}
BENCHMARK(BM_RecordSnapshot);

void BM_Undo(benchmark::State& state) {
  TrackGrid grid = BusyTrack();
  UndoHistory history;
  for (int i = 0; i < UNDO_SLOTS; ++i) RecordSnapshot(history, grid);
  for (auto _ : state) {
    // Undo as far as the ring allows, then step forward again outside the timing.
    if (!Undo(history, grid)) {
      state.PauseTiming();
      while (Redo(history, grid)) {
      }
      state.ResumeTiming();
      Undo(history, grid);
    }
    benchmark::DoNotOptimize(grid.At(15, 15));
  }
}
BENCHMARK(BM_Undo);

}  // namespace
