// The screen without a window: a virtual clock and input played from a script.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <utility>

#include "platform/headless_script.h"
#include "platform/screen_state.h"

namespace {

struct Headless {
  std::deque<ScriptStep> steps;
  bool started = false;  // the front step has taken effect
  bool seen = false;     // ... and the program has observed it
  bool previous_was_mouse = false;  // the last step other than Run
  int press_phase = 0;   // HeldPress: 0 down, 1 up
  double wait_until = 0;  // Wait: the clock reading that ends it; HeldPress: gives up
  double clock = 0;
  std::deque<std::string> keys;
  MouseState mouse;
  std::set<int> held;
  std::string dropped;
};

Headless& State() {
  static Headless h;
  return h;
}

bool FrontDone(Headless& h) {
  const ScriptStep& step = h.steps.front();
  switch (step.kind) {
    case ScriptStep::Kind::Key: return h.keys.empty();
    case ScriptStep::Kind::Wait: return h.clock >= h.wait_until;
    // A press that nothing asks about (a dialog does not look at F11) lets go after a second.
    case ScriptStep::Kind::HeldPress: return (h.press_phase == 1 && h.seen) || h.clock >= h.wait_until;
    case ScriptStep::Kind::Mouse:
    case ScriptStep::Kind::Wheel: return h.seen;
    default: return true;
  }
}

void Start(Headless& h) {
  ScriptStep& step = h.steps.front();
  h.started = true;
  h.seen = false;
  switch (step.kind) {
    case ScriptStep::Kind::Key: h.keys.push_back(step.key); break;
    case ScriptStep::Kind::HeldPress:
      h.press_phase = 0;
      h.wait_until = h.clock + 1.0;
      h.held.insert(step.scan);
      break;
    case ScriptStep::Kind::Hold: h.held.insert(step.scan); break;
    case ScriptStep::Kind::Release: h.held.erase(step.scan); break;
    case ScriptStep::Kind::Mouse:
      h.mouse.x = step.x;
      h.mouse.y = step.y;
      h.mouse.buttons = step.buttons;
      break;
    case ScriptStep::Kind::Wheel: h.mouse.wheel += step.wheel; break;
    case ScriptStep::Kind::Wait: h.wait_until = h.clock + step.seconds; break;
    case ScriptStep::Kind::Run:
      if (step.run) step.run();
      break;
  }
}

// Who asks decides what may begin: a new step of any kind begins when the
// program asks for a key, that is, once it has handled everything before, so a
// screenshot after a key shows what the key did.  Loops that only watch the
// mouse (a drag, a list held open) must get on too: there mouse steps begin
// when the mouse is read, and so does a Run step that follows a mouse step (the
// loop has handled that step by the time it reads the mouse again).  A key-held
// test begins nothing.
enum class Asker { Key, Mouse, Held };

bool IsMouseKind(ScriptStep::Kind kind) { return kind == ScriptStep::Kind::Mouse || kind == ScriptStep::Kind::Wheel; }

bool MayBegin(const Headless& h, Asker asker) {
  if (asker == Asker::Key) return true;
  ScriptStep::Kind kind = h.steps.front().kind;
  return asker == Asker::Mouse &&
         (IsMouseKind(kind) || (kind == ScriptStep::Kind::Run && h.previous_was_mouse));
}

// Plays steps until one is waiting for the program.
void Advance(Headless& h, Asker asker) {
  while (!h.steps.empty()) {
    if (!h.started) {
      if (!MayBegin(h, asker)) return;
      Start(h);
    }
    if (!FrontDone(h)) return;
    if (h.steps.front().kind == ScriptStep::Kind::HeldPress) h.held.erase(h.steps.front().scan);
    if (h.steps.front().kind != ScriptStep::Kind::Run) h.previous_was_mouse = IsMouseKind(h.steps.front().kind);
    h.steps.pop_front();
    h.started = false;
  }
}

bool ScriptEnded(Headless& h) { return h.steps.empty() && h.keys.empty(); }

}  // namespace

void SetHeadlessScript(std::vector<ScriptStep> steps) {
  Headless& h = State();
  h.steps.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
  h.started = false;
}

bool HeadlessOpen(int width, int height) { return true; }

std::string HeadlessPollKey() {
  Headless& h = State();
  Advance(h, Asker::Key);
  if (h.keys.empty()) {
    if (ScriptEnded(h)) {
      std::fflush(stdout);
      std::exit(SCRIPT_ENDED_EXIT_CODE);
    }
    // An idle poll costs the time the window would wait for an event.
    h.clock += 0.001;
    return "";
  }
  std::string key = h.keys.front();
  h.keys.pop_front();
  return key;
}

MouseState HeadlessReadMouse() {
  Headless& h = State();
  Advance(h, Asker::Mouse);
  if (!h.steps.empty() && h.started) {
    ScriptStep::Kind kind = h.steps.front().kind;
    if (kind == ScriptStep::Kind::Mouse || kind == ScriptStep::Kind::Wheel) h.seen = true;
  }
  return h.mouse;
}

void HeadlessMoveMouse(int x, int y) {
  Headless& h = State();
  h.mouse.x = x;
  h.mouse.y = y;
}

bool HeadlessIsKeyHeld(int scan) {
  Headless& h = State();
  Advance(h, Asker::Held);
  bool down = h.held.count(scan) > 0;
  if (!h.steps.empty() && h.started && h.steps.front().kind == ScriptStep::Kind::HeldPress &&
      h.steps.front().scan == scan) {
    if (h.press_phase == 0 && down) {
      h.press_phase = 1;
      h.held.erase(scan);
      h.seen = false;
    } else if (h.press_phase == 1 && !down) {
      h.seen = true;
    }
  }
  return down;
}

void HeadlessSleep(int milliseconds) { State().clock += milliseconds / 1000.0; }

double HeadlessReadClock() { return State().clock; }

void HeadlessDropFile(const std::string& path) { State().dropped = path; }

std::string HeadlessTakeDroppedFile() {
  std::string file;
  std::swap(file, State().dropped);
  return file;
}
