// The language of the headless screen's input scripts, one command a line,
// '#' starting a comment line:
//   key NAME            a, A, enter, esc, tab, space, backspace, del, home, end,
//                       pgup, pgdn, up, ctrl-up (and the other arrows), f1..f12,
//                       shift-f1, shift-f2, alt-f4, ctrl-a..ctrl-z, alt-a..alt-z
//   text STRING         each character as one key ("quotes" keep blanks)
//   hold KEY / release KEY     ctrl, shift, rshift, esc, enter, f11, f12
//   mouse X Y [BUTTON]  pointer at pixel (X, Y), BUTTON left|right|middle|none;
//                       a point off the screen (X = -1) takes the pointer
//                       out of the window
//   click X Y [BUTTON]  button (left by default) down at (X, Y) and up again
//                       within one pass, as a quick tap
//   cell X Y [BUTTON]   like mouse, at the centre of grid cell (X, Y)
//   wheel N             the wheel count moves by N
//   wait SECONDS        nothing happens for that long on the clock (0 up to
//                       86400, a day)
// Each line is one event: the program sees it in a pass of its own, the pass
// after the one that saw the line before (or once a wait has run out), so a
// held button stays held through a `wait` and every line reaches whatever
// loop is running at that time.
//   shot FILE.png       writes the screen as PNG
//   save-track FILE     writes the track block (1802 bytes) of the grid as it
//                       is, leaving the editor's own state alone
//   drop FILE           FILE is dropped on the window
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/track_grid.h"
#include "platform/headless_script.h"

// The steps of the script, or nothing with `error` naming the faulty line;
// save-track writes `grid` as it stands when the line runs.
std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, const TrackGrid& grid, std::string& error);
