// The last page of the Track Analysis command: every path with its length and
// time, eight at a time, and the replay of the chosen one.
#include <algorithm>
#include <cmath>

#include "analysis/check_code.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/follow_path.h"
#include "program/program.h"
#include "screens/analysis_pages.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

namespace {

constexpr int VISIBLE_ROWS = 8;
constexpr int ROW_HEIGHT = 48;
constexpr int BAR_OFFSET = 416;  // the scroll bar, right of left_x
constexpr int BAR_WIDTH = 16;
constexpr int BAR_HEIGHT = 360;
// The thumb is 16 pixels tall, so its top may travel 344 of the bar's 360 pixels and its foot
// stays inside the bar.
constexpr int THUMB_TRAVEL = BAR_HEIGHT - 16;

enum ButtonId { FOLLOW = 1, SEE_TIMES = 2, MAIN_PAGE = 3, OK = 4 };

// The window of rows and the chosen one, both 1-based.
struct ListView {
  int first_row = 1;
  int current_row = 1;
  int path_count = 1;
};

// Moves the window by the least that brings the chosen row into it: with first_row 1 and
// current_row 9, first_row becomes 2. It does not check current_row against path_count, so callers
// clamp that first.
void ScrollToCurrent(ListView& view) {
  if (view.current_row < view.first_row) view.first_row = view.current_row;
  if (view.current_row > view.first_row + VISIBLE_ROWS - 1) view.first_row = view.current_row - VISIBLE_ROWS + 1;
}

void DrawList(const ListView& view, const std::vector<PathListEntry>& entries, int list_top) {
  const int left = Ui().dialog_layout.left_x;
  FillBox(nullptr, left + BAR_OFFSET, list_top, left + BAR_OFFSET + BAR_WIDTH - 1, list_top + BAR_HEIGHT - 1,
          PANEL_COLOUR);
  FillBox(nullptr, left + 423, list_top, left + 424, list_top + BAR_HEIGHT - 1, INK_COLOUR);
  // The first path puts the thumb at the top and the last at the end of its travel: row 5 of 9
  // gives 344 * 4 / 8 = 172 pixels. A single path would divide by zero, hence the separate case.
  const int thumb_y =
      view.path_count > 1 ? list_top + THUMB_TRAVEL * (view.current_row - 1) / (view.path_count - 1) : list_top;
  FillBox(nullptr, left + BAR_OFFSET, thumb_y, left + BAR_OFFSET + 15, thumb_y + 15, INK_COLOUR);
  const int last_row = std::min(view.first_row + VISIBLE_ROWS - 1, view.path_count);
  for (int row = view.first_row; row <= last_row; ++row) {
    const int y = list_top + ROW_HEIGHT * (row - view.first_row);
    // The box is 40 pixels tall in a pitch of 48, which leaves a gap of 8 between rows. Filling it
    // also wipes the old text and highlight before the new lines are printed.
    FillBox(nullptr, left - 4, y - 4, left + 375, y + 35, row == view.current_row ? SELECTED_ROW_COLOUR : PANEL_COLOUR);
    const PathListEntry& entry = entries[row - 1];
    PrintFontLine(y, entry.line1, LABEL_COLOUR);
    PrintFontLine(-1, entry.line2, VALUE_COLOUR);
  }
}

// One pass of the pointer over the list and the scroll bar, and of the wheel.
void PollPointer(ListView& view, int list_top, int& previous_wheel) {
  const MouseState mouse = CurrentInput().Mouse();
  const int left = Ui().dialog_layout.left_x;
  if (mouse.buttons == 1 && mouse.x >= left - 4 && mouse.x <= left + 375 && mouse.y >= list_top &&
      mouse.y <= list_top + 379) {
    // Row boxes begin 4 pixels above their text, so 4 is added before dividing: 44 pixels below
    // list_top gives 48 / 48 = 1, the second visible row. A click below the last path picks the
    // last path.
    view.current_row = std::min({view.first_row + (mouse.y - list_top + 4) / ROW_HEIGHT, view.path_count,
                                 view.first_row + VISIBLE_ROWS - 1});
  } else if (mouse.buttons == 1 && mouse.x >= left + BAR_OFFSET && mouse.x <= left + BAR_OFFSET + BAR_WIDTH - 1 &&
             mouse.y >= list_top && mouse.y <= list_top + BAR_HEIGHT - 1) {
    // A click on the bar is scaled to a row: with 20 paths, offset 180 gives 180 * 20 / 360 + 1 =
    // 11. Near the foot rounding can pass the end (offset 359 gives 21), so the next line clamps
    // it.
    const double row = std::round(static_cast<double>(mouse.y - list_top) * view.path_count / BAR_HEIGHT + 1);
    view.current_row = std::min(static_cast<int>(row), view.path_count);
    ScrollToCurrent(view);
  }
  // The wheel is compared with its value on the previous pass, and the window moves one row a pass
  // however far it turned. The chosen row is pulled along when it would leave the window.
  if (mouse.wheel > previous_wheel && view.first_row > 1) {
    --view.first_row;
    view.current_row = std::min(view.current_row, view.first_row + VISIBLE_ROWS - 1);
  } else if (mouse.wheel < previous_wheel && view.first_row + VISIBLE_ROWS - 1 < view.path_count) {
    ++view.first_row;
    view.current_row = std::max(view.current_row, view.first_row);
  }
  previous_wheel = mouse.wheel;
}

// Up and Down move the choice; Escape is "  OK  " and Enter "Follow path".
int PollListKey(ListView& view) {
  // Returns the same ids as the buttons, so the page's loop treats keys and clicks alike; 0 means
  // the page stays open.
  const std::string key = TakeKey();
  if (key == "\x1B") return OK;
  if (key == "\r") return FOLLOW;
  if (key == ExtendedKey(Scan::UP)) view.current_row = std::max(view.current_row - 1, 1);
  if (key == ExtendedKey(Scan::DOWN)) view.current_row = std::min(view.current_row + 1, view.path_count);
  ScrollToCurrent(view);
  return 0;
}

// An incomplete path gets a cause if one is known, and wrong way wins over cyclic. For complete
// paths the two marks are compared by value, so paths that tie all carry them, and one path can
// carry both.
std::string PathLine2(const TrackPath& path, const PathMeasure& measure, const PathStatistics& stats,
                      const PathTables& tables) {
  if (!path.complete) {
    std::string text = "Incomplete";
    if (path.code == WRONG_WAY)
      text += ", wrong way";
    else if (!path.segment_list.empty() && tables.Segment(path.segment_list.back()).cyclic)
      text += ", cyclic";
    return text;
  }
  std::string text = path.code == 0 ? "Complete, safe" : "Complete, with warnings";
  if (measure.tiles == stats.shortest_winning_tiles) text += " (opp's path)";
  if (measure.tokens == stats.winning_tokens) text += " - Fastest";
  return text;
}

}  // namespace

