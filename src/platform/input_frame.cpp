#include "platform/input_frame.h"

#include <utility>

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
  // After the key buffer was emptied, the auto-repeat of a key still held is
  // no new key: a key that closed a dialog does not go on to what lies under it.
  void KeyTyped(const std::string& key, bool repeat) override {
    if (repeat && drop_repeats_) return;
    drop_repeats_ = false;
    next_.keys.push_back(key);
  }
  void DropRepeats() { drop_repeats_ = true; }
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

  // Field by field, so that an idle pass allocates nothing.
  void MakeFrame(double clock) {
    current.clock = clock;
    current.x = next_.x;
    current.y = next_.y;
    current.held = next_.held;
    current.pressed = std::exchange(next_.pressed, 0);
    current.released = std::exchange(next_.released, 0);
    current.button_changes.swap(next_.button_changes);
    next_.button_changes.clear();
    current.wheel = next_.wheel;
    current.wheel_steps = std::exchange(next_.wheel_steps, 0);
    for (std::string& key : next_.keys) current.keys.push_back(std::move(key));
    next_.keys.clear();
    current.keys_held = next_.keys_held;
    current.keys_pressed = next_.keys_pressed;
    next_.keys_pressed.reset();
    // A drop waits, as keys do, until the main loop takes it.
    if (!next_.dropped_file.empty()) current.dropped_file.swap(next_.dropped_file);
    next_.dropped_file.clear();
  }

  void Reset() {
    current = InputFrame{};
    next_ = InputFrame{};
    drop_repeats_ = false;
  }

 private:
  InputFrame next_;
  bool drop_repeats_ = false;
};

FrameRecorder& Recorder() {
  static FrameRecorder recorder;
  return recorder;
}

}  // namespace

const InputFrame& NextInputFrame(int max_wait_ms) {
  FrameRecorder& recorder = Recorder();
  ScreenBackend& backend = TheBackend();
  // With keys still queued the backend is asked not to wait, so the program gets to them without
  // delay.
  backend.Wait(recorder.current.keys.empty() ? max_wait_ms : 0, recorder);
  recorder.MakeFrame(backend.Clock());
  return recorder.current;
}

const InputFrame& NextFrameDroppingKeys() {
  DropKeys();
  return NextInputFrame();
}

const InputFrame& CurrentInput() { return Recorder().current; }

std::string TakeKey() {
  std::deque<std::string>& keys = Recorder().current.keys;
  if (keys.empty()) return "";
  std::string key = std::move(keys.front());
  keys.pop_front();
  return key;
}

void DropKeys() {
  Recorder().current.keys.clear();
  Recorder().DropRepeats();
}

std::string TakeDroppedFile() { return std::exchange(Recorder().current.dropped_file, std::string()); }

// Held buttons are forgotten too, so a release that arrives later for one of them is ignored.
void ResetInput() { Recorder().Reset(); }
