// The Track Analysis pages on real and hand-built tracks: the figures they
// show, the car selector, the path list with its scrolling, Follow path, the
// refusals, and that an idle page draws nothing.
#include "app/track_analysis.h"

#include "analysis/analysis_fixtures.h"
#include "analysis/game_check.h"
#include "analysis/lap_time.h"
#include "analysis/path_walk.h"
#include "analysis/track_report.h"
#include "app/menu_panel.h"
#include "dialogs/headless_dialog.h"
#include "files/configuration.h"
#include "files/track_file.h"
#include "program/game_verdict_view.h"
#include "render/bitmap_font.h"
#include "screens/analysis_pages.h"
#include "test_support.h"
#include "ui/buttons.h"
#include "ui/format_lap_time.h"
#include "ui/message_box.h"
#include "ui/text_encoding.h"
#include "ui/ui_context.h"

namespace {

// Where the pages put their buttons: the top of the row, and the captions.
constexpr int MAIN_BUTTONS_Y = 540;
constexpr int RACER_BUTTONS_Y = 612;
constexpr int LIST_BUTTONS_Y = 612;
constexpr int LIST_TOP = 220;
constexpr int LIST_LEFT = 466;

// A text as a page draws it, alone on `background`: the built-in font, or
// the bitmap font when `font` is given.
Image TextImage(const std::vector<std::pair<std::string, Colour>>& runs, Colour background,
                const BitmapFont* font = nullptr) {
  int width = 0;
  for (const auto& run : runs) width += 8 * static_cast<int>(run.first.size());
  Image image = CreateImage(width, 16, background);
  int x = 0;
  for (const auto& [text, colour] : runs) {
    if (font)
      DrawFontText(*font, &image, x, 0, ToBitmapFontText(DecodeUtf8(text)), colour);
    else
      DrawDefaultText(&image, x, 0, text, colour);
    x += 8 * static_cast<int>(text.size());
  }
  return image;
}

// Whether the screen shows the image somewhere, pixel for pixel.  The first
// pixel that differs from the image's background is tried first, for speed.
bool Shows(const std::vector<Colour>& screen, const Image& image) {
  std::size_t key = 0;
  while (key + 1 < image.pixels.size() && image.pixels[key] == image.pixels[0]) ++key;
  const int kx = static_cast<int>(key) % image.width, ky = static_cast<int>(key) / image.width;
  for (int y = 0; y + image.height <= SCREEN_HEIGHT; ++y)
    for (int x = 0; x + image.width <= SCREEN_WIDTH; ++x) {
      if (screen[(y + ky) * SCREEN_WIDTH + x + kx] != image.pixels[key]) continue;
      bool same = true;
      for (int j = 0; j < image.height && same; ++j)
        for (int i = 0; i < image.width && same; ++i)
          same = screen[(y + j) * SCREEN_WIDTH + x + i] == image.pixels[j * image.width + i];
      if (same) return true;
    }
  return false;
}

// A label and its value on one line of a page.
bool ShowsLine(const std::vector<Colour>& screen, const std::string& label, const std::string& value) {
  return Shows(screen, TextImage({{label, LABEL_COLOUR}, {value, VALUE_COLOUR}}, PANEL_COLOUR));
}

// The centre of button `index` (0-based) of a centred row with gap 16 at `y`,
// laid out by the toolkit itself.
std::pair<int, int> ButtonCentre(const std::vector<std::string>& captions, int index, int y) {
  const ButtonTable saved_table = Ui().button_table;
  const DialogLayout saved_layout = Ui().dialog_layout;
  Ui().button_table = ButtonTable{};
  Ui().dialog_layout.centre_x = DIALOG_CENTRE_X;
  Ui().dialog_layout.line_y = y;
  for (std::size_t i = 0; i < captions.size(); ++i) AddButton(captions[i], static_cast<int>(i) + 1, 0, 16);
  const Button& b = Ui().button_table.buttons[index + 1];
  const std::pair<int, int> centre{(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2};
  Ui().button_table = saved_table;
  Ui().dialog_layout = saved_layout;
  return centre;
}

void AddButtonClick(std::vector<ScriptStep>& steps, const std::vector<std::string>& captions, int index, int y) {
  const auto [x, cy] = ButtonCentre(captions, index, y);
  steps.push_back(WaitStep(0.005));
  AddClick(steps, x, cy);
}

const std::vector<std::string> MAIN_WITH_TIMES{"See paths", "See times", "  OK  "};
const std::vector<std::string> MAIN_WITHOUT_TIMES{"See paths", "  OK  "};
const std::vector<std::string> RACER_BUTTONS{"Main page", "See paths", "  OK  "};
const std::vector<std::string> LIST_WITH_TIMES{"Follow path", "See times", "Main page", "  OK  "};
const std::vector<std::string> LIST_WITHOUT_TIMES{"Follow path", "Main page", "  OK  "};

class TrackAnalysisDialog : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.catalog = LoadTileCatalog(PLYME_HOME_DIR);
    program.font = LoadBitmapFont(PLYME_HOME_DIR, "latin1p");
    const std::optional<Bytes> cars = ReadWholeFile(std::string(PLYME_HOME_DIR) + HANDICAP_FILE_NAME);
    program.cars = cars ? ParseCarList(std::string(cars->begin(), cars->end())) : DefaultCarList();
    program.selected_car = program.cars.reference_car;
  }

