/*
 * Drives a drop-down list with scripted mouse steps and checks both its return values and single
 * pixels of the screen. A closed list is polled once per input frame and draws only when something
 * about it changed. A click on it opens the list, and that same poll goes on reading input until a
 * row is clicked or the pointer leaves. It then sets the redraw flag, and the closed box appears
 * only at the next poll, so the tests poll once more before they look at it.
 */
#include "ui/drop_down_list.h"

#include "dialogs/headless_dialog.h"

namespace {

using DropDown = HeadlessDialog;

// One pass of a dialog's loop that polls the list.
int Pass(DropDownList& list) {
  // The frame has to be taken first, because the poll works on the current frame's input.
  NextInputFrame();
  return PollDropDownList(list);
}

// Items are numbered from 1, in step with the selected field, and slot 0 stays unused. The box is
// 24 pixels high, as y2 is its last line.
DropDownList FiveItems(int y1) {
  DropDownList list;
  list.count = 5;
  for (int i = 1; i <= 5; ++i) list.items[i] = "Item " + std::to_string(i);
  list.x1 = 500;
  list.x2 = 710;
  list.y1 = y1;
  list.y2 = y1 + 23;
  return list;
}

TEST_F(DropDown, ClosedBoxShowsHoverAndIdlePollsDrawNothing) {
  DropDownList list = FiveItems(200);
  list.redraw = true;
  // One step for each pass: outside the box, inside it, outside again, then a key.
  SetHeadlessScript({MouseStep(10, 10), MouseStep(510, 210), MouseStep(20, 20), KeyStep("k")});
  EXPECT_EQ(Pass(list), 0);
  // No item was chosen beforehand, and the first poll settles on item 1.
  EXPECT_EQ(list.selected, 1);
  EXPECT_EQ(GetPixel(nullptr, 500, 200), INK_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, 502, 202), PANEL_COLOUR);
  EXPECT_EQ(Pass(list), 0);
  EXPECT_TRUE(list.hovered);
  // The pixel just inside the frame shows the state: ink colour while hovered, panel colour
  // otherwise.
  EXPECT_EQ(GetPixel(nullptr, 502, 202), INK_COLOUR);
  EXPECT_EQ(Pass(list), 0);
  EXPECT_EQ(GetPixel(nullptr, 502, 202), PANEL_COLOUR);
  const std::vector<Colour> before = ScreenPixels();
  Pass(list);  // the key's pass
  PollDropDownList(list);
  EXPECT_EQ(ScreenPixels(), before);
  // The list must leave a key that it has no use for to the dialog.
  EXPECT_EQ(TakeKey(), "k");
}

TEST_F(DropDown, ListNearTheBottomOpensUpwardsAndRestoresWhatWasUnder) {
  DropDownList list = FiveItems(650);
  list.redraw = true;
  // Something to restore under the list.
  FillBox(nullptr, 480, 500, 730, 720, 0xFF102030);
  // Opened downwards the list would end at 650 + 160 + 3 = 813. It is moved up by 113 so that its
  // lower edge lies on 700, which puts its top at 537.
  const int top = 650 - (650 + 5 * 32 + 3) + 700;  // 537
  SetHeadlessScript({MouseStep(10, 10)});
  Pass(list);
  const std::vector<Colour> closed = ScreenPixels();

  Colour open_edge_bottom = 0, open_edge_top = 0, above_top = 0, row4_face = 0;
  // Rows are 32 pixels high, so top + 32 * 3 + 10 = 643 is inside row 4, which starts at 633. The
  // colours are read in the middle of the script, as the list is gone once Pass returns.
  std::vector<ScriptStep> steps{MouseStep(600, 660, 1), MouseStep(600, 660, 0),
                                RunStep([&] {
                                  open_edge_bottom = GetPixel(nullptr, 500, 700);
                                  open_edge_top = GetPixel(nullptr, 500, top);
                                  above_top = GetPixel(nullptr, 500, top - 1);
                                }),
                                MouseStep(600, top + 32 * 3 + 10, 0),
                                RunStep([&] { row4_face = GetPixel(nullptr, 504, top + 32 * 4 - 28); }),
                                MouseStep(600, top + 32 * 3 + 10, 1), MouseStep(600, top + 32 * 3 + 10, 0),
                                KeyStep("end")};
  SetHeadlessScript(steps);
  // One pass plays the whole script up to the key: opening, moving and choosing.
  EXPECT_EQ(Pass(list), 4);
  EXPECT_EQ(list.selected, 4);
  EXPECT_TRUE(list.redraw);
  EXPECT_EQ(open_edge_bottom, INK_COLOUR);
  EXPECT_EQ(open_edge_top, INK_COLOUR);
  EXPECT_EQ(above_top, 0xFF102030u);
  EXPECT_EQ(row4_face, INK_COLOUR);  // the row under the pointer is highlighted
  // What lay under the open list is back, and the next poll draws the closed
  // box with its new choice, no longer hovered.
  EXPECT_EQ(GetPixel(nullptr, 500, top), 0xFF102030u);
  PollDropDownList(list);
  EXPECT_EQ(GetPixel(nullptr, 502, 652), PANEL_COLOUR);
  // The saved picture shows item 1, so the choice is put back before the whole screen is compared.
  list.selected = 1;
  list.redraw = true;
  PollDropDownList(list);
  EXPECT_EQ(ScreenPixels(), closed);
  EXPECT_EQ(NextKey(), "end");
}

TEST_F(DropDown, PointerLeavingTheOpenListKeepsTheOldChoice) {
  DropDownList list = FiveItems(200);
  list.selected = 2;
  bool was_open = false;
  // The pointer first rests on row 5, at y 333, and then jumps to x 800, right of the list's edge
  // at 710. Highlighting a row without clicking it must not count as a choice.
  std::vector<ScriptStep> steps{MouseStep(600, 210, 1), MouseStep(600, 210, 0),
                                MouseStep(600, 200 + 32 * 4 + 5, 0),
                                RunStep([&] { was_open = GetPixel(nullptr, 500, 200 + 5 * 32 + 3) == INK_COLOUR; }),
                                MouseStep(800, 250, 0), KeyStep("end")};
  SetHeadlessScript(steps);
  EXPECT_EQ(Pass(list), 2);
  EXPECT_TRUE(was_open);
  EXPECT_EQ(list.selected, 2);
  EXPECT_TRUE(list.redraw);
  // The open list's lower edge was at 200 + 160 + 3 = 363, where the panel shows again.
  EXPECT_EQ(GetPixel(nullptr, 500, 200 + 5 * 32 + 3), PANEL_COLOUR);  // the open list is gone
  // The next poll draws the closed box again, not hovered.
  PollDropDownList(list);
  EXPECT_FALSE(list.redraw);
  EXPECT_EQ(GetPixel(nullptr, 500, 200), INK_COLOUR);
  EXPECT_EQ(GetPixel(nullptr, 502, 202), PANEL_COLOUR);
  EXPECT_EQ(NextKey(), "end");
}

}  // namespace
