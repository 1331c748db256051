#include "files/track_shot.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "files/tga_image.h"
#include "platform/child_process.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace {

constexpr double CONVERTER_TIME_LIMIT_SECONDS = 30;

// The extension of the file name (not of a directory), lower-cased, with its dot.
std::string FileExtension(const std::string& path) {
  const std::size_t name_start = path.find_last_of(PATH_SEPARATOR);
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (name_start != std::string::npos && dot < name_start)) return "";
  return Lowered(path.substr(dot));
}

// The converter works in a private folder on names of our own making, so
// that nothing of the picture's name reaches it: ImageMagick would read "%d"
// in it as a number to fill in, "name[...]" as a frame selection and "*" as a
// pattern.  Only a complete result replaces the target, so a failed conversion
// never passes for success through an older file of the same name, and
// nothing of the conversion is left behind.
bool ConvertThroughBitmap(const std::string& path, const std::string& extension, const Image& picture) {
  const std::string folder = MakePrivateDirectory();
  if (folder.empty()) return false;
  const std::string bitmap = folder + "shot.bmp";
  const std::string converted = folder + "shot" + extension;
  // The format prefixes keep ImageMagick from guessing the formats.
  bool ok = SaveBitmap(picture, bitmap) &&
            RunProgram({"convert", "bmp:" + bitmap, extension.substr(1) + ":" + converted},
                       CONVERTER_TIME_LIMIT_SECONDS) == 0;
  if (ok) {
    const std::optional<Bytes> data = ReadWholeFile(converted);
    ok = data && !data->empty() && WriteFileAtomic(path, *data);
  }
  RemovePrivateDirectory(folder);
  return ok;
}

}  // namespace

Image RenderTrackShot(const GridScene& scene) {
  const EditorState& editor = *scene.editor;
  int left = 0, top = 0, width = GRID_PIXELS, height = GRID_PIXELS;
  const Selection* selection = scene.selection;
  if (selection != nullptr && selection->Exists()) {
    left = CELL_SIZE * (std::min(selection->x1, selection->x2) - 1);
    top = CELL_SIZE * (std::min(selection->y1, selection->y2) - 1);
    width = CELL_SIZE * (std::abs(selection->x2 - selection->x1) + 1);
    height = CELL_SIZE * (std::abs(selection->y2 - selection->y1) + 1);
  }
  const int extra = editor.show_grid ? 1 : 0;
  // The screen's background lies under the grid on screen, so it does here too.
  Image drawing = CreateImage(GRID_PIXELS + extra, GRID_PIXELS + extra, SCREEN_BACKGROUND);
  GridScene shot = scene;
  shot.target = &drawing;
  shot.origin_x = 0;
  shot.origin_y = 0;
  shot.selection = nullptr;
  shot.fault_mark = Cell{0, 0};  // the editor's own marks stay off the picture
  DrawGrid(shot);
  for (int y = 0; y < GRID_PIXELS; ++y)
    for (int x = 0; x < GRID_PIXELS; ++x) drawing.At(x, y) |= 0xFF000000u;
  Image picture;
  GrabImage(&drawing, Rect{left, top, left + width - 1 + extra, top + height - 1 + extra}, picture);
  return picture;
}

bool WriteTrackShot(const std::string& path, const Image& picture) {
  std::string target = path;
  std::string extension = FileExtension(path);
  if (extension.empty()) {
    extension = ".tga";
    target += extension;
  }
  if (picture.Empty()) return false;
  if (extension == ".tga") return WriteTgaImage(target, picture);
  if (extension == ".bmp") return SaveBitmap(picture, target);
  if (extension == ".png") return SaveImagePng(picture, target);
  if (extension == ".jpg" || extension == ".pcx" || extension == ".gif")
    return ConvertThroughBitmap(target, extension, picture);
  return false;
}