  bool LoadShared(const std::string& name) {
    const std::optional<Bytes> file = ReadWholeFile(SharedTracksDirectory() + name);
    if (!file) return false;
    ReadTrackBlock(*file, 0, program.grid);
    return true;
  }

  // Runs the command with the steps, then a pause and the end key, which must
  // still be there afterwards.
  void RunAnalysis(std::vector<ScriptStep> steps) {
    SetScriptWithEnd(std::move(steps));
    ShowTrackAnalysis(program);
    EXPECT_EQ(NextKey(), END_KEY);
  }

  static ScriptStep Capture(std::vector<Colour>& into) {
    return RunStep([&into] { into = ScreenPixels(); });
  }

  // The screen with the message box drawn directly, for comparison.
  std::vector<Colour> MessageBoxPixels(const std::string& message, const std::string& title) {
    const std::vector<Colour> saved = ScreenPixels();
    std::vector<Colour> box;
    SetScriptWithEnd({WaitStep(0.005), Capture(box), KeyStep(" ")});
    MessageBox(message, title);
    EXPECT_EQ(NextKey(), END_KEY);
    RestoreScreenPixels(saved);
    return box;
  }

  double Factor() const { return program.cars.cars[program.selected_car - 1].factor; }
  std::string Time(int tokens, double quotient) const {
    return FormatLapTime(EstimateLapTime(tokens, quotient, Factor()));
  }
};

