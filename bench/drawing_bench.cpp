// Drawing costs: the whole grid of a busy real track against a plain copy of
// the same 660 x 660 area, the panel, and one pointer move between cells.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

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

// What DrawGrid is measured against: the same area put from an off-screen image.
void BM_CopyGridArea(benchmark::State& state) {
  if (!OpenBenchScreen()) return state.SkipWithError("no screen");
  const Image area = CreateImage(GRID_PIXELS + 1, GRID_PIXELS + 1, 0xFF336699);
  for (auto _ : state) {
    PutImage(nullptr, GRID_X, GRID_Y, area, PutMode::Copy);
    benchmark::DoNotOptimize(ScreenImage()->pixels.data());
  }
}
BENCHMARK(BM_CopyGridArea)->Unit(benchmark::kMicrosecond);

// Both in each iteration, so the ratio is taken under the same conditions.
void BM_DrawGridOverCopyRatio(benchmark::State& state) {
  if (!OpenBenchScreen()) return state.SkipWithError("no screen, data or ZCT070.TRK");
  const Image area = CreateImage(GRID_PIXELS + 1, GRID_PIXELS + 1, 0xFF336699);
  double grid_seconds = 0, copy_seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    DrawGrid(ScreenGridScene(program));
    const auto middle = std::chrono::steady_clock::now();
    PutImage(nullptr, GRID_X, GRID_Y, area, PutMode::Copy);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ScreenImage()->pixels.data());
    grid_seconds += std::chrono::duration<double>(middle - start).count();
    copy_seconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["grid_over_copy"] = grid_seconds / copy_seconds;
}
BENCHMARK(BM_DrawGridOverCopyRatio)->Unit(benchmark::kMicrosecond);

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
