/*
 * Draws and runs a drop-down list straight on the screen, with the caller's record as its lasting
 * state. A poll redraws the closed box if needed; a left click inside it then opens the list and
 * blocks until a row is clicked or the pointer leaves. The pixels beneath are grabbed before the
 * list is drawn and put back afterwards.
 */
#include "ui/drop_down_list.h"

#include <algorithm>

#include "platform/input_frame.h"
#include "platform/screen.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"

DropDownList MakeDropDownList(const std::vector<std::string>& items, int selected, int x1, int y1, int x2, int y2) {
  DropDownList list;
  for (const std::string& item : items) {
    if (list.count == MAX_LIST_ITEMS) break;
    list.items[++list.count] = item;
  }
  list.selected = selected;
  list.x1 = x1;
  list.y1 = y1;
  list.x2 = x2;
  list.y2 = y2;
  list.redraw = true;
  return list;
}

namespace {

constexpr int ROW_HEIGHT = 32;
const std::string DOWN_ARROW(1, '\x19');

// Gives an empty text for an index outside 1..count, so a selection that matches no item draws a
// blank box.
const std::string& ItemText(const DropDownList& list, int i) {
  static const std::string none;
  return i >= 1 && i <= list.count ? list.items[i] : none;
}

bool Inside(const MouseState& mouse, int x1, int y1, int x2, int y2) {
  return x1 <= mouse.x && mouse.x <= x2 && y1 <= mouse.y && mouse.y <= y2;
}

void DrawClosedBox(const DropDownList& list, bool inside) {
  const int text_y = (list.y1 + list.y2) / 2 - 8;
  Colour text = INK_COLOUR;
  if (inside) {
    FillBox(nullptr, list.x1, list.y1, list.x2, list.y2, INK_COLOUR);
    text = PANEL_COLOUR;
  } else {
    DrawBox(nullptr, list.x1, list.y1, list.x2, list.y2, INK_COLOUR);
    DrawBox(nullptr, list.x1 + 1, list.y1 + 1, list.x2 - 1, list.y2 - 1, INK_COLOUR);
    FillBox(nullptr, list.x1 + 2, list.y1 + 2, list.x2 - 2, list.y2 - 2, PANEL_COLOUR);
  }
  DrawDefaultText(nullptr, list.x1 + 8, text_y, ItemText(list, list.selected), text);
  DrawDefaultText(nullptr, list.x2 - 16, text_y, DOWN_ARROW, text);
}

void DrawRow(const DropDownList& list, int top, int row, bool highlighted) {
  // Ignores row 0, the initial highlight, and the row number past the last one.
  if (row < 1 || row > list.count) return;
  FillBox(nullptr, list.x1 + 2, top + ROW_HEIGHT * row - 30, list.x2 - 2, top + ROW_HEIGHT * row + 1,
          highlighted ? INK_COLOUR : PANEL_COLOUR);
  DrawDefaultText(nullptr, list.x1 + 8, top + ROW_HEIGHT * row - 24, list.items[row],
                  highlighted ? PANEL_COLOUR : INK_COLOUR);
}

// The open list's loop; the chosen row, or 0 when the pointer left the list.
int ChooseFromOpenList(const DropDownList& list, int top, int bottom) {
  int highlighted = 0;
  for (;;) {
    const MouseState mouse = NextFrameDroppingKeys().Mouse();
    if (!Inside(mouse, list.x1, top + 2, list.x2, bottom - 2)) return 0;
    // With top = 100 and two rows, y = 102 to 131 gives row 1, but the last two lines, 164 and
    // 165, give row 3, which the click test below must reject.
    const int row = (mouse.y - top) / ROW_HEIGHT + 1;
    if (row != highlighted) {
      DrawRow(list, top, highlighted, false);
      DrawRow(list, top, row, true);
      highlighted = row;
    }
    if (mouse.buttons == 1 && row >= 1 && row <= list.count) return row;
  }
}

}  // namespace

int PollDropDownList(DropDownList& list) {
  list.count = std::clamp(list.count, 0, MAX_LIST_ITEMS);
  if (list.selected == 0) list.selected = 1;
  const MouseState mouse = CurrentInput().Mouse();
  const bool inside = Inside(mouse, list.x1, list.y1, list.x2, list.y2);
  if (list.redraw || inside != list.hovered) {
    DrawClosedBox(list, inside);
    list.redraw = false;
    list.hovered = inside;
  }
  if (mouse.buttons != 1 || !inside) return 0;

  int top = list.y1;
  int bottom = list.y1 + ROW_HEIGHT * list.count + 3;
  // Slides the list up with its height unchanged: y1 = 600 with five rows gives bottom 763, so top
  // becomes 537 and bottom 700. Top is moved first because it needs the old bottom.
  if (bottom > LIST_BOTTOM_LIMIT) {
    top = top - bottom + LIST_BOTTOM_LIMIT;
    bottom = LIST_BOTTOM_LIMIT;
  }
  Image under;
  GrabImage(nullptr, Rect{list.x1, top, list.x2, bottom}, under);

  DrawBox(nullptr, list.x1, top, list.x2, bottom, INK_COLOUR);
  DrawBox(nullptr, list.x1 + 1, top + 1, list.x2 - 1, bottom - 1, INK_COLOUR);
  FillBox(nullptr, list.x1 + 2, top + 2, list.x2 - 2, bottom - 2, PANEL_COLOUR);
  for (int i = 1; i <= list.count; ++i)
    DrawDefaultText(nullptr, list.x1 + 8, top + ROW_HEIGHT * i - 24, list.items[i], INK_COLOUR);
  // Without this wait the click that opened the list could at once choose the row under the
  // pointer.
  WaitForMouseRelease();

  const int chosen = ChooseFromOpenList(list, top, bottom);
  if (chosen != 0) list.selected = chosen;

  WaitForMouseRelease();
  PutImage(nullptr, list.x1, top, under, PutMode::Copy);
  // The restored pixels show the old choice in the hovered look, so the box must be drawn anew.
  list.redraw = true;
  return list.selected;
}