TEST_F(TrackAnalysisDialog, MainPageShowsTheFiguresOfTheAnalysis) {
  REQUIRE_SHARED_TRACKS();
  for (const char* name : {"CYDONIA.TRK", "FONYOD.TRK", "ZCT047.TRK", "ZCT070.TRK", "ZCT094.TRK"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(LoadShared(name));
    const TrackReport report = AnalyseTrack(program.grid, program.catalog, program.settings.calibration, Factor());
    ASSERT_GT(report.paths, 0);
    std::vector<Colour> page;
    RunAnalysis({WaitStep(0.005), Capture(page), KeyStep(" ")});
    EXPECT_TRUE(ShowsLine(page, "Total paths: ", std::to_string(report.paths)));
    EXPECT_TRUE(ShowsLine(page, "Winning paths: ", std::to_string(*report.winning)));
    EXPECT_TRUE(ShowsLine(page, "Safe paths: ", std::to_string(*report.safe)));
    EXPECT_TRUE(ShowsLine(page, "Cycles: ", std::to_string(*report.cycles)));
    if (*report.winning > 0) {
      EXPECT_TRUE(ShowsLine(page, "Shortest winning path: ", std::to_string(*report.shortest_winning_tiles) + " tiles"));
      EXPECT_TRUE(ShowsLine(page, "Estimated winning time: ",
                            FormatLapTime(*report.estimated_time) + " (" + std::to_string(*report.winning_tokens) +
                                " tokens)"));
    } else {
      EXPECT_FALSE(Shows(page, TextImage({{"Shortest winning path: ", LABEL_COLOUR}}, PANEL_COLOUR)));
      EXPECT_FALSE(Shows(page, TextImage({{"Times estimated based on:", LABEL_COLOUR}}, PANEL_COLOUR)));
    }
    EXPECT_TRUE(Shows(page, TextImage({{"Prognosis:", LABEL_COLOUR}}, PANEL_COLOUR)));
    for (const std::string& line : report.prognosis) EXPECT_TRUE(Shows(page, TextImage({{line, VALUE_COLOUR}}, PANEL_COLOUR)));
    // The buttons: "See times" only with a winning path.
    EXPECT_EQ(Shows(page, TextImage({{"See times", INK_COLOUR}}, PANEL_COLOUR)), *report.winning > 0);
  }
  // Leaving redraws the editor screen: no dialog text is left.
  EXPECT_FALSE(Shows(ScreenPixels(), TextImage({{"Prognosis:", LABEL_COLOUR}}, PANEL_COLOUR)));
}

TEST_F(TrackAnalysisDialog, RefusesTracksWithoutPathsOrWithTooManySplits) {
  // No start line: only the message.
  const std::vector<Colour> no_path = MessageBoxPixels("Track has no valid path", "Track Analysis");
  std::vector<Colour> shown;
  RunAnalysis({WaitStep(0.005), Capture(shown), KeyStep(" ")});
  EXPECT_EQ(shown, no_path);

  program.catalog = trace_fixture::Catalog();
  program.grid = trace_fixture::Serpentine("DDDDDDDDDD");
  ASSERT_TRUE(TraceAllPaths(program.grid, program.catalog).TooComplex());
  const std::vector<Colour> complex = MessageBoxPixels("Track is too complex. Too many splits!", "Error!");
  RunAnalysis({WaitStep(0.005), Capture(shown), KeyStep(" ")});
  EXPECT_EQ(shown, complex);
}

TEST_F(TrackAnalysisDialog, MenuItemOpensTheAnalysis) {
  const std::vector<Colour> no_path = MessageBoxPixels("Track has no valid path", "Track Analysis");
  const int x = MENU_X + MENU_BUTTON_SIZE * (17 % 4) + 22, y = MENU_Y + MENU_BUTTON_SIZE * (17 / 4) + 22;
  std::vector<Colour> shown;
  SetScriptWithEnd({MouseStep(x, y, 1), MouseStep(x, y, 0), WaitStep(0.005), Capture(shown), KeyStep(" ")});
  PollMenuPanel(program, NextInputFrame().Mouse());
  EXPECT_EQ(NextKey(), END_KEY);
  // The box alike; the menu around it shows the hovered item.
  int differing = 0;
  for (int py = DIALOG_CENTRE_Y - 80; py <= DIALOG_CENTRE_Y + 80; ++py)
    for (int px = DIALOG_CENTRE_X - 224; px <= DIALOG_CENTRE_X + 224; ++px)
      differing += shown[py * SCREEN_WIDTH + px] != no_path[py * SCREEN_WIDTH + px];
  EXPECT_EQ(differing, 0);
  EXPECT_NE(shown, ScreenPixels());
}

TEST_F(TrackAnalysisDialog, TrackWithoutAWinningPathHasNoTimes) {
  // Start line with two straights, then nothing: one incomplete path.
  program.grid.At(5, 10).track = 0x01;
  program.grid.At(5, 9).track = 0x04;
  program.grid.At(5, 8).track = 0x04;
  std::vector<Colour> page;
  RunAnalysis({WaitStep(0.005), Capture(page), KeyStep(" ")});
  EXPECT_TRUE(ShowsLine(page, "Winning paths: ", "0"));
  EXPECT_FALSE(Shows(page, TextImage({{"Estimated winning time: ", LABEL_COLOUR}}, PANEL_COLOUR)));
  EXPECT_FALSE(Shows(page, TextImage({{"See times", INK_COLOUR}}, PANEL_COLOUR)));
  // The game itself refuses the track where the road ends.
  EXPECT_TRUE(ShowsLine(page, "Stunts' own check: ", "no path at (5, 7)"));
  EXPECT_TRUE(Shows(page, TextImage({{"Stunts will not start a race on this track:", VALUE_COLOUR}}, PANEL_COLOUR)));
  EXPECT_TRUE(Shows(page, TextImage({{"no path at (5, 7)", VALUE_COLOUR}}, PANEL_COLOUR)));
  // Closed, the page leaves that cell framed on the grid until the next edit.
  EXPECT_EQ(GameFaultMark(program.game_verdict_view), (Cell{5, 7}));

  // A terrain error the game would crash on ranks above its refusal.
  program.grid.At(20, 20).terrain = 19;
  RunAnalysis({WaitStep(0.005), Capture(page), KeyStep(" ")});
  EXPECT_TRUE(Shows(page, TextImage({{"Stunts will crash because of terrain errors", VALUE_COLOUR}}, PANEL_COLOUR)));
}

TEST_F(TrackAnalysisDialog, ATrackTheGameRacesIsNeverSaidToFail) {
  // A circuit from the start at (5, 20) with a side route east of the fork at
  // (5, 19) that ends in a ramp flying into nothing.  The path rules call that
  // a path flow error; the game drives the side route last, after the circuit
  // closed, and races the track.
  for (auto [x, y, code] : {std::tuple{5, 20, 0x01}, {5, 19, 0x4F}, {5, 18, 0x07}, {4, 18, 0x06}, {4, 19, 0x04},
                            {4, 20, 0x04}, {4, 21, 0x08}, {5, 21, 0x09}, {6, 19, 0x05}, {7, 19, 0x05}, {8, 19, 0x24}})
    program.grid.At(x, y).track = static_cast<std::uint8_t>(code);
  ASSERT_TRUE(RunGameCheck(program.grid).Accepts());
  std::vector<Colour> page;
  RunAnalysis({WaitStep(0.005), Capture(page), KeyStep(" ")});
  EXPECT_TRUE(ShowsLine(page, "Stunts' own check: ", "passed"));
  EXPECT_TRUE(Shows(page, TextImage({{"Track will run fine", VALUE_COLOUR}}, PANEL_COLOUR)));
  EXPECT_TRUE(Shows(page, TextImage({{"Path rules: a side route fails (jump too long)", LABEL_COLOUR}}, PANEL_COLOUR)));
  EXPECT_FALSE(Shows(page, TextImage({{"Track will fail because of path flow error", VALUE_COLOUR}}, PANEL_COLOUR)));
}

TEST_F(TrackAnalysisDialog, AnotherCarRewritesTheTimesOnEveryPage) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(LoadShared("FONYOD.TRK"));
  ASSERT_GE(program.cars.cars.size(), 2u);
  const int first_car = program.selected_car;
  const int other_car = first_car == 2 ? 1 : 2;
  const double first_factor = Factor();
  program.selected_car = other_car;
  const double other_factor = Factor();
  program.selected_car = first_car;
  ASSERT_NE(first_factor, other_factor);

  const PathTables tables = TraceAllPaths(program.grid, program.catalog);
  program.trace = tables;
  const AnalysisSession session = MakeAnalysisSession(program, tables);
  const PathStatistics& stats = session.stats;
  ASSERT_GT(stats.winning, 0);
  const auto winning_line = [&] {
    return Time(stats.winning_tokens, program.settings.calibration) + " (" + std::to_string(stats.winning_tokens) +
           " tokens)";
  };
  const std::string before = winning_line();
  const std::string safe_before = Time(stats.safe_tokens, program.settings.calibration);

  // The main page's lines: total, winning, two more with a winning path,
  // safe, two more with a safe path, cycles, the game's check, "Prognosis:",
  // the verdict and the path rules' note when there is one; the selector's
  // top lies 13 pixels below the pen after them.
  const int lines = 6 + (stats.safe > 0 ? 2 : 0) + 2 + static_cast<int>(session.verdict.size()) +
                    (session.rules_note.empty() ? 0 : 1);
  const int selector_top = 292 + 16 * lines + 13;
  std::vector<Colour> main_before, main_after, racers;
  std::vector<ScriptStep> steps{WaitStep(0.005), Capture(main_before)};
  // The open list moves up so that it ends at y = 700.
  const int list_height = 32 * static_cast<int>(program.cars.cars.size()) + 3;
  const int list_top = std::min(selector_top, LIST_BOTTOM_LIMIT - list_height);
  AddClick(steps, 700, selector_top + 10);           // opens the list
  AddClick(steps, 700, list_top + 32 * other_car - 16);  // the other car's row
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(main_after));
  AddButtonClick(steps, MAIN_WITH_TIMES, 1, MAIN_BUTTONS_Y);         // See times
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(racers));
  steps.push_back(KeyStep(" "));
  RunAnalysis(steps);

  EXPECT_TRUE(ShowsLine(main_before, "Estimated winning time: ", before));
  if (stats.safe > 0) {
    EXPECT_TRUE(ShowsLine(main_before, "Estimated winning time on a safe path: ", safe_before));
  }
  EXPECT_EQ(program.selected_car, other_car);
  const std::string after = winning_line();
  ASSERT_NE(after, before);
  EXPECT_TRUE(ShowsLine(main_after, "Estimated winning time: ", after));
  EXPECT_FALSE(ShowsLine(main_after, "Estimated winning time: ", before));
  if (stats.safe > 0) {
    EXPECT_TRUE(ShowsLine(main_after, "Estimated winning time on a safe path: ",
                          Time(stats.safe_tokens, program.settings.calibration)));
  }

  // The racer page comes up with the chosen car.
  EXPECT_TRUE(Shows(racers, TextImage({{"Estimated VOZAV times for famous racers", INK_COLOUR}}, PANEL_COLOUR)));
  for (const RacerQuotient& racer : VOZAV_RACERS) {
    EXPECT_TRUE(Shows(racers, TextImage({{racer.name, LABEL_COLOUR}}, PANEL_COLOUR))) << racer.name;
    EXPECT_TRUE(Shows(racers, TextImage({{Time(stats.winning_tokens, racer.quotient), VALUE_COLOUR}}, PANEL_COLOUR)))
        << racer.name;
  }
  for (const RacerQuotient& racer : NORH_RACERS)
    EXPECT_TRUE(Shows(racers, TextImage({{Time(stats.winning_tokens, racer.quotient), VALUE_COLOUR}}, PANEL_COLOUR)))
        << racer.name;
}

