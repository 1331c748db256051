#include "app/track_analysis.h"

#include <algorithm>

#include "analysis/nonstandard_content.h"
#include "analysis/prognosis.h"
#include "analysis/terrain_check.h"
#include "screens/analysis_pages.h"
#include "program/program.h"
#include "ui/message_box.h"
#include "ui/modal.h"

namespace {

DropDownList CarSelector() {
  DropDownList list;
  const std::vector<CarHandicap>& cars = program.cars.cars;
  for (const CarHandicap& car : cars) {
    if (list.count == MAX_LIST_ITEMS) break;
    list.items[++list.count] = car.car_name;
  }
  list.selected = std::clamp(program.selected_car, 0, list.count);
  return list;
}

}  // namespace

AnalysisSession MakeAnalysisSession(const PathTables& tables) {
  AnalysisSession session;
  session.measures = MeasureAllPaths(tables, program.grid, program.catalog);
  session.stats = ComputePathStatistics(tables, session.measures);
  const int terrain_code = CheckTerrain(program.grid).code;
  const int content_kind = FindNonStandardContent(program.grid, program.catalog).kind;
  session.verdict = PrognosisLines(JudgeTrack(terrain_code, content_kind, session.stats));
  session.car_selector = CarSelector();
  return session;
}

void ShowTrackAnalysis() {
  program.trace = TraceAllPaths(program.grid, program.catalog);
  const PathTables& tables = program.trace;
  if (tables.TooComplex()) {
    MessageBox("Track is too complex. Too many splits!", "Error!");
    EndAnalysisPage();
    return;
  }
  if (tables.path_count == 0) {
    MessageBox("Track has no valid path", "Track Analysis");
    EndAnalysisPage();
    return;
  }

  AnalysisSession session = MakeAnalysisSession(tables);

  AnalysisPage page = AnalysisPage::MAIN;
  while (page != AnalysisPage::LEAVE) {
    switch (page) {
      case AnalysisPage::MAIN: page = ShowMainPage(session); break;
      case AnalysisPage::RACER_TIMES: page = ShowRacerTimesPage(session); break;
      case AnalysisPage::PATH_LIST: page = ShowPathListPage(session); break;
      case AnalysisPage::LEAVE: break;
    }
  }
  WaitForMouseRelease();
  DrainKeys();
}
