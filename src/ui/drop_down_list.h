// A closed box showing one choice that opens, on a click, into a list of at
// most MAX_LIST_ITEMS rows over whatever lies below (or above, near the bottom
// of the screen), and restores that when it closes.  The owning dialog keeps the
// record and polls it every pass.
#pragma once
#include <array>
#include <string>
#include <vector>

constexpr int MAX_LIST_ITEMS = 20;
// Open lists never reach below this line.
constexpr int LIST_BOTTOM_LIMIT = 700;

struct DropDownList {
  std::array<std::string, MAX_LIST_ITEMS + 1> items;  // 1..count
  int count = 0;
  int selected = 0;      // 1..count; 0 becomes 1 on the next poll
  bool redraw = false;   // draw the closed box anew on the next poll
  bool hovered = false;  // hover state the closed box was last drawn in
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the closed box, inclusive
};

// A closed list in the box (x1, y1)-(x2, y2), inclusive, offering the items
// (the first MAX_LIST_ITEMS) with `selected` chosen; drawn on its first poll.
DropDownList MakeDropDownList(const std::vector<std::string>& items, int selected, int x1, int y1, int x2, int y2);

// One pass: 0 when the list was not opened, else `selected` after it closed.
int PollDropDownList(DropDownList& list);
