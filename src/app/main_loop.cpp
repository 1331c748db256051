#include "app/main_loop.h"

#include <algorithm>

#include "app/commands.h"
#include "app/menu_panel.h"
#include "app/startup.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/game_verdict_view.h"
#include "program/program.h"
#include "program/refused_journal_warning.h"
#include "program/screen_drawing.h"
#include "program/screen_updates.h"
#include "program/track_files.h"
#include "render/grid_drawing.h"

namespace {

// C++ division truncates toward zero, so the column of pixels just left of the
// grid would come out as cell 1; it belongs to no cell.
int CellOf(int pixel, int origin) {
  int cell = (pixel - origin) / CELL_SIZE + 1;
  return cell == 1 && pixel < origin ? -100 : cell;
}

// A track file dropped on the window is loaded as the Load dialog loads one.
void LoadDroppedTrack(Program& p, const std::string& path) {
  std::vector<std::string> refused_journals;
  if (ConfirmLoadOverChanges(p) && LoadProgramTrack(p, path, &refused_journals)) {
    p.current_file_name = path.substr(DirectoryOf(path).size());
    p.track_directory = DirectoryOf(path);
  }
  WarnOfRefusedJournals(refused_journals);
  DrawTitleBar(p);
  RedrawGridAndPanel(p);
}

}  // namespace

PointerCell ComputePointerCell(int x, int y, bool two_wide, bool two_high) {
  PointerCell cell;
  cell.cx = CellOf(x, GRID_X);
  cell.cy = CellOf(y, GRID_Y);
  cell.hx = (x - GRID_X + CELL_SIZE / 2) / CELL_SIZE;
  cell.hy = (y - GRID_Y + CELL_SIZE / 2) / CELL_SIZE;
  cell.px = std::clamp(two_wide ? cell.hx : cell.cx, 1, GRID_SIZE);
  cell.py = std::clamp(two_high ? cell.hy : cell.cy, 1, GRID_SIZE);
  return cell;
}

void MainLoop(Program& p) {
  double last_activity = ReadClock();
  int wait = INPUT_TICK;
  for (;;) {
    const InputFrame& input = NextInputFrame(wait);
    const std::string dropped = TakeDroppedFile();
    const MouseState mouse = input.Mouse();
    std::string key = TakeKey();
    IdleDecision idle = DecideIdle(input.clock, last_activity, mouse.x != -1, !key.empty());
    // The pause is the next pass's wait, so input ends it at once.
    wait = idle.pause ? IDLE_PAUSE_MS : INPUT_TICK;
    if (!dropped.empty()) LoadDroppedTrack(p, dropped);
    if (idle.check_clipboard && SyncClipboardFile(p.clipboard, p.home_directory)) RedrawPanel(p);
    const TileInfo& element = p.catalog.tiles[p.editor.current_element];
    PointerCell cell = ComputePointerCell(mouse.x, mouse.y, element.width == 2, element.height == 2);
    PrepareCommands(p, cell, mouse.buttons);
    HandleMouseButtons(p, cell, mouse.buttons);
    PollMenuPanel(p, mouse);
    DispatchKey(p, key, cell);
    RefreshGameVerdictView(p, mouse.x, mouse.y);
  }
}
