// Loading and saving a real track with its metadata, and the hash.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_directory.h"
#include "files/storage.h"
#include "files/track_hash.h"

namespace {

// A coloured, fully described track saved once in `format`.
std::string SavedTrack(StorageFormat format) {
  StandaloneTrack track;
  ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/ZCT070.TRK", track.grid);
  // Each cell gets its own colour: x * 8 in the third byte, y * 8 in the lowest. Cell (3, 5)
  // becomes 0xFF180028.
  for (int y = 1; y <= GRID_SIZE; ++y)
    for (int x = 1; x <= GRID_SIZE; ++x) track.grid.At(x, y).background_colour = 0xFF000000u | (x * 8 << 16) | (y * 8);
  track.metadata = NewTrackMetadata("Ann", {2026, 12, 22}, 0);
  track.metadata.title = "Benchmark track";
  track.storage_format = format;
  // The format's number is part of the name, so Arg(3) works on B3.TRK and formats never overwrite
  // each other's file.
  std::string path = BenchDirectory() + "B" + std::to_string(static_cast<int>(format)) + ".TRK";
  SaveTrackFile(path, track.Records(), 0);
  return path;
}

void BM_LoadTrackFile(benchmark::State& state) {
  std::string path = SavedTrack(static_cast<StorageFormat>(state.range(0)));
  // No registry is expected at this path, so the time is that of a load without registry entries.
  LoadContext context{0, "/nonexistent/plyme.reg", nullptr};
  StandaloneTrack track;
  for (auto _ : state) benchmark::DoNotOptimize(LoadTrackFile(path, track.Records(), context));
}
BENCHMARK(BM_LoadTrackFile)->Arg(2)->Arg(3)->Arg(4);

void BM_SaveTrackFile(benchmark::State& state) {
  std::string path = SavedTrack(static_cast<StorageFormat>(state.range(0)));
  StandaloneTrack track;
  // SavedTrack's own track is gone once it returns, so the records are read back from its file
  // before timing starts. Each pass then saves over that same file.
  LoadTrackFile(path, track.Records(), {0, "", nullptr});
  for (auto _ : state) benchmark::DoNotOptimize(SaveTrackFile(path, track.Records(), 0));
}
BENCHMARK(BM_SaveTrackFile)->Arg(2)->Arg(3)->Arg(4);

void BM_ComputeTrackHash(benchmark::State& state) {
  StandaloneTrack track;
  // Read once outside the loop: only the hashing is timed.
  ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/ZCT070.TRK", track.grid);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTrackHash(track.grid));
}
BENCHMARK(BM_ComputeTrackHash);

}  // namespace
