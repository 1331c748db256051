#include "platform/input_frame.h"

#include "platform/screen_backend.h"
#include "platform/screen_state.h"

namespace {

// Builds the next frame from the backend's reports: what lasts (pointer, held
// buttons and keys, the wheel count) carries over, what happened is cleared
// each frame.
class FrameRecorder final : public InputRecorder {
 public:
  InputFrame current;

  void PointerAt(int x, int y) override {
    next_.x = x < 0 || y < 0 ? -1 : x;
    next_.y = next_.x < 0 ? -1 : y;
  }
  void ButtonChanged(int button, bool down) override {
    if (down == ((next_.held & button) != 0)) return;
    if (down) {
      next_.held |= button;
      next_.pressed |= button;
    } else {
      next_.held &= ~button;
      next_.released |= button;
    }
    next_.button_changes.push_back({button, down, next_.x, next_.y});
  }
  void KeyTyped(const std::string& key) override { next_.keys.push_back(key); }
  void WheelMoved(int steps) override {
    next_.wheel += steps;
    next_.wheel_steps += steps;
  }
  void KeyHeldChanged(int scan, bool down) override {
    if (scan < 0 || scan >= static_cast<int>(next_.keys_held.size())) return;
    if (down) next_.keys_pressed[scan] = true;
    next_.keys_held[scan] = down;
  }
  void FileDropped(const std::string& path) override { next_.dropped_file = path; }

  void MakeFrame(double clock) {
    std::deque<std::string> waiting = std::move(current.keys);
    current = next_;
    current.clock = clock;
    waiting.insert(waiting.end(), next_.keys.begin(), next_.keys.end());
    current.keys = std::move(waiting);
    next_.pressed = next_.released = 0;
    next_.button_changes.clear();
    next_.wheel_steps = 0;
    next_.keys.clear();
    next_.keys_pressed.reset();
    next_.dropped_file.clear();
  }

  void Reset() {
    current = InputFrame{};
    next_ = InputFrame{};
  }

 private:
  InputFrame next_;
};

FrameRecorder& Recorder() {
  static FrameRecorder recorder;
  return recorder;
}

}  // namespace

const InputFrame& NextInputFrame(int max_wait_ms) {
  FrameRecorder& recorder = Recorder();
  ScreenBackend& backend = TheBackend();
  backend.Wait(recorder.current.keys.empty() ? max_wait_ms : 0, recorder);
  recorder.MakeFrame(backend.Clock());
  return recorder.current;
}

const InputFrame& CurrentInput() { return Recorder().current; }

std::string TakeKey() {
  std::deque<std::string>& keys = Recorder().current.keys;
  if (keys.empty()) return "";
  std::string key = std::move(keys.front());
  keys.pop_front();
  return key;
}

void DropKeys() { Recorder().current.keys.clear(); }

void ResetInput() { Recorder().Reset(); }