// Over the racers of a class the status lines say what the class is; away
// from them, and once the pages are left, they say nothing of it.
TEST_F(TrackAnalysisDialog, TheRacerClassesAreExplainedUnderThePointer) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(LoadShared("FONYOD.TRK"));
  std::vector<Colour> over_vozav, over_norh, elsewhere;
  std::vector<ScriptStep> steps{WaitStep(0.005)};
  AddButtonClick(steps, MAIN_WITH_TIMES, 1, MAIN_BUTTONS_Y);  // See times
  for (auto [y, into] : {std::pair{300, &over_vozav}, {470, &over_norh}, {600, &elsewhere}}) {
    steps.push_back(MouseStep(682, y));
    steps.push_back(WaitStep(0.005));
    steps.push_back(Capture(*into));
  }
  steps.push_back(MouseStep(682, 300));
  steps.push_back(WaitStep(0.005));
  steps.push_back(KeyStep(" "));
  RunAnalysis(steps);
  const Image vozav = TextImage({{"VOZAV: laps of famous racers, with", 0xFFC8C8C8}}, PANEL_COLOUR);
  const Image norh = TextImage({{"NoRH: a variant of VOZAV racing with", 0xFFC8C8C8}}, PANEL_COLOUR);
  EXPECT_TRUE(Shows(over_vozav, vozav));
  EXPECT_FALSE(Shows(over_vozav, norh));
  EXPECT_TRUE(Shows(over_norh, norh));
  EXPECT_FALSE(Shows(elsewhere, vozav));
  EXPECT_FALSE(Shows(elsewhere, norh));
  EXPECT_NE(program.status_lines.source, StatusLines::Source::Message);  // left with the pages
}

