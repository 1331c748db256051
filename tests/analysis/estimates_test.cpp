/*
 * Pins down the figures and wording that the analysis shows for a track, with hand-made inputs and
 * no track or catalog file. The tests follow the data upwards: tokens become a lap time, measured
 * paths become statistics, and statistics with a terrain and a content code become verdict lines.
 * The last test adds the game's own verdict, which can turn a finding of the rules into a mere
 * note. Texts are compared literally, so changing a message means changing its expectation here.
 */
#include <gtest/gtest.h>

#include "analysis/check_code.h"
#include "analysis/lap_time.h"
#include "analysis/path_statistics.h"
#include "analysis/prognosis.h"

namespace {

TEST(EstimateLapTime, RoundsHalvesToEven) {
  EXPECT_EQ(EstimateLapTime(500, DEFAULT_CALIBRATION, 1.0), 3648);  // 3647.75
  // 1.5 and 3.5 go up to 2 and 4, which rules out truncation; 2.5 must go down to 2, which rules
  // out rounding halves up.
  EXPECT_EQ(EstimateLapTime(3, 0.5, 1.0), 2);                      // 1.5
  EXPECT_EQ(EstimateLapTime(5, 0.5, 1.0), 2);                      // 2.5
  EXPECT_EQ(EstimateLapTime(7, 0.5, 1.0), 4);                      // 3.5
  EXPECT_EQ(EstimateLapTime(0, DEFAULT_CALIBRATION, 1.0), 0);
  EXPECT_EQ(EstimateLapTime(500, DEFAULT_CALIBRATION, 1.06f), 3867);  // the car factor is single precision
  EXPECT_EQ(EstimateLapTime(REFERENCE_TRACK_TOKENS, VOZAV_RACERS[0].quotient, 1.0), 13040);
  // The tolerance is on the quotient: a calibration off by 1e-4 moves a 500-token estimate by only
  // 0.05.
  EXPECT_NEAR(13825.0 / REFERENCE_TRACK_TOKENS, DEFAULT_CALIBRATION, 1e-4);
}

// Only the fields that tell paths apart are parameters; tiles and tokens come separately, in a
// PathMeasure at the same index.
TrackPath MadePath(bool complete, int code) {
  TrackPath path;
  path.segment_list = {1};
  path.complete = complete;
  path.code = static_cast<std::int8_t>(code);
  return path;
}

TEST(ComputePathStatistics, MinimaAreTakenIndependently) {
  PathTables tables;
  tables.paths = {MadePath(true, 0), MadePath(true, JUMP_NOT_FEASIBLE), MadePath(false, CYCLIC_PATH),
                  MadePath(false, SHORT_RUN_UP), MadePath(true, 0)};
  tables.path_count = 5;
  // The complete paths are the 1st, 2nd and 5th: fewest tiles 10 from the 1st, fewest tokens 150
  // from the 2nd. Without the 2nd, whose code is not 0, the safe ones give 10 and 190. The
  // incomplete paths have the smallest numbers of all and must not count.
  std::vector<PathMeasure> measures = {{10, 200}, {12, 150}, {3, 20}, {4, 30}, {11, 190}};
  PathStatistics s = ComputePathStatistics(tables, measures);
  EXPECT_EQ(s.total, 5);
  EXPECT_EQ(s.winning, 3);
  EXPECT_EQ(s.shortest_winning_tiles, 10);
  EXPECT_EQ(s.winning_tokens, 150);
  EXPECT_EQ(s.safe, 2);
  EXPECT_EQ(s.shortest_safe_tiles, 10);
  EXPECT_EQ(s.safe_tokens, 190);
  EXPECT_EQ(s.cycles, 1);
  EXPECT_TRUE(s.path_flow_error);

  // Without paths the minima stay at their large start values, so only the count of 0 tells that
  // there is no winning path.
  PathStatistics none = ComputePathStatistics(PathTables{}, {});
  EXPECT_EQ(none.winning, 0);
  EXPECT_EQ(none.shortest_winning_tiles, 10000);
  EXPECT_EQ(none.winning_tokens, 100000);
  EXPECT_EQ(none.safe_tokens, 1000000);
}

// Several rows meet more than one condition, so the order of the rules decides. A missing winning
// path comes before CORNER_OBJECT, a path flow error before SLOPE_ELEMENT, and SLOPE_ELEMENT
// before content 4.
TEST(JudgeTrack, FirstMatchingRowOfTheVerdictTable) {
  PathStatistics fine;
  fine.winning = 1;
  PathStatistics flow = fine;
  flow.path_flow_error = true;
  PathStatistics losing;
  struct Case {
    int terrain, content;
    PathStatistics stats;
    const char* first_line;
  } cases[] = {
      {NONSTANDARD_TERRAIN, 1, fine, "Stunts will crash because of terrain errors"},
      {MOUNTAIN_BORDER_MISMATCH, 0, fine, "Track will not run, due to terrain errors"},
      {CORNER_OBJECT, 0, losing, "Track will fail because there's no winning path"},
      {SLOPE_ELEMENT, 0, flow, "Track will fail because of path flow error"},
      {SLOPE_ELEMENT, 4, fine, "Track will run, but terrain problems may occur"},
      {0, 8, fine, "Stunts will run the track. Using the internal"},
      {0, 0, fine, "Track will run fine"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = PrognosisLines(JudgeTrack(c.terrain, c.content, c.stats));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.first_line);
  }
  EXPECT_EQ(PrognosisLines(Prognosis::EDITOR_WOULD_CORRUPT),
            (std::vector<std::string>{"Stunts will run the track. Using the internal", "editor will corrupt it, though"}));
}

TEST(ForecastTrack, TheGamesOwnCheckOverrulesThePathAndTerrainRules) {
  PathStatistics fine;
  fine.winning = 1;
  // The note depends on both fields: an error beside a winning path is a failing side route, an
  // error without one is the reason why no route wins, and no error at all means that no route
  // comes back.
  PathStatistics flow = fine;
  flow.path_flow_error = true;
  flow.first_path_error = JUMP_TOO_LONG;
  PathStatistics losing;
  PathStatistics losing_run_up;
  losing_run_up.path_flow_error = true;
  losing_run_up.first_path_error = SHORT_RUN_UP;
  // A default-constructed verdict is an acceptance.
  const GameVerdict accepts;
  const GameVerdict no_run_up{GameFault::NO_RUN_UP, 14, 23};
  const GameVerdict no_start{GameFault::NO_START, 0, 0};
  struct Case {
    GameVerdict game;
    int terrain, content;
    PathStatistics stats;
    std::vector<std::string> lines;
    const char* note;
  } cases[] = {
      // The game's refusal is the verdict, however well the rules think of the track.
      {no_run_up, 0, 0, fine, {"Stunts will not start a race on this track:", "no run-up at (14, 23)"}, ""},
      {no_start, SLOPE_ELEMENT, 8, losing, {"Stunts will not start a race on this track:", "no start"}, ""},
      // A terrain code the game crashes on while drawing, which its check does not look at.
      {no_run_up, NONSTANDARD_TERRAIN, 0, fine, {"Stunts will crash because of terrain errors"}, ""},
      {accepts, NONSTANDARD_TERRAIN, 0, fine, {"Stunts will crash because of terrain errors"}, ""},
      // The game races what the rules would fail: it runs, and the note says what the rules found.
      {accepts, 0, 0, flow, {"Track will run fine"}, "Path rules: a side route fails (jump too long)"},
      {accepts, 0, 0, losing, {"Track will run fine"}, "Path rules: no route returns to the start line"},
      {accepts, 0, 0, losing_run_up, {"Track will run fine"}, "Path rules: no winning route (run-up too short)"},
      {accepts, 0, 8, losing, PrognosisLines(Prognosis::EDITOR_WOULD_CORRUPT), "Path rules: no route returns to the start line"},
      {accepts, MOUNTAIN_BORDER_MISMATCH, 0, fine, {"Track will run, but terrain problems may occur"},
       "Terrain checks: mountain borders do not fit"},
      // Where both agree nothing changes.
      {accepts, SLOPE_ELEMENT, 0, fine, {"Track will run, but terrain problems may occur"}, ""},
      {accepts, 0, 0, fine, {"Track will run fine"}, ""},
  };
  for (const Case& c : cases) {
    const TrackForecast forecast = ForecastTrack(c.game, c.terrain, c.content, c.stats);
    EXPECT_EQ(forecast.lines, c.lines) << forecast.lines[0];
    EXPECT_EQ(forecast.rules_note, c.note) << c.lines[0];
  }
}

}  // namespace
