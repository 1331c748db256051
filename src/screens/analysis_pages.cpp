/*
 * Shows the main page and the racer times page of the analysis and runs their input loops.
 * MakeAnalysisSession takes the figures once, and each page draws from that session, polls until a
 * button or key ends it, has the editor screen redrawn and returns the page to show next. Times
 * are not kept in the session: they are worked out from program.selected_car whenever they are
 * printed. A new choice in the selector, which both pages share, therefore only needs the time
 * values erased and printed again at their remembered places.
 */
#include "screens/analysis_pages.h"

#include <algorithm>
#include <span>

#include "analysis/lap_time.h"
#include "analysis/nonstandard_content.h"
#include "analysis/prognosis.h"
#include "analysis/terrain_check.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/screen_updates.h"
#include "ui/buttons.h"
#include "ui/dialog_layout.h"
#include "ui/format_lap_time.h"
#include "ui/modal.h"
#include "ui/ui_context.h"

namespace {

constexpr const char* TITLE = "Track Analysis";
constexpr const char* OK_CAPTION = "  OK  ";

void PrintLabel(const std::string& text) {
  Ui().dialog_layout.text_colour = LABEL_COLOUR;
  // Without the line end the pen stays on this line, so a value can follow the label;
  // PrintRacerRows has to move the pen down itself.
  PrintText(text, false);
}

void PrintLine(const std::string& text, Colour colour) {
  Ui().dialog_layout.text_colour = colour;
  PrintText(text, true);
}

void PrintValue(const std::string& text) { PrintLine(text, VALUE_COLOUR); }

// A value line whose text the car selector may replace later: where it starts.
struct PenPosition {
  int x = 0, y = 0;
};

PenPosition PrintRememberedValue(const std::string& text) {
  // The pen has to be read before printing, which moves it to the next line.
  const PenPosition at{Ui().dialog_layout.pen_x, Ui().dialog_layout.pen_y};
  PrintValue(text);
  return at;
}

// Erases a value of `width` pixels and prints its new text in the same place.
void ReplaceValue(PenPosition at, int width, const std::string& text) {
  // Box corners are inclusive, hence the - 1. The width has to cover the old text as well as the
  // new, or the end of a longer old value stays visible.
  FillBox(nullptr, at.x, at.y, at.x + width - 1, at.y + LINE_HEIGHT - 1, PANEL_COLOUR);
  DialogLayout& layout = Ui().dialog_layout;
  layout.pen_x = at.x;
  layout.pen_y = at.y;
  PrintValue(text);
}

void PlaceSelector(DropDownList& list, int x1, int y1, int x2) {
  list.x1 = x1;
  list.y1 = y1;
  list.x2 = x2;
  list.y2 = y1 + 23;
  // The page under the list has just been painted, so the list must be drawn again even though its
  // choice is unchanged.
  list.redraw = true;
}

// One pass of the selector: true when it chose another car, which then
// becomes the car of every estimate.
bool PollCarSelector(Program& p, DropDownList& list) {
  PollDropDownList(list);
  // The list and the program each hold the chosen row. They differ only on the pass where the
  // choice changes, so the caller reprints once for each change.
  if (list.selected == p.selected_car) return false;
  p.selected_car = list.selected;
  return true;
}

// The calibration setting takes the place of the quotient here, where the racer rows pass each
// racer's own.
std::string WinningTimeText(const Program& p, const PathStatistics& stats) {
  return EstimatedTimeText(p, stats.winning_tokens, p.settings.calibration) + " (" +
         std::to_string(stats.winning_tokens) + " tokens)";
}

std::string SafeTimeText(const Program& p, const PathStatistics& stats) {
  return EstimatedTimeText(p, stats.safe_tokens, p.settings.calibration);
}

// Runs the page's loop until a button or a key; the button's id, 0 for a key.
// What the status lines say while the pointer is over the racers of a class.
struct RacerClassHelp {
  int y1 = 0, y2 = 0;  // the heading's line to the last racer's
  const char* line1;
  const char* line2;
};
constexpr const char* VOZAV_HELP[] = {"VOZAV: laps of famous racers, with", "the Porsche March Indy as reference"};
constexpr const char* NORH_HELP[] = {"NoRH: a variant of VOZAV racing with", "times of its own, 8 to 11 % slower"};

// Shows the help of the class under the pointer, and takes it away when the
// pointer leaves; `shown` is the class shown, -1 for none.
void ShowRacerClassHelp(Program& p, std::span<const RacerClassHelp> classes, const MouseState& mouse, int& shown) {
  int under = -1;
  for (int i = 0; i < static_cast<int>(classes.size()); ++i)
    if (mouse.x >= GRID_X && mouse.y >= classes[i].y1 && mouse.y <= classes[i].y2) under = i;
  // Status lines are written only when the class changes, not on every frame the pointer rests
  // there.
  if (under == shown) return;
  if (under >= 0) WriteStatusMessageLines(p, classes[under].line1, classes[under].line2);
  else ClearStatusLines(p);
  shown = under;
}

// Button ids must not be 0, since 0 is the result for a key. A null `selector` leaves the list out
// of the loop, and `on_car_change` then never runs. When it does run, program.selected_car already
// holds the new row.
template <typename OnCarChange>
int PollPage(Program& p, DropDownList* selector, OnCarChange on_car_change, std::span<const RacerClassHelp> help = {}) {
  // The click that opened this page may still be held down, and would otherwise count as a press
  // on a button here.
  WaitForMouseRelease();
  int help_shown = -1;
  for (;;) {
    NextInputFrame();
    ShowRacerClassHelp(p, help, CurrentInput().Mouse(), help_shown);
    if (selector && PollCarSelector(p, *selector)) on_car_change();
    int id = PollButtons();
    // A key is taken only when no button was pressed; with neither, the loop goes on.
    if (id == 0 && TakeKey().empty()) continue;
    ShowRacerClassHelp(p, help, MouseState{}, help_shown);  // the help goes with the page
    return id;
  }
}

// The value column alone, from line `y` down; the car selector reprints it.
void PrintRacerTimes(const Program& p, std::span<const RacerQuotient> racers, int tokens, int value_x, int y) {
  DialogLayout& layout = Ui().dialog_layout;
  // The height is set once, as each printed line moves the pen down, but the column is set again
  // for every row because it does not begin at the left margin.
  layout.pen_y = y;
  for (const RacerQuotient& racer : racers) {
    layout.pen_x = value_x;
    PrintValue(EstimatedTimeText(p, tokens, racer.quotient));
  }
}

// Names and times from the current line; returns the line the rows start on.
int PrintRacerRows(const Program& p, std::span<const RacerQuotient> racers, int tokens, int value_x) {
  DialogLayout& layout = Ui().dialog_layout;
  // The rows are placed with the pen alone, so the caller moves line_y past them afterwards. The
  // returned line lets it reprint the times without the names.
  const int y = layout.line_y;
  for (const RacerQuotient& racer : racers) {
    layout.pen_x = layout.left_x;
    PrintLabel(racer.name);
    layout.pen_y += LINE_HEIGHT;
  }
  PrintRacerTimes(p, racers, tokens, value_x, y);
  return y;
}

// Items count from 1, so item 1 is cars[0] and row 0 means no car. Cars past MAX_LIST_ITEMS are
// left out. A selected row beyond the list is pulled back to its end: with 10 cars and row 12
// selected the list starts at 10, and the first poll, finding the two unequal, stores 10 in the
// program and has the times reprinted.
DropDownList CarSelector(const Program& p) {
  DropDownList list;
  const std::vector<CarHandicap>& cars = p.cars.cars;
  for (const CarHandicap& car : cars) {
    if (list.count == MAX_LIST_ITEMS) break;
    list.items[++list.count] = car.car_name;
  }
  list.selected = std::clamp(p.selected_car, 0, list.count);
  return list;
}

}  // namespace

