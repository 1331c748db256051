/*
 * Keeps the buttons of the open dialog in the shared table, places them from the layout cursor and
 * turns the mouse state into a button id. Row buttons are only recorded when added, because later
 * ones may still shift them; they appear once the row is finished and drawn. Buttons placed at a
 * point are drawn immediately and push the cursor to the right. Polling then repaints only the
 * buttons whose hover state changes.
 */
#include "ui/buttons.h"

#include <cstdint>

#include "platform/input_frame.h"
#include "platform/screen.h"
#include "ui/dialog_layout.h"
#include "ui/ui_context.h"

namespace {

int CaptionLength(const Button& b) { return static_cast<int>(b.caption.size()); }

void DrawNormal(const Button& b) {
  DrawBox(nullptr, b.x1, b.y1, b.x2, b.y1 + 31, INK_COLOUR);
  DrawBox(nullptr, b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y1 + 30, INK_COLOUR);
  FillBox(nullptr, b.x1 + 2, b.y1 + 2, b.x2 - 2, b.y1 + 29, PANEL_COLOUR);
  DrawDefaultText(nullptr, b.x1 + 8, b.y1 + 8, b.caption, INK_COLOUR);
}

void DrawHighlighted(const Button& b) {
  FillBox(nullptr, b.x1, b.y1, b.x2, b.y2, INK_COLOUR);
  DrawDefaultText(nullptr, b.x1 + 8, b.y1 + 8, b.caption, PANEL_COLOUR);
}

// hovered_button outlives its dialog, so it may point past the end of a newer, shorter table.
bool InTable(int index) { return index >= 1 && index <= Ui().button_table.button_count; }

// A new entry at the end of the table, or nullptr when it is full.
Button* AppendButton(const std::string& caption, int id) {
  ButtonTable& table = Ui().button_table;
  if (table.button_count >= MAX_BUTTONS) return nullptr;
  // Slot 0 stays unused, so index 0 can mean no button. The entry is reset because the slot may
  // still hold a button of an earlier dialog.
  Button& b = table.buttons[++table.button_count];
  b = Button{};
  b.id = id;
  b.caption = caption;
  return &b;
}

}  // namespace

bool AddButton(const std::string& caption, int id, int align, int gap) {
  ButtonTable& table = Ui().button_table;
  const DialogLayout& layout = Ui().dialog_layout;
  // Closing the row leaves the cursor and the table alone, so this succeeds even when the table is
  // full.
  if (caption.empty()) {
    table.row_start = 0;
    return true;
  }
  Button* added = AppendButton(caption, id);
  if (added == nullptr) return false;
  Button& b = *added;
  const int index = table.button_count;
  const bool first = table.row_start == 0;
  if (first) table.row_start = index;
  const int len = CaptionLength(b);
  const int width = 8 * len + 16;
  b.y1 = layout.line_y;
  b.y2 = layout.line_y + BUTTON_HEIGHT - 1;
  if (align == 0) {
    if (first) {
      // Half the width goes to each side: 8 characters give centre_x - 40 to centre_x + 40.
      b.x1 = layout.centre_x - 4 * len - 8;
      b.x2 = layout.centre_x + 4 * len + 8;
    } else {
      // Half the new button's width plus half the gap. With two 8-character buttons and a gap of
      // 16 the shift is 48: the first moves to -88..-8 around the centre and the new one takes
      // +8..+88. The gap must not be negative, as the cast would turn it into a huge one.
      const int shift = 4 * len + 8 + static_cast<std::uint16_t>(gap) / 2;
      for (int i = table.row_start; i < index; ++i) {
        table.buttons[i].x1 -= shift;
        table.buttons[i].x2 -= shift;
      }
      b.x1 = table.buttons[index - 1].x2 + gap;
      b.x2 = b.x1 + width;
    }
  } else {
    // Any align other than 0 comes here. Earlier buttons stay put, and each new one ends `gap`
    // pixels left of the one before.
    b.x2 = first ? layout.centre_x : table.buttons[index - 1].x1 - gap;
    b.x1 = b.x2 - width;
  }
  return true;
}

bool AddButtonAt(int x, int y, const std::string& caption, int id) {
  DialogLayout& layout = Ui().dialog_layout;
  Button* added = AppendButton(caption, id);
  if (added == nullptr) return false;
  Button& b = *added;
  b.x1 = x < 0 ? layout.centre_x : x;
  b.y1 = y < 0 ? layout.line_y : y;
  b.x2 = b.x1 + 8 * CaptionLength(b) + 16;
  b.y2 = b.y1 + BUTTON_HEIGHT - 1;
  DrawNormal(b);
  // Moves the shared cursor, centre_x included, so the next button follows on this line; the next
  // printed line sets centre_x back.
  layout.line_y = b.y1;
  layout.centre_x = b.x2 + 8;
  return true;
}

void DrawButtons() {
  // The empty caption adds no button; it only closes the row, so a later AddButton starts a new
  // one.
  AddButton("", 0, 0, 0);
  const ButtonTable& table = Ui().button_table;
  for (int i = 1; i <= table.button_count; ++i) DrawNormal(table.buttons[i]);
}

int PollButtons() { return PollButtons(CurrentInput().Mouse()); }

int PollButtons(const MouseState& mouse) {
  ButtonTable& table = Ui().button_table;
  int hit = 0;
  for (int i = 1; i <= table.button_count && hit == 0; ++i) {
    const Button& b = table.buttons[i];
    if (b.x1 <= mouse.x && mouse.x <= b.x2 && b.y1 <= mouse.y && mouse.y <= b.y2) hit = i;
  }
  // Painting only on a change avoids redrawing on every pass. The old button is restored before
  // the new one is highlighted.
  if (hit != table.hovered_button) {
    if (InTable(table.hovered_button)) DrawNormal(table.buttons[table.hovered_button]);
    if (InTable(hit)) DrawHighlighted(table.buttons[hit]);
    table.hovered_button = hit;
  }
  // The left button must be the only one down. An id of 0 could not be told from no click.
  return mouse.buttons == 1 && hit != 0 ? table.buttons[hit].id : 0;
}
