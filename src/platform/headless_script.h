// The input of the headless screen: a list of steps on a virtual clock, played
// by the one wait (NextInputFrame).  Each input step is one event in a frame of
// its own, at the clock reading its turn comes: the frame after the one that
// brought the step before, or once a `Wait` before it has run its time,
// counted from when the step before it came (or the script was set).  Run
// steps run when their turn comes, before the program sees the next input, so
// a screenshot after a key shows what the key did.  A wait with no step due
// advances the clock by the tick (1 ms) or what the program asked to wait at
// most, whichever ends first; Sleep advances it by its argument.  When the
// steps have run out and the program waits again, wherever that is, it ends
// at once with exit code 3 (SCRIPT_ENDED_EXIT_CODE).
#pragma once
#include <functional>
#include <string>
#include <vector>

constexpr int SCRIPT_ENDED_EXIT_CODE = 3;

struct ScriptStep {
  enum class Kind {
    Key,        // `key` is typed
    HeldPress,  // `scan` pressed and let go within one frame
    Hold,       // `scan` goes down
    Release,    // `scan` goes up
    Mouse,      // pointer at (x, y), buttons `buttons`
    Click,      // pointer at (x, y); `buttons` go down and up within one frame
    Wheel,      // the wheel moves by `wheel` notches
    Drop,       // `file` is dropped on the screen, as on a window
    Wait,       // nothing for `seconds` of the clock
    Run,        // `run` is called (screenshots, writing the track)
  };
  Kind kind = Kind::Key;
  std::string key;
  int scan = 0;
  int x = -1, y = -1, buttons = 0;
  int wheel = 0;
  double seconds = 0;
  std::string file;
  std::function<void()> run;
};

// Replaces the steps still to come.
void SetHeadlessScript(std::vector<ScriptStep> steps);
// Whether steps are still to come.
bool HeadlessScriptLeft();
