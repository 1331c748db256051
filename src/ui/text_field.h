// The one single-line text input field that dialogs move between their texts.
// The dialog owns the text (UTF-8) and hands it to PollTextField on every pass;
// the field edits it as code points, blinks a block cursor, redraws itself only
// when something changed and writes the text back.
#pragma once
#include <string>

#include "platform/image.h"
#include "ui/text_encoding.h"

constexpr double BLINK_INTERVAL = 0.2;  // seconds

struct TextField {
  int max_length = 64;
  int x = 0, y = 0;  // top-left pixel
  CodePointText code_points;
  std::string display_text;  // bitmap font codes, one byte per character
  int cursor = 0;            // insertion point; the character under the block
  double blink_time = 0;
  bool filename_only = false;  // only A-Z, a-z, 0-9, "_" and "."
  bool cursor_visible = false;
  bool dirty = false;
  bool reset = false;  // reload the caller's text on the next pass
  Colour background_colour = 0xFF1E1E32;
};

// One pass over the ui context's text field: reads at most one key, edits `text` and
// returns the key ("" when none) for the dialog to act on.
std::string PollTextField(std::string& text);