TEST_F(TrackAnalysisDialog, PathListMarksTheShortestAndTheFastestRoute) {
  using namespace trace_fixture;
  struct Case {
    std::initializer_list<const char*> rows;
    std::vector<std::string> line2;
  } cases[] = {
      // A fork whose branches meet again: the straight one is shorter and faster.
      {{"r--7", "M7.|", "YJ.|", "^..|", "L--J"}, {"Complete, safe (opp's path) - Fastest", "Complete, safe"}},
      {{"r-7", "|.|", "Y-J", "^.."}, {"Incomplete, wrong way", "Incomplete, wrong way"}},
      {{".v..", ".Y-7", ".|.|", ".L-J"}, {"Incomplete, cyclic"}},
      {{"r--7", "^..|", "L--J"}, {"Complete, safe (opp's path) - Fastest"}},
  };
  program.catalog = Catalog();
  for (const Case& c : cases) {
    program.grid = Draw(c.rows);
    program.trace = TraceAllPaths(program.grid, program.catalog);
    const std::vector<PathListEntry> entries = PathListEntries(program, MakeAnalysisSession(program, program.trace));
    ASSERT_EQ(entries.size(), c.line2.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const int p = static_cast<int>(i) + 1;
      EXPECT_EQ(entries[i].line2, c.line2[i]);
      const int tiles = MeasurePath(program.trace, program.grid, program.catalog, p, false);
      const int tokens = MeasurePath(program.trace, program.grid, program.catalog, p, true);
      EXPECT_EQ(entries[i].line1, "Path " + std::to_string(p) + ": " + std::to_string(tiles) + " tiles - " +
                                      Time(tokens, program.settings.calibration));
    }
  }
}