// Entry n - 1 describes path n and nothing is sorted or left out in between, so a row number can
// serve as a path number. Sorting the list would break the replay of the chosen row.
std::vector<PathListEntry> PathListEntries(const Program& p, const AnalysisSession& session) {
  const PathTables& tables = p.trace;
  std::vector<PathListEntry> entries;
  // Both counts limit the loop, as the measures may be fewer than the traced paths.
  for (int path = 1; path <= tables.path_count && path <= static_cast<int>(session.measures.size()); ++path) {
    const PathMeasure& measure = session.measures[path - 1];
    entries.push_back({"Path " + std::to_string(path) + ": " + std::to_string(measure.tiles) + " tiles - " +
                           EstimatedTimeText(p, measure.tokens, p.settings.calibration),
                       PathLine2(tables.Path(path), measure, session.stats, tables)});
  }
  return entries;
}

AnalysisPage ShowPathListPage(Program& p, AnalysisSession& session) {
  const std::vector<PathListEntry> entries = PathListEntries(p, session);
  const bool winning = session.stats.winning > 0;
  DialogLayout& layout = Ui().dialog_layout;
  Ui().button_table.button_count = 0;
  OpenDialog(30, 32, "Track Analysis");
  // Taken before line_y moves down to the button row; the list's click area ends 395 pixels below
  // the old line_y, the buttons start from 408.
  const int list_top = layout.line_y + 16;
  // DrawList and PollPointer both read left_x anew on each call, so this shift must come before
  // the loop and left_x must then stay put, or clicks would miss the drawn rows.
  layout.left_x += 8;
  layout.line_y += 408;
  AddButton("Follow path", FOLLOW, 0, 16);
  if (winning) AddButton("See times", SEE_TIMES, 0, 16);
  AddButton("Main page", MAIN_PAGE, 0, 16);
  AddButton("  OK  ", OK, 0, 16);
  DrawButtons();

  ListView view;
  view.path_count = std::max(static_cast<int>(entries.size()), 1);
  // Real rows start at 1, so the zeros differ from any view and force the first drawing.
  ListView drawn{0, 0, 0};
  int previous_wheel = CurrentInput().wheel;
  // PollPointer acts on a button that is held, not just pressed, so a click still down from the
  // page before would pick a row.
  WaitForMouseRelease();
  int id = 0;
  while (id == 0) {
    if (view.first_row != drawn.first_row || view.current_row != drawn.current_row) {
      DrawList(view, entries, list_top);
      drawn = view;
    }
    NextInputFrame();
    PollPointer(view, list_top, previous_wheel);
    id = PollListKey(view);
    if (id == 0) id = PollButtons();
  }
  // The page is ended before the choice is acted on, whichever way it was left. The return value
  // names the page to show next; after a replay, as after "  OK  ", the analysis is left.
  EndAnalysisPage(p);
  switch (id) {
    case FOLLOW: FollowPath(p, p.trace, view.current_row, 0); return AnalysisPage::LEAVE;
    case SEE_TIMES: return AnalysisPage::RACER_TIMES;
    case MAIN_PAGE: return AnalysisPage::MAIN;
    default: return AnalysisPage::LEAVE;
  }
}