// The order matters: the statistics need the measures, and the forecast needs the game check, the
// terrain code, the content kind and the statistics. Nothing here is refreshed later, so a changed
// grid needs a new session.
AnalysisSession MakeAnalysisSession(const Program& p, const PathTables& tables) {
  AnalysisSession session;
  session.measures = MeasureAllPaths(tables, p.grid, p.catalog);
  session.stats = ComputePathStatistics(tables, session.measures);
  const int terrain_code = CheckTerrain(p.grid).code;
  const int content_kind = FindNonStandardContent(p.grid, p.catalog).kind;
  session.game = RunGameCheck(p.grid);
  TrackForecast forecast = ForecastTrack(session.game, terrain_code, content_kind, session.stats);
  session.verdict = forecast.lines;
  session.rules_note = forecast.rules_note;
  session.car_selector = CarSelector(p);
  return session;
}

void EndAnalysisPage(Program& p) {
  Ui().button_table.button_count = 0;
  RedrawGridAndPanel(p);
}

double SelectedCarFactor(const Program& p) {
  const std::vector<CarHandicap>& cars = p.cars.cars;
  const int row = p.selected_car;
  // Rows count from 1: row 3 reads cars[2], and row 0 gives the neutral factor.
  return row >= 1 && row <= static_cast<int>(cars.size()) ? cars[row - 1].factor : 1.0;
}

