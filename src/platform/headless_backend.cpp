// The screen without a window: a virtual clock and input played from a script.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/headless_script.h"
#include "platform/input_frame.h"
#include "platform/screen_state.h"

namespace {

constexpr double TICK_SECONDS = 0.001;

// Plays the steps from the front of the queue. Wait hands them to the recorder, and time passes
// only when Wait or Delay moves clock_, so a run does not depend on the speed of the machine.
class HeadlessScreen final : public ScreenBackend {
 public:
  std::deque<ScriptStep> steps;
  // The script's own time: when the last step was delivered or the last wait
  // ran out.  A wait counts from there, however long the program took.
  double script_time = 0;
  bool waiting = false;  // the front step is a Wait whose time runs
  double wait_until = 0;

  bool Open(int width, int height) override {
    buttons_ = 0;
    pointer_x_ = pointer_y_ = -1;
    pointer_moved_ = false;
    return true;
  }
  void Close() override {}
  void Wait(int max_wait_ms, InputRecorder& input) override;
  void Delay(int milliseconds) override { clock_ += milliseconds / 1000.0; }
  double Clock() override { return clock_; }
  // There is no recorder at hand here, so the move is kept and reported at the start of the next
  // Wait.
  void MoveMouse(int x, int y) override {
    pointer_x_ = x;
    pointer_y_ = y;
    pointer_moved_ = true;
  }

 private:
  void Deliver(const ScriptStep& step, InputRecorder& input);
  void SetButtons(int buttons, InputRecorder& input);

  double clock_ = 0;
  int buttons_ = 0;
  int pointer_x_ = -1, pointer_y_ = -1;
  bool pointer_moved_ = false;
};

HeadlessScreen& Screen() {
  static HeadlessScreen screen;
  return screen;
}

// Reports only the buttons that differ from the last state, so callers pass the whole new set, not
// a change.
void HeadlessScreen::SetButtons(int buttons, InputRecorder& input) {
  for (int bit : {BUTTON_LEFT, BUTTON_RIGHT, BUTTON_MIDDLE})
    if ((buttons & bit) != (buttons_ & bit)) input.ButtonChanged(bit, (buttons & bit) != 0);
  buttons_ = buttons;
}

void HeadlessScreen::Deliver(const ScriptStep& step, InputRecorder& input) {
  switch (step.kind) {
    case ScriptStep::Kind::Key: input.KeyTyped(step.key); break;
    case ScriptStep::Kind::HeldPress:
      input.KeyHeldChanged(step.scan, true);
      input.KeyHeldChanged(step.scan, false);
      break;
    case ScriptStep::Kind::Hold: input.KeyHeldChanged(step.scan, true); break;
    case ScriptStep::Kind::Release: input.KeyHeldChanged(step.scan, false); break;
    case ScriptStep::Kind::Mouse:
    case ScriptStep::Kind::Click:
      pointer_x_ = step.x;
      pointer_y_ = step.y;
      input.PointerAt(step.x, step.y);
      if (step.kind == ScriptStep::Kind::Mouse) {
        SetButtons(step.buttons, input);
      } else {
        // Adding and then removing just the clicked buttons leaves others held: a right click
        // during a left drag ends with left still down.
        SetButtons(buttons_ | step.buttons, input);
        SetButtons(buttons_ & ~step.buttons, input);
      }
      break;
    case ScriptStep::Kind::Wheel: input.WheelMoved(step.wheel); break;
    case ScriptStep::Kind::Drop: input.FileDropped(step.file); break;
    case ScriptStep::Kind::Wait:
    case ScriptStep::Kind::Run: break;
  }
}

// Returns after one input step or when the time limit is reached. Run steps and finished waits are
// used up on the way, so several can pass in one call.
void HeadlessScreen::Wait(int max_wait_ms, InputRecorder& input) {
  if (pointer_moved_) {
    input.PointerAt(pointer_x_, pointer_y_);
    pointer_moved_ = false;
  }
  const double limit = clock_ + (max_wait_ms < 0 ? TICK_SECONDS : max_wait_ms / 1000.0);
  for (;;) {
    if (steps.empty()) {
      std::fflush(stdout);
      std::exit(SCRIPT_ENDED_EXIT_CODE);
    }
    ScriptStep& step = steps.front();
    if (step.kind == ScriptStep::Kind::Run) {
      // Taken out of the queue before the call, because the function may set a new script or wait
      // again; the step must then neither run twice nor be destroyed while it runs.
      std::function<void()> run = std::move(step.run);
      steps.pop_front();
      if (run) run();
      continue;
    }
    if (step.kind == ScriptStep::Kind::Wait) {
      if (!waiting) {
        waiting = true;
        // Counted from script_time, not the clock: if the last step came at 2.0 and the program
        // then spent 0.7 s, a wait of 0.5 is over at 2.5, and a second one ends at 3.0, not 3.2.
        wait_until = script_time + step.seconds;
      }
      if (clock_ >= wait_until) {
        waiting = false;
        script_time = wait_until;
        steps.pop_front();
        continue;
      }
      // The step stays in front with waiting set, so the next call goes on towards the same
      // wait_until.
      if (clock_ >= limit) return;
      clock_ = std::min(wait_until, limit);
      continue;
    }
    Deliver(step, input);
    steps.pop_front();
    script_time = clock_;
    return;
  }
}

}  // namespace

ScreenBackend& HeadlessBackend() { return Screen(); }

void SetHeadlessScript(std::vector<ScriptStep> steps) {
  HeadlessScreen& h = Screen();
  h.steps.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
  // A wait half run in the old script must not lend its end time to the first wait of the new one.
  h.waiting = false;
  h.script_time = h.Clock();
}

bool HeadlessScriptLeft() { return !Screen().steps.empty(); }