TEST_F(TrackAnalysisDialog, PathListScrollsThroughNinePaths) {
  program.catalog = trace_fixture::Catalog();
  program.grid = trace_fixture::Serpentine("FFFFFFFF");
  program.trace = TraceAllPaths(program.grid, program.catalog);
  ASSERT_EQ(program.trace.path_count, 9);
  const std::vector<PathListEntry> entries = PathListEntries(program, MakeAnalysisSession(program, program.trace));
  const auto shows_path = [&](const std::vector<Colour>& screen, int p, bool selected) {
    return Shows(screen, TextImage({{entries[p - 1].line1, LABEL_COLOUR}},
                                   selected ? SELECTED_ROW_COLOUR : PANEL_COLOUR, &program.font));
  };

  std::vector<Colour> first, at_eight, scrolled, wheel_up, wheel_down, bar;
  std::vector<ScriptStep> steps;
  AddButtonClick(steps, MAIN_WITHOUT_TIMES, 0, MAIN_BUTTONS_Y);  // See paths
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(first));
  for (int i = 0; i < 7; ++i) steps.push_back(KeyStep(ExtendedKey(Scan::DOWN)));
  steps.push_back(Capture(at_eight));
  steps.push_back(KeyStep(ExtendedKey(Scan::DOWN)));
  steps.push_back(Capture(scrolled));
  steps.push_back(WheelStep(1));
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(wheel_up));
  steps.push_back(WheelStep(-1));
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(wheel_down));
  // The top of the scroll bar chooses path 1 and scrolls back to it.
  AddClick(steps, LIST_LEFT + 420, LIST_TOP);
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(bar));
  steps.push_back(KeyStep("\x1B"));
  RunAnalysis(steps);

  for (int p = 1; p <= 8; ++p) EXPECT_TRUE(shows_path(first, p, p == 1)) << p;
  EXPECT_FALSE(shows_path(first, 9, false));
  EXPECT_TRUE(shows_path(at_eight, 8, true));
  EXPECT_TRUE(shows_path(at_eight, 1, false));
  EXPECT_FALSE(shows_path(scrolled, 1, false));
  for (int p = 2; p <= 9; ++p) EXPECT_TRUE(shows_path(scrolled, p, p == 9)) << p;
  // The wheel up shows 1..8 again and takes the choice along into the window.
  EXPECT_TRUE(shows_path(wheel_up, 1, false));
  EXPECT_TRUE(shows_path(wheel_up, 8, true));
  EXPECT_FALSE(shows_path(wheel_up, 9, false));
  // The wheel down scrolls again; the choice is still in the window and stays.
  EXPECT_TRUE(shows_path(wheel_down, 9, false));
  EXPECT_TRUE(shows_path(wheel_down, 8, true));
  EXPECT_FALSE(shows_path(wheel_down, 1, false));
  EXPECT_TRUE(shows_path(bar, 1, true));
  EXPECT_EQ(entries[0].line2, "Incomplete");
  // Escape left without a replay: the keyboard cursor did not move.
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{1, 1}));
}

