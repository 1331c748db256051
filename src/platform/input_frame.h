// Input is read once per pass.  The layer gathers everything the user did since
// the last pass into one InputFrame; the main loop and every dialog, list, text
// field and button read that frame, and nothing above this layer asks for the
// mouse or the keys in any other way.  Every polling loop begins its pass with
// NextInputFrame, the one wait of the program: it shows the screen, waits for
// input or the next tick (headless: advances the virtual clock and plays the
// script), and makes the new frame current.
//
// A press and a release inside one pass is a click: `pressed` keeps the button
// for that pass although it is up again, so every reader of the pass sees it.
// Keys are a queue: a pass takes the keys it handles (the main loop one a pass,
// as the dispatch wants), and what it leaves stays for the next frame.
#pragma once
#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "platform/screen.h"

// Button bits.
constexpr int BUTTON_LEFT = 1, BUTTON_RIGHT = 2, BUTTON_MIDDLE = 4;

struct ButtonChange {
  int button = 0;  // one of the button bits
  bool down = false;
  int x = -1, y = -1;  // where the pointer was
};

struct InputFrame {
  double clock = 0;    // ReadClock when the frame was made
  int x = -1, y = -1;  // the pointer now; -1 when it is off the screen image
  int held = 0;        // button bits down now
  int pressed = 0;     // button bits that went down during the frame
  int released = 0;    // button bits that went up during the frame
  std::vector<ButtonChange> button_changes;  // every press and release, in order
  int wheel = 0;        // running count: up adds one, down takes one
  int wheel_steps = 0;  // the part of it that came during the frame
  std::deque<std::string> keys;  // typed keys (screen.h key strings), oldest first, not yet taken
  std::bitset<256> keys_held;     // Held:: scan codes down now
  std::bitset<256> keys_pressed;  // ... and those that went down during the frame
  std::string dropped_file;       // the last .trk or .rpl dropped on the window and not yet taken, else ""

  // The button value of the pass: held now, or pressed during it.
  int Buttons() const { return held | pressed; }
  // Down now or pressed during the frame, so a tap shorter than a pass counts.
  // Waits for a release look at `held` and KeyDownNow instead: a click inside
  // one pass is already over.
  bool KeyHeld(int scan) const { return keys_held[scan] || keys_pressed[scan]; }
  bool KeyDownNow(int scan) const { return keys_held[scan]; }
  bool ShiftHeld() const { return KeyHeld(Held::LEFT_SHIFT) || KeyHeld(Held::RIGHT_SHIFT); }
  bool PointerIn(int x1, int y1, int x2, int y2) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
  // The frame as the mouse state of the layer (buttons as Buttons()).
  MouseState Mouse() const { return {x, y, wheel, Buttons()}; }
};

// Milliseconds a polling pass waits at most for input: the layer's tick.
constexpr int INPUT_TICK = -1;

// The one wait.  Presents the screen when it changed; returns at once when keys
// of the last frame are still waiting or new input is there, else waits for
// input up to `max_wait_ms` (INPUT_TICK: the backend's tick); then makes a new
// frame of what came and returns it.  Headless runs advance the virtual clock
// instead, and end the program with SCRIPT_ENDED_EXIT_CODE when the script has
// run out.
const InputFrame& NextInputFrame(int max_wait_ms = INPUT_TICK);
// The pass of a loop that takes no keys (a wait for a button or key to go up,
// an open list).  Keys typed meanwhile are taken and dropped, as every other
// loop takes them, so the pass waits its tick and the clock runs; a key left
// waiting would make each pass return at once (and stop the virtual clock of
// a headless run for good).
const InputFrame& NextFrameDroppingKeys();
// The frame of this pass.
const InputFrame& CurrentInput();
// The oldest key not yet taken, "" when none.
std::string TakeKey();
// Forgets the keys not yet taken: the key buffer emptied.  The auto-repeat of a
// key held now is forgotten too, until a key is pressed anew.
void DropKeys();
// The file dropped on the window and not yet taken, "" when none.  A drop
// stays in the frames that follow until it is taken, so one that came while
// a dialog was open reaches the main loop when the dialog closes.
std::string TakeDroppedFile();
