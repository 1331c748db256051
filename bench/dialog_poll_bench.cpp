// One idle pass of a dialog's polling loop (buttons, a drop-down list, the text
// field and the key) on the headless screen: what the loop costs when nothing
// happens, the making of its input frame included but not the wait itself.
#include <benchmark/benchmark.h>

#include "app/program_instance.h"
#include "platform/headless_script.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "ui/buttons.h"
#include "ui/drop_down_list.h"
#include "ui/text_field.h"
#include "ui/ui_context.h"

namespace {

void BM_IdleDialogPass(benchmark::State& state) {
  ScreenOptions options;
  options.backend = Backend::Headless;
  ConfigureScreen(options);
  OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 2);
  program = Program{};
  OpenDialog(28, 10, "Idle");
  AddButton("   OK   ", 1, 0, 16);
  AddButton(" Cancel ", 2, 0, 16);
  DrawButtons();
  DropDownList list;
  list.count = 3;
  list.items[1] = "One";
  list.x1 = 500, list.y1 = 400, list.x2 = 700, list.y2 = 423;
  Ui().text_field.x = 480;
  Ui().text_field.y = 370;
  Ui().text_field.max_length = 40;
  std::string text = "track.trk";
  ScriptStep pointer;
  pointer.kind = ScriptStep::Kind::Mouse;
  pointer.x = 300;
  pointer.y = 300;
  ScriptStep wait;
  wait.kind = ScriptStep::Kind::Wait;
  wait.seconds = 1e9;
  SetHeadlessScript({pointer, wait});
  for (auto _ : state) {
    NextInputFrame(0);
    benchmark::DoNotOptimize(PollButtons());
    benchmark::DoNotOptimize(PollDropDownList(list));
    // Blinking is a redraw the dialog needs; keep the field between blinks so
    // the pass measured is a pass with nothing to draw.
    Ui().text_field.blink_time = ReadClock();
    benchmark::DoNotOptimize(PollTextField(text));
  }
  SetHeadlessScript({});
  CloseScreen();
}
BENCHMARK(BM_IdleDialogPass);

}  // namespace
