#include "app/shot_command.h"

#include <cstdio>
#include <cstdlib>

#include "app/data_files.h"
#include "app/exit_codes.h"
#include "app/home_directory.h"
#include "app/startup.h"
#include "platform/fs.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/save_track_shot.h"
#include "program/track_files.h"
#include "render/sprite_sheet.h"
#include "render3d/piece_shapes.h"
#include "render3d/track_view.h"

namespace {

// The editor's home directory, or the program's own folder when it holds the
// data files without a plyme.cfg.
std::string ShotHomeDirectory() { return FindOwnHomeDirectory().value_or(ProgramDirectory()); }

// The program's data and the track, as the editor would have them: 0, or
// the exit code with the message printed.
int LoadDataAndTrack(Program& p, const std::string& track_name) {
  p.home_directory = ShotHomeDirectory();
  if (!FileExists(p.home_directory + "plyme.cfg")) {
    std::fputs(NO_CONFIGURATION_MESSAGE, stderr);
    return 1;
  }
  if (std::string unusable = UnusableDataFile(p.home_directory, {"xlation.dat", "biggfx.tga"});
      !unusable.empty()) {
    ReportUnusableDataFile(p.home_directory, unusable);
    return 1;
  }
  ApplyConfiguration(p);
  p.catalog = LoadTileCatalog(p.home_directory);
  p.sprite_sheet = LoadSpriteSheet(p.home_directory, "biggfx", false);
  const std::string track = ResolveTrackName(track_name);
  if (track.empty() || !LoadProgramTrack(p, track)) {
    std::fprintf(stderr, "plyme: cannot read %s\n", track_name.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int RunShotCommand(const std::vector<std::string>& values) {
  const std::string& picture_name = values[1];
  Program p;
  if (const int failed = LoadDataAndTrack(p, values[0])) return failed;
  if (!SaveTrackShot(p, picture_name)) {
    std::fprintf(stderr, "plyme: cannot write the picture %s\n", picture_name.c_str());
    return 1;
  }
  return 0;
}

int RunShot3dCommand(const std::vector<std::string>& values) {
  ShotView which = ShotView::Overview;
  if (values.size() != 2 && values.size() != 4) {
    std::fputs("plyme: --shot3d needs TRACK OUT.png [--view overview|start]\n", stderr);
    return BAD_COMMAND_LINE_EXIT_CODE;
  }
  if (values.size() == 4) {
    if (values[2] != "--view" || (values[3] != "overview" && values[3] != "start")) {
      std::fprintf(stderr, "plyme: --shot3d takes --view overview or --view start, not %s %s\n", values[2].c_str(),
                   values[3].c_str());
      return BAD_COMMAND_LINE_EXIT_CODE;
    }
    if (values[3] == "start") which = ShotView::Start;
  }
  Program p;
  if (const int failed = LoadDataAndTrack(p, values[0])) return failed;
  TrackView view;
  BuildTrackView(view, p.grid, p.catalog, LoadPieceShapes(p.home_directory),
                 ModelPaletteFromSheet(p.sprite_sheet, p.catalog));
  const Image picture = DrawTrackPicture(view, p.grid, p.catalog, which, SCREEN_WIDTH, SCREEN_HEIGHT);
  if (!SaveImagePng(picture, values[1])) {
    std::fprintf(stderr, "plyme: cannot write the picture %s\n", values[1].c_str());
    return 1;
  }
  return 0;
}
