// Shows a traced route to the user: a light-cyan block runs along it on the
// grid at ten elements a second; any key makes it jump to the end, and is
// left waiting for the loop that reads keys next, so it is not lost.
#pragma once

#include "analysis/path_tracer.h"
#include "platform/image.h"

struct Program;

constexpr Colour HIGHLIGHT_COLOUR = 0xFF64F0F0;
constexpr int FOLLOW_STEP_MS = 100;

// Replays path `path` (1-based) of `tables` over the program's grid; `stop_code` 0 to its
// end, otherwise up to the step that produced that code.  Leaves the keyboard
// cursor where the replay ended and shows it.  True when a key cut it short.
bool FollowPath(Program& p, const PathTables& tables, int path, int stop_code);
