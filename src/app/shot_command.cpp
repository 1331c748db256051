/*
 * Makes pictures of a track from the command line, without opening a screen. Both commands fill a
 * Program of their own through LoadDataAndTrack, draw from it and write the file; the 3D command
 * first checks its options and builds a view from the grid, the catalogue and the piece shapes.
 * Faults in the 3D command's arguments return BAD_COMMAND_LINE_EXIT_CODE, while a failure to load
 * or write returns 1, with a message on stderr.
 */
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
#include "platform/text.h"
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
  // File names are appended to this directory directly, so it has to end with a separator.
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
  // The last argument asks for low colour, which StartEditor needs for a 16-bit screen; there is
  // no screen here, so it is false.
  p.sprite_sheet = LoadSpriteSheet(p.home_directory, "biggfx", false);
  const std::string track = ResolveTrackName(track_name);
  if (track.empty() || !LoadProgramTrack(p, track)) {
    // Prints the name as it was typed, because the resolved one is empty when no file was found.
    std::fprintf(stderr, "plyme: cannot read %s\n", track_name.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// Expects values to hold the track name and the picture name, in this order.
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

namespace {

constexpr int LARGEST_SHOT_SIDE = 8192;

// "WxH" with both sides 1..8192.
bool ParseShotSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  // Each side has one to five digits, which keeps std::stoi within int: "800x600" passes, "x600",
  // "800x" and "100000x1" do not.
  if (x == std::string::npos || x == 0 || x + 1 == text.size() || x > 5 || text.size() - x - 1 > 5) return false;
  // Only digits may stand beside the first x, so signs, blanks and a second x as in "8x8x8" are
  // refused.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != x && (text[i] < '0' || text[i] > '9')) return false;
  // Both results are written before the range is checked; after a false return they may hold
  // refused values and must not be used.
  width = std::stoi(text.substr(0, x));
  height = std::stoi(text.substr(x + 1));
  return width >= 1 && height >= 1 && width <= LARGEST_SHOT_SIDE && height <= LARGEST_SHOT_SIDE;
}

}  // namespace

int RunShot3dCommand(const std::vector<std::string>& values) {
  ShotView which = ShotView::Overview;
  int width = SCREEN_WIDTH, height = SCREEN_HEIGHT;
  // Two names followed by pairs of option and value always make an even count: TRACK OUT.png
  // --size 640x480 is 4. The loop below relies on this when it reads values[i + 1].
  if (values.size() < 2 || values.size() % 2 != 0) {
    std::fputs("plyme: --shot3d needs TRACK OUT.png [--view overview|start] [--size WxH]\n", stderr);
    return BAD_COMMAND_LINE_EXIT_CODE;
  }
  if (!EndsWithIgnoringCase(values[1], ".png")) {
    std::fprintf(stderr, "plyme: --shot3d writes PNG pictures only, not %s\n", values[1].c_str());
    return BAD_COMMAND_LINE_EXIT_CODE;
  }
  // Options may come in either order, and a repeated one overrides the earlier. They are all
  // checked before the data is loaded.
  for (std::size_t i = 2; i < values.size(); i += 2) {
    const std::string &name = values[i], &value = values[i + 1];
    if (name == "--view") {
      if (value != "overview" && value != "start") {
        std::fprintf(stderr, "plyme: --shot3d takes --view overview or --view start, not --view %s\n", value.c_str());
        return BAD_COMMAND_LINE_EXIT_CODE;
      }
      which = value == "start" ? ShotView::Start : ShotView::Overview;
    } else if (name == "--size") {
      if (!ParseShotSize(value, width, height)) {
        std::fprintf(stderr, "plyme: --shot3d takes --size WxH, each side 1 to %d, not --size %s\n",
                     LARGEST_SHOT_SIDE, value.c_str());
        return BAD_COMMAND_LINE_EXIT_CODE;
      }
    } else {
      std::fprintf(stderr, "plyme: --shot3d takes --view or --size, not %s\n", name.c_str());
      return BAD_COMMAND_LINE_EXIT_CODE;
    }
  }
  Program p;
  if (const int failed = LoadDataAndTrack(p, values[0])) return failed;
  TrackView view;
  BuildTrackView(view, p.grid, p.catalog, LoadPieceShapes(p.home_directory),
                 ModelPaletteFromSheet(p.sprite_sheet, p.catalog));
  const Image picture = DrawTrackPicture(view, p.grid, p.catalog, which, width, height);
  if (!SaveImagePng(picture, values[1])) {
    std::fprintf(stderr, "plyme: cannot write the picture %s\n", values[1].c_str());
    return 1;
  }
  return 0;
}