std::string EstimatedTimeText(const Program& p, int tokens, double quotient) {
  return FormatLapTime(EstimateLapTime(tokens, quotient, SelectedCarFactor(p)));
}

AnalysisPage ShowMainPage(Program& p, AnalysisSession& session) {
  const PathStatistics& stats = session.stats;
  DialogLayout& layout = Ui().dialog_layout;
  Ui().button_table.button_count = 0;
  OpenDialog(30, 23, TITLE);
  layout.left_x += 8;
  PrintCentredLine(-1, "", INK_COLOUR);
  PrintLabel("Total paths: ");
  PrintValue(std::to_string(stats.total));
  PrintLabel("Winning paths: ");
  PrintValue(std::to_string(stats.winning));
  // These stay at 0, 0 unless their lines are printed, so they may be used only under the same
  // conditions as the printing.
  PenPosition winning_time, safe_time;
  if (stats.winning > 0) {
    PrintLabel("Shortest winning path: ");
    PrintValue(std::to_string(stats.shortest_winning_tiles) + " tiles");
    PrintLabel("Estimated winning time: ");
    winning_time = PrintRememberedValue(WinningTimeText(p, stats));
  }
  PrintLabel("Safe paths: ");
  PrintValue(std::to_string(stats.safe));
  if (stats.safe > 0) {
    PrintLabel("Shortest safe path: ");
    PrintValue(std::to_string(stats.shortest_safe_tiles) + " tiles");
    PrintLabel("Estimated winning time on a safe path: ");
    safe_time = PrintRememberedValue(SafeTimeText(p, stats));
  }
  PrintLabel("Cycles: ");
  PrintValue(std::to_string(stats.cycles));
  // The game's own check where the empty line was, so that the verdict, two
  // lines at most, and the path rules' note still fit above the selector.
  PrintLabel("Stunts' own check: ");
  PrintValue(session.game.Accepts() ? "passed" : GameFaultText(session.game));
  PrintLine("Prognosis:", LABEL_COLOUR);
  for (const std::string& line : session.verdict) PrintValue(line);
  if (!session.rules_note.empty()) PrintLine(session.rules_note, LABEL_COLOUR);

  // Taken before the pen moves down, so that the list and its caption stand side by side.
  const int selector_top = layout.pen_y + 13;
  layout.pen_y += LINE_HEIGHT;
  layout.pen_x = layout.left_x;
  if (stats.winning > 0) {
    PrintLabel("Times estimated based on:");
    PlaceSelector(session.car_selector, 680, selector_top, 899);
  }
  // The pen placed the text above, so line_y is moved by hand to where the buttons go.
  layout.line_y += 248;
  AddButton("See paths", 1, 0, 16);
  // Racer times are computed from the winning path's tokens, so without such a path there is no
  // button. The ids are fixed, and OK stays 3 either way.
  if (stats.winning > 0) AddButton("See times", 2, 0, 16);
  AddButton(OK_CAPTION, 3, 0, 16);
  DrawButtons();

  // The selector is passed only when a winning path exists, which is also when `winning_time` was
  // set; the safe time needs its own test.
  const int id = PollPage(p, stats.winning > 0 ? &session.car_selector : nullptr, [&] {
    ReplaceValue(winning_time, 201, WinningTimeText(p, stats));
    if (stats.safe > 0) ReplaceValue(safe_time, 101, SafeTimeText(p, stats));
  });
  EndAnalysisPage(p);
  switch (id) {
    case 1: return AnalysisPage::PATH_LIST;
    case 2: return AnalysisPage::RACER_TIMES;
    // OK and a key both end the analysis.
    default: return AnalysisPage::LEAVE;
  }
}

