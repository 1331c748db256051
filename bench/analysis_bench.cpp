// The analysis on real tracks, on the most complex track the limits allow,
// and the --check command over a thousand track files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_fixtures.h"
#include "analysis/path_tracer.h"
#include "analysis/path_walk.h"
#include "app/check_command.h"
#include "bench_directory.h"
#include "files/track_file.h"

namespace {

const TileCatalog& RealCatalog() {
  static const TileCatalog catalog = LoadTileCatalog(PLYME_HOME_DIR);
  return catalog;
}

const char* const REAL_TRACKS[] = {"CYDONIA.TRK", "FONYOD.TRK",  "VISEGRAD.TRK",      "ZCT044.TRK",
                                   "ZCT047.TRK",  "ZCT070.TRK",  "ZCT077.TRK",        "ZCT094.TRK",
                                   "ZCT82.TRK",   "234zdup.rpl", "1st_Akoss_Poo.rpl", "gan_dup.rpl"};

void TraceAndMeasure(benchmark::State& state, const TrackGrid& grid, const TileCatalog& catalog) {
  int paths = 0, segments = 0;
  for (auto _ : state) {
    PathTables tables = TraceAllPaths(grid, catalog);
    std::vector<PathMeasure> measures = MeasureAllPaths(tables, grid, catalog);
    benchmark::DoNotOptimize(measures.data());
    paths = tables.path_count;
    segments = tables.segment_count;
  }
  state.counters["segments"] = segments;
  state.counters["paths"] = paths;
}

void BM_TraceAndMeasureRealTrack(benchmark::State& state) {
  TrackGrid grid;
  std::string name = REAL_TRACKS[state.range(0)];
  if (!ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/" + name, grid)) {
    state.SkipWithError("the shared tracks are absent");
    return;
  }
  state.SetLabel(name);
  TraceAndMeasure(state, grid, RealCatalog());
}
BENCHMARK(BM_TraceAndMeasureRealTrack)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

// 254 segments and 999 paths: re-merging forks, forks ending at once and a
// long chain of merge cells that every one of the 512 live routes drives.
void BM_TraceAndMeasureWorstCase(benchmark::State& state) {
  TrackGrid grid = trace_fixture::Serpentine("FDFDFDDDFDFDFDFD" + std::string(212, 'M'));
  TraceAndMeasure(state, grid, RealCatalog());
}
BENCHMARK(BM_TraceAndMeasureWorstCase)->Unit(benchmark::kMicrosecond);

// The deepest chain of segments: 126 forks in a row, each traced inside the last.
void BM_TraceDeepestChain(benchmark::State& state) {
  TrackGrid grid = trace_fixture::Serpentine(std::string(126, 'F'));
  TraceAndMeasure(state, grid, RealCatalog());
}
BENCHMARK(BM_TraceDeepestChain)->Unit(benchmark::kMicrosecond);

// The whole per-file work of --check (read, hash, identify, analyse, print)
// over 1000 copies of the real tracks, in one process.
void BM_CheckThousandFiles(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path source = fs::path(PLYME_SHARED_DIR) / "tracks";
  if (!fs::exists(source)) {
    state.SkipWithError("the shared tracks are absent");
    return;
  }
  const fs::path dir = fs::path(BenchDirectory()) / "check";
  fs::create_directories(dir);
  std::vector<std::string> paths;
  for (int i = 0; i < 1000; ++i) {
    const char* name = REAL_TRACKS[i % std::size(REAL_TRACKS)];
    fs::path copy = dir / (std::to_string(i) + "_" + name);
    fs::copy_file(source / name, copy, fs::copy_options::overwrite_existing);
    paths.push_back(copy.string());
  }
  CheckCommandSetup setup;
  setup.catalog = RealCatalog();
  setup.registry_path = "plyme.reg";
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(CheckCommand(paths, state.range(0) != 0, setup, out));
  }
  state.counters["tracks/s"] = benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate);
  fs::remove_all(dir);
}
BENCHMARK(BM_CheckThousandFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The step bound at work: 126 forks, about half of them with a side branch
// circling in a ring, which the tracer follows until it sees the ring repeat
// and then goes straight to where the bound's 3600 steps would leave it.
void BM_TraceRingsEverywhere(benchmark::State& state) {
  TrackGrid grid = trace_fixture::Serpentine(std::string(126, 'R'));
  TraceAndMeasure(state, grid, RealCatalog());
}
BENCHMARK(BM_TraceRingsEverywhere)->Unit(benchmark::kMicrosecond);

}  // namespace
