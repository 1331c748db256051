// When a polling loop may wait longer: the main loop and the help viewer
// pause between passes once the user has left the editor alone.
#pragma once

struct IdleDecision {
  bool pause = false;            // wait 500 ms (or until input)
  bool check_clipboard = false;  // look whether the shared clipboard changed
};

constexpr int IDLE_PAUSE_MS = 500;

// Input refreshes `last_activity`; a second without any asks for the pause.
IdleDecision DecideIdle(double now, double& last_activity, bool pointer_present, bool key_came);
