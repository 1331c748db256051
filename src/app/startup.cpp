/*
 * Brings the editor from its command-line options to the running main loop. StartEditor checks the
 * script, the home directory and the data files before it opens the screen, so those faults end
 * the start without a window. Configuration, sprite sheet, catalogue and font follow, then the
 * named track and the first picture. All of it is stored in the caller's Program, which the
 * script's steps and the user interface also point into.
 */
#include "app/startup.h"

#include <cstdio>
#include <cstdlib>

#include "app/data_files.h"
#include "app/exit_codes.h"
#include "app/home_directory.h"
#include "app/main_loop.h"
#include "app/script.h"
#include "platform/fs.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "program/program.h"
#include "program/refused_journal_warning.h"
#include "program/screen_drawing.h"
#include "program/screen_updates.h"
#include "program/track_files.h"
#include "render/grid_drawing.h"
#include "ui/about_box.h"
#include "ui/ui_context.h"

namespace {

// The grid must be the one the editor will work on, since save-track steps keep a reference to it.
bool PrepareHeadlessInput(const TrackGrid& grid, const std::string& script_path) {
  std::optional<Bytes> text = ReadWholeFile(script_path);
  // Stands for the case that the file cannot be read; ParseScript replaces it when a line is at
  // fault.
  std::string error = "cannot read the script " + script_path;
  std::optional<std::vector<ScriptStep>> steps;
  if (text) steps = ParseScript(std::string(text->begin(), text->end()), grid, error);
  if (!steps) {
    std::fprintf(stderr, "plyme: %s\n", error.c_str());
    return false;
  }
  SetHeadlessScript(std::move(*steps));
  return true;
}

}  // namespace

std::string ResolveTrackName(const std::string& name) {
  // Without this, an empty name would go on to look for a file called ".trk".
  if (name.empty()) return "";
  for (const std::string& candidate : {name, name + ".trk"}) {
    std::string found = ResolvePathCase(candidate);
    if (FileExists(found)) return found;
  }
  return "";
}

int StartEditor(Program& p, const LaunchOptions& options) {
  // A faulty script is a fault of the command line, found before anything else.
  if (options.headless && !PrepareHeadlessInput(p.grid, options.script_path)) return BAD_COMMAND_LINE_EXIT_CODE;
  std::optional<std::string> home = FindOwnHomeDirectory();
  if (!home) {
    ShowConsoleError(NO_CONFIGURATION_MESSAGE);
    return NO_CONFIGURATION_EXIT_CODE;
  }
  home = SettleOwnHomeDirectory(*home);
  if (std::string unusable = UnusableDataFile(*home, EDITOR_DATA_FILES); !unusable.empty()) {
    ReportUnusableDataFile(*home, unusable);
    return NO_CONFIGURATION_EXIT_CODE;
  }
  p.home_directory = *home;
  p.track_directory = CurrentDirectory();

  ScreenOptions screen;
  screen.backend = options.headless ? Backend::Headless : Backend::Window;
  screen.depth = options.depth;
  ConfigureScreen(screen);
  // Only a run in a window gets a freshly seeded source; a headless one keeps the source its
  // Program came with.
  if (!options.headless) p.random_source = SeededRandomSource(FreshRandomSeed());
  // Tries 32 bits first, then 16. The fallback sets low_colour, which must be known before the
  // sprite sheet is loaded below.
  if (OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 2) != 0) {
    if (OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 16, 2) != 0) {
      std::fprintf(stderr, "plyme: cannot open a 1024 x 768 window\n");
      return BAD_COMMAND_LINE_EXIT_CODE;
    }
    p.editor.low_colour = true;
  }
  SetTextGrid(128, 48);
  FillBox(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, SCREEN_BACKGROUND);
  ApplyConfiguration(p);

  p.sprite_sheet = LoadSpriteSheet(p.home_directory, "biggfx", p.editor.low_colour);
  // A width of 0 means the sheet could not be loaded, although its file passed the earlier check.
  if (p.sprite_sheet.image.width == 0) {
    CloseScreen();
    ReportUnusableDataFile(p.home_directory, "biggfx.tga");
    return NO_CONFIGURATION_EXIT_CODE;
  }
  SetWindowIcon(ProgramIcon(p.sprite_sheet));
  p.catalog = LoadTileCatalog(p.home_directory);
  p.font = LoadBitmapFont(p.home_directory, "latin1p");
  // The interface keeps a pointer into `p`, so `p` must stay in place for as long as anything is
  // drawn with it.
  Ui().font = &p.font;
  PrepareEmptyTrackMetadata(p);

  std::string track = ResolveTrackName(Trimmed(options.track_name, " \t\r\n"));
  std::vector<std::string> refused_journals;
  // A track that is not found or does not load does not stop the start; the directory then stays
  // as it was.
  if (!track.empty() && LoadProgramTrack(p, track, &refused_journals)) p.track_directory = DirectoryOf(track);
  WarnOfRefusedJournals(refused_journals);
  DrawTitleBar(p);
  RedrawGridAndPanel(p);
  ShowAbout(std::string(PROGRAM_NAME) + " " + PROGRAM_VERSION);
  // Draws the grid and panel again after the about box has covered them.
  RedrawGridAndPanel(p);
  // Control must not come back from here, as no return value follows.
  MainLoop(p);
}
