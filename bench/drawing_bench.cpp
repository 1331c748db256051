// Drawing costs: the whole grid of a busy real track against a plain memcpy of
// the same 661 x 661 area, the panel, and one pointer move between cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "app/program_instance.h"
#include "files/track_file.h"
#include "platform/screen.h"
#include "program/screen_drawing.h"
#include "render/sprite_sheet.h"

namespace {

bool OpenBenchScreen() {
  static const bool opened = [] {
    ScreenOptions options;
    options.backend = Backend::Headless;
    ConfigureScreen(options);
    if (OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 2) != 0) return false;
    program.catalog = LoadTileCatalog(PLYME_HOME_DIR);
    program.sprite_sheet = LoadSpriteSheet(PLYME_HOME_DIR, "biggfx", false);
    return ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/ZCT070.TRK", program.grid);
  }();
  return opened;
}

void BM_DrawGridZct070(benchmark::State& state) {
  if (!OpenBenchScreen()) return state.SkipWithError("no screen, data or ZCT070.TRK");
  for (auto _ : state) {
    DrawGrid(ScreenGridScene(program));
    benchmark::DoNotOptimize(ScreenImage()->pixels.data());
  }
}
BENCHMARK(BM_DrawGridZct070)->Unit(benchmark::kMicrosecond);

// The same area put from an off-screen image.
void BM_CopyGridArea(benchmark::State& state) {
  if (!OpenBenchScreen()) return state.SkipWithError("no screen");
  const Image area = CreateImage(GRID_PIXELS + 1, GRID_PIXELS + 1, 0xFF336699);
  for (auto _ : state) {
    PutImage(nullptr, GRID_X, GRID_Y, area, PutMode::Copy);
    benchmark::DoNotOptimize(ScreenImage()->pixels.data());
  }
}
BENCHMARK(BM_CopyGridArea)->Unit(benchmark::kMicrosecond);

// Both in each iteration, so the ratio is taken under the same conditions: the
// whole grid against a plain memcpy of the same 661 x 661 area into the
// screen, row by row.  Medians of the two times, in microseconds, and their
// ratio (the machine is shared: single passes are noisy).
void BM_DrawGridOverCopyRatio(benchmark::State& state) {
  if (!OpenBenchScreen()) return state.SkipWithError("no screen, data or ZCT070.TRK");
  const Image area = CreateImage(GRID_PIXELS + 1, GRID_PIXELS + 1, 0xFF336699);
  Image& screen = *ScreenImage();
  std::vector<double> grid_us, copy_us;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    DrawGrid(ScreenGridScene(program));
    const auto middle = std::chrono::steady_clock::now();
    for (int y = 0; y < area.height; ++y)
      std::memcpy(&screen.At(GRID_X, GRID_Y + y), area.Row(y), sizeof(Colour) * area.width);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(screen.pixels.data());
    benchmark::ClobberMemory();
    grid_us.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
    copy_us.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
  }
  auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const double grid = median(grid_us), copy = median(copy_us);
  state.counters["grid_us"] = grid;
  state.counters["memcpy_us"] = copy;
  state.counters["grid_over_memcpy"] = grid / copy;
}
BENCHMARK(BM_DrawGridOverCopyRatio)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawPanel(benchmark::State& state) {
  if (!OpenBenchScreen()) return state.SkipWithError("no screen");
  for (auto _ : state) {
    DrawPanel(ScreenPanelScene(program));
    benchmark::DoNotOptimize(ScreenImage()->pixels.data());
  }
}
BENCHMARK(BM_DrawPanel)->Unit(benchmark::kMicrosecond);

// A pointer entering a new cell outside paste mode rewrites only the status lines.
void BM_PointerMoveStatus(benchmark::State& state) {
  if (!OpenBenchScreen()) return state.SkipWithError("no screen");
  int x = 1;
  for (auto _ : state) {
    x = x % GRID_SIZE + 1;
    WritePointerStatus(ScreenPanelScene(program), x, 7);
    benchmark::DoNotOptimize(ScreenImage()->pixels.data());
  }
}
BENCHMARK(BM_PointerMoveStatus)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The floor under DrawGrid: grass and no elements, without (0) and with (1) grid lines.
void BM_DrawGridEmpty(benchmark::State& state) {
  if (!OpenBenchScreen()) return state.SkipWithError("no screen");
  const TrackGrid saved = program.grid;
  ClearGrid(program.grid);
  program.editor.show_grid = state.range(0) != 0;
  for (auto _ : state) {
    DrawGrid(ScreenGridScene(program));
    benchmark::DoNotOptimize(ScreenImage()->pixels.data());
  }
  program.grid = saved;
  program.editor.show_grid = true;
}
BENCHMARK(BM_DrawGridEmpty)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