TEST_F(TrackAnalysisDialog, FollowPathReplaysTheChosenRouteAndLeaves) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(LoadShared("FONYOD.TRK"));
  const PathTables tables = TraceAllPaths(program.grid, program.catalog);
  ASSERT_EQ(tables.path_count, 2);
  const FollowPlan plan = PlanFollowPath(tables, program.grid, program.catalog, 2, 0);
  ASSERT_TRUE(plan.moves_cursor);

  std::vector<ScriptStep> steps;
  AddButtonClick(steps, MAIN_WITH_TIMES, 0, MAIN_BUTTONS_Y);  // See paths
  // Path 2 by a click on its row, then Enter; the replay reads keys, so a
  // long pause lets it run to its end before the end key.
  AddClick(steps, LIST_LEFT + 100, LIST_TOP + 48 + 10);
  steps.push_back(WaitStep(0.005));
  steps.push_back(KeyStep("\r"));
  steps.push_back(WaitStep(0.1 * plan.steps.size() + 1));
  const double start = ReadClock();
  RunAnalysis(steps);
  EXPECT_GE(ReadClock() - start, 0.1 * plan.steps.size());
  EXPECT_EQ(program.editor.keyboard_cursor, (Cell{plan.cursor.x, plan.cursor.y}));
  EXPECT_TRUE(program.editor.keyboard_cursor_shown);
  EXPECT_EQ(program.trace.path_count, 2);
}

