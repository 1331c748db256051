// The input of the headless screen: a list of steps, played one after another
// as the program polls.  A step that gives input ends once the program has seen
// it (a key once PollKey returned it, a mouse state once ReadMouse read it), so
// a click is one pass with the button down and one with it up, whatever the
// program does in between.  A step begins when the program next asks for a key
// (mouse steps also when it reads the mouse), so whatever follows a key sees
// the key handled: a screenshot after it shows its effect.  Idle polls advance the virtual clock by 1 ms, Sleep
// by its argument.  When the steps have run out and the program polls for a key
// again, it ends with exit code 3 (SCRIPT_ENDED_EXIT_CODE).
#pragma once
#include <functional>
#include <string>
#include <vector>

constexpr int SCRIPT_ENDED_EXIT_CODE = 3;

struct ScriptStep {
  enum class Kind {
    Key,        // `key` is delivered by PollKey
    HeldPress,  // `scan` held until IsKeyHeld saw it, then up until it saw that
    Hold,       // `scan` goes down (at once)
    Release,    // `scan` goes up (at once)
    Mouse,      // pointer at (x, y) with `buttons`, until ReadMouse read it
    Wheel,      // the wheel count moves by `wheel`, until ReadMouse read it
    Wait,       // nothing for `seconds` of the clock
    Run,        // `run` is called (screenshots, writing the track)
  };
  Kind kind = Kind::Key;
  std::string key;
  int scan = 0;
  int x = -1, y = -1, buttons = 0;
  int wheel = 0;
  double seconds = 0;
  std::function<void()> run;
};

// Replaces the steps still to come.
void SetHeadlessScript(std::vector<ScriptStep> steps);
// A file dropped on the screen, as a window reports one; TakeDroppedFile hands it on.
void HeadlessDropFile(const std::string& path);
