// For the author of a backend of the graphics and input layer (the SDL2 window,
// the headless screen, the browser canvas).  Drawing is the layer's own: every
// operation writes TheScreen().screen, 1024 x 768 words of 0xAARRGGBB, and sets
// `changed`.  A backend only shows that image, tells the time and reports input.
//
// The contract:
// - Wait(max_wait_ms, input) is the program's only wait for input.  Show the
//   image first when TheScreen().changed (then clear it).  Report to `input`
//   everything that happened since the last Wait, in the order it happened, and
//   return at once when something was reported; otherwise wait up to
//   max_wait_ms (negative: your tick, a few milliseconds; 0: do not wait) for
//   input and report it.  Never block longer: timers of the program (the text
//   cursor's blink, animations, the idle pause) run between waits.
// - Report the pointer in image pixels (undo your scaling and letterboxing),
//   (-1, -1) when it is off the image; a button change at the pointer position
//   it happened at (PointerAt first); typed keys as the layer's key strings
//   (screen.h: one character, 0xFF + scan code, or UTF-8 for typed national
//   characters); each wheel notch (up +1); the Held:: keys going down and up.
//   Closing the window is the key Alt-F4 (0xFF + Scan::ALT_F4).
// - Delay(ms) is a plain pause (debounces, animation steps): show the image when
//   changed, then pause; input that comes meanwhile is reported by the next Wait.
// - Clock() is seconds from a fixed origin, microsecond resolution; headless it
//   is virtual and moves only in Wait and Delay.
// - MoveMouse puts the pointer at an image pixel; report it by the next Wait.
// The layer turns the reports into one InputFrame a pass (input_frame.h).
#pragma once
#include <string>

#include "platform/image.h"

class InputRecorder {
 public:
  virtual ~InputRecorder() = default;
  virtual void PointerAt(int x, int y) = 0;
  virtual void ButtonChanged(int button, bool down) = 0;  // BUTTON_LEFT, _RIGHT, _MIDDLE
  // `repeat`: the key's own auto-repeat while it is held, not a press.
  virtual void KeyTyped(const std::string& key, bool repeat = false) = 0;
  virtual void WheelMoved(int steps) = 0;
  virtual void KeyHeldChanged(int scan, bool down) = 0;  // Held:: codes
  virtual void FileDropped(const std::string& path) = 0;
};

class ScreenBackend {
 public:
  virtual ~ScreenBackend() = default;
  virtual bool Open(int width, int height) = 0;
  virtual void Close() = 0;
  virtual void Wait(int max_wait_ms, InputRecorder& input) = 0;
  virtual void Delay(int milliseconds) = 0;
  virtual double Clock() = 0;
  virtual void MoveMouse(int x, int y) = 0;
  // The picture the window manager shows for the window: nothing to do where
  // there is no window manager.
  virtual void SetIcon(const Image& icon) {}
};

ScreenBackend& WindowBackend();
ScreenBackend& HeadlessBackend();