TEST_F(TrackAnalysisDialog, PagesMoveBetweenEachOther) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(LoadShared("CYDONIA.TRK"));
  std::vector<Colour> racers, list, main_again, list_again, racers_again;
  std::vector<ScriptStep> steps;
  AddButtonClick(steps, MAIN_WITH_TIMES, 1, MAIN_BUTTONS_Y);  // main -> racer times
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(racers));
  AddButtonClick(steps, RACER_BUTTONS, 1, RACER_BUTTONS_Y);  // racer times -> path list
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(list));
  AddButtonClick(steps, LIST_WITH_TIMES, 2, LIST_BUTTONS_Y);  // path list -> main
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(main_again));
  AddButtonClick(steps, MAIN_WITH_TIMES, 0, MAIN_BUTTONS_Y);  // main -> path list
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(list_again));
  AddButtonClick(steps, LIST_WITH_TIMES, 1, LIST_BUTTONS_Y);  // path list -> racer times
  steps.push_back(WaitStep(0.005));
  steps.push_back(Capture(racers_again));
  AddButtonClick(steps, RACER_BUTTONS, 2, RACER_BUTTONS_Y);  // OK
  RunAnalysis(steps);

  const Image racer_heading = TextImage({{"Estimated VOZAV NoRH times for famous racers", INK_COLOUR}}, PANEL_COLOUR);
  const Image list_button = TextImage({{"Follow path", INK_COLOUR}}, PANEL_COLOUR);
  const Image prognosis = TextImage({{"Prognosis:", LABEL_COLOUR}}, PANEL_COLOUR);
  EXPECT_TRUE(Shows(racers, racer_heading));
  EXPECT_TRUE(Shows(list, list_button));
  EXPECT_TRUE(Shows(main_again, prognosis));
  EXPECT_TRUE(Shows(list_again, list_button));
  EXPECT_TRUE(Shows(racers_again, racer_heading));
  EXPECT_FALSE(Shows(racers_again, prognosis));
  EXPECT_FALSE(Shows(ScreenPixels(), racer_heading));
}

// A page that waits draws nothing: marks painted over it survive the idle passes.
TEST_F(TrackAnalysisDialog, IdlePagesDrawNothing) {
  program.catalog = trace_fixture::Catalog();
  program.grid = trace_fixture::Draw({"r--7", "M7.|", "YJ.|", "^..|", "L--J"});
  program.cars = DefaultCarList();
  program.selected_car = 1;
  constexpr Colour MARK = 0xFF123456;
  // Inside the list rows, the scroll bar, the selectors, a button of each
  // page, the main page's winning time and the racers' value column.
  const std::vector<std::pair<int, int>> marks{{LIST_LEFT + 10, LIST_TOP + 5},  {LIST_LEFT + 423, LIST_TOP + 100},
                                               {LIST_LEFT + 420, LIST_TOP + 2}, {700, 500},
                                               {690, 565},                     {DIALOG_CENTRE_X, 625},
                                               {600, 570},                     {670, 348},
                                               {735, 300}};
  const auto paint = [&] {
    for (const auto& [x, y] : marks) ScreenImage()->At(x, y) = MARK;
  };
  int survived = 0, painted = 0;
  const auto count = [&] {
    for (const auto& [x, y] : marks) {
      ++painted;
      survived += ScreenImage()->At(x, y) == MARK;
    }
  };
  std::vector<ScriptStep> steps{WaitStep(0.005), RunStep(paint), WaitStep(0.2), RunStep(count)};
  AddButtonClick(steps, MAIN_WITH_TIMES, 1, MAIN_BUTTONS_Y);  // racer times
  steps.insert(steps.end(), {WaitStep(0.005), RunStep(paint), WaitStep(0.2), RunStep(count)});
  AddButtonClick(steps, RACER_BUTTONS, 1, RACER_BUTTONS_Y);  // path list
  steps.insert(steps.end(), {WaitStep(0.005), RunStep(paint), WaitStep(0.2), RunStep(count), KeyStep("\x1B")});
  RunAnalysis(steps);
  EXPECT_EQ(painted, 3 * static_cast<int>(marks.size()));
  EXPECT_EQ(survived, painted);
}

}  // namespace
