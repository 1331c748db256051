// A paste preview following the pointer: each change of cell lifts the
// preview, writes it around the new cell and redraws the whole grid.  Timed
// from the input (the pointer moved) to the finished frame on the headless
// screen.
#include <benchmark/benchmark.h>

#include "bench_editor.h"

#include "app/commands.h"
#include "app/program_instance.h"
#include "platform/input_frame.h"
#include "platform/screen.h"

namespace {

bool PrepareEditor() {
  static bool ready = false;
  if (ready) return true;
  if (!OpenBenchEditor("ZCT070.TRK")) return false;
  program.clipboard.region = SerializeRegion(program.grid, 10, 10, 14, 13);  // 5 x 4
  StartPaste(program.clipboard);
  ready = true;
  return true;
}

void BM_PastePreviewFollowsPointer(benchmark::State& state) {
  if (!PrepareEditor()) {
    state.SkipWithError("no headless screen");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    // Along a row and back, one cell per input.
    const int column = 1 + (step % 58 < 29 ? step % 58 : 57 - step % 58);
    ++step;
    MoveMouse(352 + 22 * column + 11, 86 + 22 * 14 + 11);
    const MouseState mouse = NextInputFrame(0).Mouse();
    const TileInfo& element = program.catalog.tiles[program.editor.current_element];
    const PointerCell cell = ComputePointerCell(mouse.x, mouse.y, element.width == 2, element.height == 2);
    PrepareCommands(program, cell, mouse.buttons);
    benchmark::DoNotOptimize(ScreenImage()->pixels.data());
  }
}
BENCHMARK(BM_PastePreviewFollowsPointer)->Unit(benchmark::kMicrosecond);

}  // namespace
