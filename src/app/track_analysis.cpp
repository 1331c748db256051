/*
 * Traces the paths of the track and leads the user through the analysis pages. Each page function
 * returns the page to show next, and LEAVE ends the loop.
 */
#include "app/track_analysis.h"

#include "program/game_verdict_view.h"
#include "program/program.h"
#include "screens/analysis_pages.h"
#include "ui/message_box.h"
#include "ui/modal.h"

void ShowTrackAnalysis(Program& p) {
  p.trace = TraceAllPaths(p.grid, p.catalog);
  // A reference to the trace stored in `p`, not a copy.
  const PathTables& tables = p.trace;
  if (tables.TooComplex()) {
    MessageBox("Track is too complex. Too many splits!", "Error!");
    EndAnalysisPage(p);
    return;
  }
  if (tables.path_count == 0) {
    MessageBox("Track has no valid path", "Track Analysis");
    EndAnalysisPage(p);
    return;
  }

  AnalysisSession session = MakeAnalysisSession(p, tables);

  AnalysisPage page = AnalysisPage::MAIN;
  while (page != AnalysisPage::LEAVE) {
    switch (page) {
      case AnalysisPage::MAIN: page = ShowMainPage(p, session); break;
      case AnalysisPage::RACER_TIMES: page = ShowRacerTimesPage(p, session); break;
      case AnalysisPage::PATH_LIST: page = ShowPathListPage(p, session); break;
      case AnalysisPage::LEAVE: break;
    }
  }
  // A refusal's cell stays framed on the grid until the next edit.
  if (!session.game.Accepts()) MarkGameFault(p, session.game);
  // Keeps the click or key that closed the last page from acting on the editor.
  WaitForMouseRelease();
  DrainKeys();
}
