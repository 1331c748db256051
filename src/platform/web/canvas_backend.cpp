// The browser's window: the 1024 x 768 image shown on the page's canvas, and
// the page's keyboard, mouse and wheel events reported as the layer's input.
// The page (web/canvas.js) hands every event to the Plyme* entry points below
// while the program waits; every wait gives the thread back to the browser
// (ASYNCIFY) until an event comes or the time is up, so an idle page costs
// almost nothing.
#include <emscripten.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/input_frame.h"
#include "platform/screen_backend.h"
#include "platform/screen_state.h"
#include "platform/web/dom_keys.h"
#include "platform/web/opaque_rgba.h"

// Shows `rgba` (width x height, four bytes a pixel) on the canvas.
EM_JS(void, ShowOnCanvas, (const std::uint8_t* rgba, int width, int height), {
  Module.plymeShowFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

// Gives the thread to the browser until the page reports an event (when
// `wake_on_input`) or the time is up.
EM_ASYNC_JS(void, WaitInBrowser, (int milliseconds, bool wake_on_input), {
  await Module.plymeWait(milliseconds, wake_on_input);
});

EM_JS(void, ReportScreenClosed, (), { Module.plymeScreenClosed(); });

namespace {

// One thing the page reported, kept until the next Wait.
struct PageEvent {
  enum class Kind { Pointer, Button, Key, Wheel, Held, File } kind;
  int x = -1, y = -1;  // Pointer
  int code = 0;        // Button: the button bit; Wheel: notches; Held: the scan code
  bool down = false;   // Button, Held
  std::string text;    // Key: the key string; File: the path
  bool repeat = false; // Key: an auto-repeat
};

struct CanvasState {
  bool open = false;
  std::vector<std::uint8_t> rgba;
  std::vector<PageEvent> events;
  std::set<int> keys_held;
  double last_present = 0;  // the clock, seconds
  double last_event = 0;    // input or a present
  double last_yield = 0;    // when the browser last had the thread
};

CanvasState& C() {
  static CanvasState c;
  return c;
}

double Now() { return emscripten_get_now() / 1000.0; }

void Present(CanvasState& c) {
  ScreenState& s = TheScreen();
  ToOpaqueRgba(s.screen, c.rgba);
  ShowOnCanvas(c.rgba.data(), s.screen.width, s.screen.height);
  s.changed = false;
  c.last_present = c.last_event = Now();
}

void PresentIfDue(CanvasState& c, bool before_waiting) {
  if (!TheScreen().changed) return;
  if (before_waiting || Now() - c.last_present >= 0.008) Present(c);
}

void Yield(CanvasState& c, int milliseconds, bool wake_on_input) {
  WaitInBrowser(milliseconds, wake_on_input);
  c.last_yield = Now();
}

void Add(PageEvent event) {
  CanvasState& c = C();
  c.events.push_back(std::move(event));
  c.last_event = Now();
}

bool Report(CanvasState& c, InputRecorder& input) {
  if (c.events.empty()) return false;
  for (const PageEvent& e : c.events) {
    switch (e.kind) {
      case PageEvent::Kind::Pointer: input.PointerAt(e.x, e.y); break;
      case PageEvent::Kind::Button: input.ButtonChanged(e.code, e.down); break;
      case PageEvent::Kind::Key: input.KeyTyped(e.text, e.repeat); break;
      case PageEvent::Kind::Wheel: input.WheelMoved(e.code); break;
      case PageEvent::Kind::Held: input.KeyHeldChanged(e.code, e.down); break;
      case PageEvent::Kind::File: input.FileDropped(e.text); break;
    }
  }
  c.events.clear();
  return true;
}

// A pass that found nothing new waits for an event a millisecond at most, so
// polling loops stay quick; after 50 ms without input or drawing the tick grows
// to QUIET_TICK_MS, which keeps a page left alone near no CPU at all (each tick
// costs the browser a task).
constexpr int QUIET_TICK_MS = 50;

int TickMilliseconds(CanvasState& c) { return Now() - c.last_event > 0.050 ? QUIET_TICK_MS : 1; }

// A page that keeps the thread longer than a frame stops being drawn and
// hears no input, so even a loop that never waits lets the browser in.
constexpr double LONGEST_HOLD_SECONDS = 0.016;

class CanvasScreen final : public ScreenBackend {
 public:
  bool Open(int width, int height) override {
    C().open = true;
    return true;
  }

  void Close() override {
    CanvasState& c = C();
    if (!c.open) return;
    if (TheScreen().changed) Present(c);
    c.open = false;
    ReportScreenClosed();
  }

  void Wait(int max_wait_ms, InputRecorder& input) override {
    CanvasState& c = C();
    PresentIfDue(c, max_wait_ms != 0);
    if (Report(c, input)) return;
    if (max_wait_ms == 0) {
      if (Now() - c.last_yield >= LONGEST_HOLD_SECONDS) {
        PresentIfDue(c, true);
        Yield(c, 0, true);
        Report(c, input);
      }
      return;
    }
    const double end = Now() + (max_wait_ms < 0 ? TickMilliseconds(c) : max_wait_ms) / 1000.0;
    for (;;) {
      const double left = end - Now();
      if (left <= 0) return;
      Yield(c, static_cast<int>(left * 1000) + 1, true);
      if (Report(c, input)) return;
    }
  }

  void Delay(int milliseconds) override {
    CanvasState& c = C();
    PresentIfDue(c, true);
    Yield(c, milliseconds, false);
  }

  double Clock() override { return Now(); }

  // A page cannot move the user's pointer; the program's idea of it moves.
  void MoveMouse(int x, int y) override { Add({.kind = PageEvent::Kind::Pointer, .x = x, .y = y}); }
};

}  // namespace

ScreenBackend& WindowBackend() {
  static CanvasScreen screen;
  return screen;
}

// The page's events.  Coordinates are image pixels, -1 off the image.
extern "C" {

EMSCRIPTEN_KEEPALIVE void PlymeKeyDown(const char* key, const char* code, int modifiers) {
  if (int scan = HeldCodeOfDomCode(code)) {
    C().keys_held.insert(scan);
    Add({.kind = PageEvent::Kind::Held, .code = scan, .down = true});
  }
  if (std::string text = KeyStringOfDomKey(key, modifiers); !text.empty())
    Add({.kind = PageEvent::Kind::Key, .text = text, .repeat = (modifiers & DOM_REPEAT) != 0});
}

EMSCRIPTEN_KEEPALIVE void PlymeKeyUp(const char* code) {
  if (int scan = HeldCodeOfDomCode(code)) {
    C().keys_held.erase(scan);
    Add({.kind = PageEvent::Kind::Held, .code = scan});
  }
}

// The page lost the focus: no key is held any more.
EMSCRIPTEN_KEEPALIVE void PlymeKeysReleased() {
  for (int scan : C().keys_held) Add({.kind = PageEvent::Kind::Held, .code = scan});
  C().keys_held.clear();
}

EMSCRIPTEN_KEEPALIVE void PlymePointer(int x, int y) {
  const bool off = x < 0 || y < 0;
  Add({.kind = PageEvent::Kind::Pointer, .x = off ? -1 : x, .y = off ? -1 : y});
}

// `button` is a button bit; the pointer position comes first, by PlymePointer.
EMSCRIPTEN_KEEPALIVE void PlymeButton(int button, bool down) { Add({.kind = PageEvent::Kind::Button, .code = button, .down = down}); }

// Whole notches, up positive.
EMSCRIPTEN_KEEPALIVE void PlymeWheel(int notches) { Add({.kind = PageEvent::Kind::Wheel, .code = notches}); }

// A track file the page has copied into the tracks folder, to be loaded.
EMSCRIPTEN_KEEPALIVE void PlymeFileArrived(const char* path) { Add({.kind = PageEvent::Kind::File, .text = path}); }

}  // extern "C"
