// The game's acceptance check, run after every edit: the real tracks and the
// longest walk the game allows (900 pieces).
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/game_check.h"
#include "analysis/game_check_fixtures.h"
#include "files/track_file.h"

namespace {

// The benchmark argument indexes this list, so a change in its length needs the range at the
// registration changed too.
const char* const TRACKS[] = {"CYDONIA.TRK", "FONYOD.TRK",  "VISEGRAD.TRK",      "ZCT044.TRK",
                              "ZCT047.TRK",  "ZCT070.TRK",  "ZCT077.TRK",        "ZCT094.TRK",
                              "ZCT82.TRK",   "234zdup.rpl", "1st_Akoss_Poo.rpl", "gan_dup.rpl"};

// The caller prepares the grid once, so reading or building it stays outside the timed loop.
void Check(benchmark::State& state, const TrackGrid& grid) {
  for (auto _ : state) {
    GameVerdict verdict = RunGameCheck(grid);
    // Keeps the otherwise unused verdict, so the optimiser cannot drop the work being timed.
    benchmark::DoNotOptimize(verdict);
  }
}

void BM_GameCheckRealTrack(benchmark::State& state) {
  TrackGrid grid;
  const std::string name = TRACKS[state.range(0)];
  if (!ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/" + name, grid)) {
    state.SkipWithError("the shared tracks are absent");
    return;
  }
  state.SetLabel(name);
  Check(state, grid);
}
// Both ends are included: 0 runs CYDONIA.TRK and 11 runs gan_dup.rpl, the twelfth name.
BENCHMARK(BM_GameCheckRealTrack)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

// The temporary grid lives until Check returns, so every iteration reads the same one.
void BM_GameCheckLongestWalk(benchmark::State& state) { Check(state, game_fixture::CrossroadsTwice()); }
BENCHMARK(BM_GameCheckLongestWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