AnalysisPage ShowRacerTimesPage(Program& p, AnalysisSession& session) {
  const int tokens = session.stats.winning_tokens;
  DialogLayout& layout = Ui().dialog_layout;
  Ui().button_table.button_count = 0;
  OpenDialog(30, 31, TITLE);
  layout.left_x += 112;
  const int value_x = layout.left_x + 160;
  PrintCentredLine(-1, "", INK_COLOUR);
  // Noted before the heading is printed, so that the help also appears over the heading.
  const int vozav_heading_y = layout.line_y;
  PrintCentredLine(-1, "Estimated VOZAV times for famous racers", INK_COLOUR);
  PrintCentredLine(-1, "", INK_COLOUR);
  const int vozav_y = PrintRacerRows(p, VOZAV_RACERS, tokens, value_x);
  // Steps over the racer rows; this distance, like the 64 further down, has to fit the number of
  // rows above it.
  layout.line_y += 144;
  PrintCentredLine(-1, "", INK_COLOUR);
  const int norh_heading_y = layout.line_y;
  PrintCentredLine(-1, "Estimated VOZAV NoRH times for famous racers", INK_COLOUR);
  PrintCentredLine(-1, "", INK_COLOUR);
  const int norh_y = PrintRacerRows(p, NORH_RACERS, tokens, value_x);
  // PollPage holds only a span of this array, which lives until the loop is over. Each area ends
  // on the last pixel line of its last row.
  const RacerClassHelp help[] = {
      {vozav_heading_y, vozav_y + LINE_HEIGHT * static_cast<int>(std::size(VOZAV_RACERS)) - 1, VOZAV_HELP[0],
       VOZAV_HELP[1]},
      {norh_heading_y, norh_y + LINE_HEIGHT * static_cast<int>(std::size(NORH_RACERS)) - 1, NORH_HELP[0],
       NORH_HELP[1]}};
  layout.line_y += 64;
  PrintCentredLine(-1, "", INK_COLOUR);
  PrintCentredLine(-1, "Estimations based on selected car", INK_COLOUR);
  PrintCentredLine(-1, "", INK_COLOUR);
  PlaceSelector(session.car_selector, layout.centre_x - 100, layout.line_y, layout.centre_x + 99);
  layout.line_y += 48;
  AddButton("Main page", 1, 0, 16);
  AddButton("See paths", 2, 0, 16);
  AddButton(OK_CAPTION, 3, 0, 16);
  DrawButtons();

  const int id = PollPage(p, &session.car_selector, [&] {
    // Only the 80 pixels of the value column are erased, so the names stay. The heights, 128 and
    // 48 pixels, are fixed and must cover all rows of each table.
    FillBox(nullptr, value_x, vozav_y, value_x + 79, vozav_y + 127, PANEL_COLOUR);
    FillBox(nullptr, value_x, norh_y, value_x + 79, norh_y + 47, PANEL_COLOUR);
    PrintRacerTimes(p, VOZAV_RACERS, tokens, value_x, vozav_y);
    PrintRacerTimes(p, NORH_RACERS, tokens, value_x, norh_y);
  }, help);
  EndAnalysisPage(p);
  switch (id) {
    case 1: return AnalysisPage::MAIN;
    case 2: return AnalysisPage::PATH_LIST;
    default: return AnalysisPage::LEAVE;
  }
}
