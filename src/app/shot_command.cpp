#include "app/shot_command.h"

#include <cstdio>
#include <cstdlib>

#include "app/home_directory.h"
#include "app/program.h"
#include "app/save_track_shot.h"
#include "app/startup.h"
#include "app/track_files.h"
#include "platform/fs.h"
#include "render/sprite_sheet.h"

namespace {

// The editor's home directory, or the program's own folder when it holds the
// data files without a plyme.cfg.
std::string ShotHomeDirectory() { return FindOwnHomeDirectory().value_or(ProgramDirectory()); }

}  // namespace

int RunShotCommand(const std::vector<std::string>& values) {
  const std::string& track_name = values[0];
  const std::string& picture_name = values[1];
  program.home_directory = ShotHomeDirectory();
  if (!FileExists(program.home_directory + "plyme.cfg")) {
    std::fputs(NO_CONFIGURATION_MESSAGE, stderr);
    return 1;
  }
  ApplyConfiguration();
  program.catalog = LoadTileCatalog(program.home_directory);
  program.sprite_sheet = LoadSpriteSheet(program.home_directory, "biggfx", false);
  const std::string track = ResolveTrackName(track_name);
  if (track.empty() || !LoadProgramTrack(track)) {
    std::fprintf(stderr, "plyme: cannot read %s\n", track_name.c_str());
    return 1;
  }
  if (!SaveTrackShot(picture_name)) {
    std::fprintf(stderr, "plyme: cannot write the picture %s\n", picture_name.c_str());
    return 1;
  }
  return 0;
}
