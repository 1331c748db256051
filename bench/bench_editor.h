// The editor on the headless screen with the built data and a real track, for
// benchmarks of what it does in a pass.  Input frames come from a script that
// never runs out, so no wait inside a pass ends the program.
#pragma once
#include <string>

#include "app/program_instance.h"
#include "files/track_file.h"
#include "platform/headless_script.h"
#include "platform/screen.h"
#include "render/sprite_sheet.h"

inline bool OpenBenchEditor(const std::string& track_name) {
  ConfigureScreen(ScreenOptions{Backend::Headless, 32, {}});
  if (OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 2) != 0) return false;
  ScriptStep forever;
  forever.kind = ScriptStep::Kind::Wait;
  forever.seconds = 1e9;
  SetHeadlessScript({forever});
  program.home_directory = PLYME_HOME_DIR;
  program.catalog = LoadTileCatalog(program.home_directory);
  program.sprite_sheet = LoadSpriteSheet(program.home_directory, "biggfx", false);
  return ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/" + track_name, program.grid);
}
