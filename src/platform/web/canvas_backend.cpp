// The browser's window: the 1024 x 768 image shown on the page's canvas, and
// the page's keyboard, mouse and wheel events turned into the program's key
// strings and mouse state.  The page (web/canvas.js) hands every event to the
// Plyme* entry points below while the program waits; every wait gives the
// thread back to the browser (ASYNCIFY) until an event or the time is up, so
// an idle page costs almost nothing.
#include <emscripten.h>

#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include "platform/screen_state.h"
#include "platform/web/dom_keys.h"
#include "platform/web/opaque_rgba.h"

// Shows `rgba` (width x height, four bytes a pixel) on the canvas.
EM_JS(void, ShowOnCanvas, (const std::uint8_t* rgba, int width, int height), {
  Module.plymeShowFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

// Waits until the page reports an event (when `wake_on_input`) or the time is up.
EM_ASYNC_JS(void, WaitInBrowser, (int milliseconds, bool wake_on_input), {
  await Module.plymeWait(milliseconds, wake_on_input);
});

EM_JS(void, ReportScreenClosed, (), { Module.plymeScreenClosed(); });

namespace {

struct CanvasState {
  bool open = false;
  std::vector<std::uint8_t> rgba;
  std::deque<std::string> keys;
  MouseState mouse;
  int buttons_held = 0;
  // A press shorter than a pass still counts once: buttons and held keys that
  // went down since they were last read.
  int buttons_pressed = 0;
  std::set<int> keys_held;
  std::set<int> keys_pressed;
  std::string dropped;
  double last_present = 0;  // the clock, seconds
  double last_event = 0;    // input or a present
  bool waited_since_mouse_read = false;
  bool input_since_wait = false;
};

CanvasState& C() {
  static CanvasState c;
  return c;
}

double Now() { return emscripten_get_now() / 1000.0; }

void Present(CanvasState& c) {
  ScreenState& s = TheScreen();
  ToOpaqueRgba(s.screen.pixels, c.rgba);
  ShowOnCanvas(c.rgba.data(), s.screen.width, s.screen.height);
  s.changed = false;
  c.last_present = c.last_event = Now();
}

void PresentIfDue(CanvasState& c, bool before_waiting) {
  if (!TheScreen().changed) return;
  if (before_waiting || Now() - c.last_present >= 0.008) Present(c);
}

void NoteInput(CanvasState& c) {
  c.last_event = Now();
  c.input_since_wait = true;
}

// A poll that found nothing new waits for an event, a millisecond at most, so
// polling loops stay quick; after 50 ms without input or drawing the wait
// grows to QUIET_WAIT_MS, which keeps a page left alone near no CPU at all.
// Input ends either wait at once.
constexpr int QUIET_WAIT_MS = 50;

void IdleWait(CanvasState& c) {
  PresentIfDue(c, true);
  c.waited_since_mouse_read = true;
  WaitInBrowser(Now() - c.last_event > 0.050 ? QUIET_WAIT_MS : 1, true);
}

}  // namespace

// The page's events.  Coordinates are image pixels, -1 off the image.
extern "C" {

EMSCRIPTEN_KEEPALIVE void PlymeKeyDown(const char* key, const char* code, int modifiers) {
  CanvasState& c = C();
  if (int scan = HeldCodeOfDomCode(code)) {
    c.keys_held.insert(scan);
    c.keys_pressed.insert(scan);
  }
  if (std::string text = KeyStringOfDomKey(key, modifiers); !text.empty()) c.keys.push_back(text);
  NoteInput(c);
}

EMSCRIPTEN_KEEPALIVE void PlymeKeyUp(const char* code) {
  CanvasState& c = C();
  if (int scan = HeldCodeOfDomCode(code)) c.keys_held.erase(scan);
  NoteInput(c);
}

// Focus left the page: no key is held any more.
EMSCRIPTEN_KEEPALIVE void PlymeKeysReleased() { C().keys_held.clear(); }

EMSCRIPTEN_KEEPALIVE void PlymePointer(int x, int y) {
  CanvasState& c = C();
  c.mouse.x = x < 0 || y < 0 ? -1 : x;
  c.mouse.y = c.mouse.x < 0 ? -1 : y;
  NoteInput(c);
}

// `button` as the mouse state counts it: 1 left, 2 right, 4 middle.
EMSCRIPTEN_KEEPALIVE void PlymeButton(int button, bool down) {
  CanvasState& c = C();
  if (down) {
    c.buttons_held |= button;
    c.buttons_pressed |= button;
  } else {
    c.buttons_held &= ~button;
  }
  NoteInput(c);
}

// Whole notches, up positive.
EMSCRIPTEN_KEEPALIVE void PlymeWheel(int notches) {
  CanvasState& c = C();
  c.mouse.wheel += notches;
  NoteInput(c);
}

// A track file the page has copied into the tracks folder, to be loaded.
EMSCRIPTEN_KEEPALIVE void PlymeFileArrived(const char* path) {
  CanvasState& c = C();
  c.dropped = path;
  NoteInput(c);
}

}  // extern "C"

bool WindowOpen(int width, int height) {
  C().open = true;
  return true;
}

void WindowClose() {
  CanvasState& c = C();
  if (!c.open) return;
  if (TheScreen().changed) Present(c);
  c.open = false;
  ReportScreenClosed();
}

std::string WindowPollKey() {
  CanvasState& c = C();
  if (c.keys.empty()) IdleWait(c);
  PresentIfDue(c, false);
  if (c.keys.empty()) return "";
  std::string key = c.keys.front();
  c.keys.pop_front();
  return key;
}

MouseState WindowReadMouse() {
  CanvasState& c = C();
  // A pass of a polling loop waits once: in PollKey, or here in loops that
  // only read the mouse.
  if (!c.waited_since_mouse_read) {
    PresentIfDue(c, false);
    c.input_since_wait = false;
    IdleWait(c);
  }
  c.waited_since_mouse_read = false;
  MouseState state = c.mouse;
  state.buttons = c.buttons_held | c.buttons_pressed;
  c.buttons_pressed = 0;
  return state;
}

// A page cannot move the user's pointer; the program's idea of it moves.
void WindowMoveMouse(int x, int y) {
  CanvasState& c = C();
  c.mouse.x = x;
  c.mouse.y = y;
}

bool WindowIsKeyHeld(int scan) {
  CanvasState& c = C();
  if (c.keys_pressed.erase(scan)) return true;
  const bool held = c.keys_held.count(scan) > 0;
  // A loop that waits for the key to come up asks nothing else, and the key
  // can only come up while the browser has the thread.
  if (held) WaitInBrowser(1, true);
  return held;
}

void WindowSleep(int milliseconds) {
  CanvasState& c = C();
  PresentIfDue(c, true);
  WaitInBrowser(milliseconds, false);
}

void WindowWaitForInput(int milliseconds) {
  CanvasState& c = C();
  PresentIfDue(c, true);
  const double end = Now() + milliseconds / 1000.0;
  c.input_since_wait = false;
  while (!c.input_since_wait) {
    const double left = end - Now();
    if (left <= 0) break;
    WaitInBrowser(static_cast<int>(left * 1000) + 1, true);
  }
}

std::string WindowTakeDroppedFile() {
  std::string file;
  std::swap(file, C().dropped);
  return file;
}

double WindowReadClock() { return Now(); }
