// The pages of the Track Analysis command and what they share: the figures
// taken once when the command starts, and the car selector whose choice
// changes every shown time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/game_check.h"
#include "analysis/path_statistics.h"
#include "analysis/path_walk.h"
#include "platform/image.h"
#include "ui/drop_down_list.h"

struct Program;

constexpr Colour VALUE_COLOUR = 0xFFB4B450;
constexpr Colour SELECTED_ROW_COLOUR = 0xFF0A0A0A;

enum class AnalysisPage { MAIN, RACER_TIMES, PATH_LIST, LEAVE };

struct AnalysisSession {
  std::vector<PathMeasure> measures;  // of program.trace; element i is path i + 1
  PathStatistics stats;
  GameVerdict game;                   // the game's own check
  std::vector<std::string> verdict;   // the prognosis, one or two lines
  std::string rules_note;             // what the path rules found that the game does not mind
  DropDownList car_selector;
};

// The figures of `tables` (traced from program.grid) and the car selector.
AnalysisSession MakeAnalysisSession(const Program& p, const PathTables& tables);

// The factor of program.selected_car; 1 when no such row exists.
double SelectedCarFactor(const Program& p);
// EstimateLapTime with the selected car, as the pages show it.
std::string EstimatedTimeText(const Program& p, int tokens, double quotient);

// Closes the open page: no buttons, the editor screen redrawn.
void EndAnalysisPage(Program& p);

// Each page draws itself over the editor screen, runs until the user leaves it
// and redraws the editor screen; the result is the page to show next.
AnalysisPage ShowMainPage(Program& p, AnalysisSession& session);
AnalysisPage ShowRacerTimesPage(Program& p, AnalysisSession& session);
AnalysisPage ShowPathListPage(Program& p, AnalysisSession& session);

// The two lines of each path in the path list, for program.trace; element i
// is path i + 1.  Times are those of the selected car.
struct PathListEntry {
  std::string line1;
  std::string line2;
};
std::vector<PathListEntry> PathListEntries(const Program& p, const AnalysisSession& session);
