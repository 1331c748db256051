// Review pictures of the sprite sheet as the program shows it, drawn on the
// headless screen with the program's own loader and puts:
//   sheet_screenshot HOME/ OUT_DIR/ [TRACK.trk ...]
// writes palette_screen.png (the twelve palette pages as the panel draws
// them), palette_screen_low_colour.png (the same in the 16-bit mode),
// map_pieces.png (the pieces that must read apart on the map, laid out on a
// grid) and, per track, track_NAME.png (the track as the grid draws it), each
// also at 200 % as *_2x.png.
#include <cstdio>
#include <string>

#include "files/track_file.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "platform/headless_script.h"
#include "platform/screen.h"
#include "render/bitmap_font.h"
#include "render/grid_drawing.h"
#include "render/sprite_sheet.h"
#include "ui/text_encoding.h"

namespace {

constexpr Colour BACKGROUND = 0xFF1E1E32, PALETTE_GREEN = 0xFF0B641B, BLACK = 0xFF000000;

Image Doubled(const Image& image) {
  Image out = CreateImage(image.width * 2, image.height * 2, 0);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.At(x, y) = image.At(x / 2, y / 2);
  return out;
}

bool SaveBoth(const std::string& base) {
  Image screen;
  GrabImage(nullptr, {0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1}, screen);
  return SaveImagePng(screen, base + ".png") && SaveImagePng(Doubled(screen), base + "_2x.png");
}

void GridLines(int x, int y) {
  for (int i = 0; i <= 6; ++i) {
    DrawLine(nullptr, x, y + 22 * i, x + 131, y + 22 * i, BLACK);
    DrawLine(nullptr, x + 22 * i, y, x + 22 * i, y + 131, BLACK);
  }
}

// The palette as the panel shows each page.
void DrawPalettePages(const SpriteSheet& sheet, bool low_colour) {
  const PutMode blend = low_colour ? PutMode::Transparent : PutMode::AlphaBlend;
  FillBox(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, BACKGROUND);
  for (int page = 0; page < 12; ++page) {
    int x = 16 + 168 * (page % 6), y = 40 + 200 * (page / 6);
    char label[8];
    std::snprintf(label, sizeof label, "F%d", page + 1);
    DrawDefaultText(nullptr, x, y - 20, label, 0xFFC8C8C8);
    if (page < 10) {
      FillBox(nullptr, x, y, x + 131, y + 131, PALETTE_GREEN);
      GridLines(x, y);
      PutImage(nullptr, x, y, sheet.image, {132 * (page % 5), 132 * (page / 5), 132 * (page % 5) + 131, 132 * (page / 5) + 131},
               blend);
    } else if (page == 10) {
      PutImage(nullptr, x, y, sheet.image, {0, 264, 131, 395}, PutMode::Copy);
      GridLines(x, y);
    } else {
      FillBox(nullptr, x, y, x + 131, y + 131, PALETTE_GREEN);
      DrawBox(nullptr, x, y, x + 132, y + 132, BLACK);
      PutImage(nullptr, x + 22, y + 44, sheet.image, {44, 308, 87, 351}, PutMode::Copy);
      PutImage(nullptr, x + 66, y + 44, sheet.image, {44, 352, 87, 395}, PutMode::Copy);
    }
  }
  // The whole sheet under the pages, over the palette green, for reference.
  FillBox(nullptr, 16, 420, 16 + 659, 420 + 307, PALETTE_GREEN);
  PutImage(nullptr, 16, 420, sheet.image, {0, 264, 659, 571}, blend);
}

// The track as the editor's grid shows it (grid lines off), by the editor's
// own cell drawing, so chains, fillers and shores look as they do there.
void DrawTrack(const SpriteSheet& sheet, const TileCatalog& catalog, const TrackGrid& grid) {
  FillBox(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, BACKGROUND);
  EditorState editor;
  editor.show_grid = false;
  editor.show_conflicts = false;
  GridScene scene;
  scene.grid = &grid;
  scene.catalog = &catalog;
  scene.editor = &editor;
  scene.sheet = &sheet;
  scene.origin_x = 16;
  scene.origin_y = 16;
  DrawGrid(scene);
}

// The pieces that must read apart at a glance: a hill and a pit (every
// slope against the plateau), single tunnels and runs of them, the three
// ramp kinds in every direction and as jumps over their raised road, and the
// eight corks up/down.
TrackGrid MapPieces() {
  TrackGrid grid;
  auto terrain = [&](int x, int y, int code) { grid.At(x, y).terrain = static_cast<std::uint8_t>(code); };
  auto element = [&](int x, int y, int code) { grid.At(x, y).track = static_cast<std::uint8_t>(code); };
  // The hill: plateau in the middle, slopes and outer corners round it.
  for (int y = 3; y <= 4; ++y)
    for (int x = 3; x <= 4; ++x) terrain(x, y, 6);
  for (int k = 3; k <= 4; ++k) terrain(k, 2, 9), terrain(k, 5, 7), terrain(2, k, 10), terrain(5, k, 8);
  terrain(2, 2, 13), terrain(5, 2, 12), terrain(2, 5, 14), terrain(5, 5, 11);
  // The pit: grass in a ring of slopes with inner corners, in a plateau.
  for (int y = 2; y <= 6; ++y)
    for (int x = 8; x <= 12; ++x) terrain(x, y, 6);
  terrain(9, 3, 15), terrain(10, 3, 7), terrain(11, 3, 18), terrain(9, 4, 8), terrain(10, 4, 0);
  terrain(11, 4, 10), terrain(9, 5, 16), terrain(10, 5, 9), terrain(11, 5, 17);
  element(15, 2, 0x42), element(17, 2, 0x43);
  for (int k = 0; k < 3; ++k) element(19 + k, 2, 0x43), element(23, 2 + k, 0x42);
  // Elevated, bridge and solid ramps, up E, W, N and S, then a jump of each
  // kind over its own raised road.
  const int ramps[3] = {0x24, 0x38, 0x5F}, roads[3] = {0x23, 0x68, 0x64};
  for (int kind = 0; kind < 3; ++kind) {
    const int y = 8 + 2 * kind;
    for (int k = 0; k < 4; ++k) element(2 + 2 * k, y, ramps[kind] + k);
    element(12, y, ramps[kind]), element(13, y, roads[kind]), element(14, y, ramps[kind] + 1);
  }
  for (int k = 0; k < 8; ++k) {
    const int x = 2 + 3 * k, y = 16;
    element(x, y, 0x75 + k), element(x + 1, y, FILLER_SIDE);
    element(x, y + 1, FILLER_BOTTOM), element(x + 1, y + 1, FILLER_CORNER);
  }
  return grid;
}

std::string BaseName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: sheet_screenshot HOME/ OUT_DIR/ [TRACK.trk ...]\n");
    return 2;
  }
  std::string home = argv[1], out = argv[2];
  ScreenOptions options;
  options.backend = Backend::Headless;
  ConfigureScreen(options);
  SetHeadlessScript({});
  if (OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 2) != 0) return 1;
  SpriteSheet sheet = LoadSpriteSheet(home, "biggfx", false);
  TileCatalog catalog = LoadTileCatalog(home);
  if (sheet.image.Empty()) {
    std::fprintf(stderr, "sheet_screenshot: no sprite sheet in %s\n", home.c_str());
    return 1;
  }
  DrawPalettePages(sheet, false);
  // Both fonts on national letters, as the title bar and the dialogs show them.
  const std::string sample = "\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p "
                             "\xE2\x82\xAC 5 \xC3\x87" "a va? \xC2\xBFSe\xC3\xB1or? Stra\xC3\x9F" "e \xE4\xB8\xAD";
  BitmapFont font = LoadBitmapFont(home, "latin1p");
  DrawFontText(font, nullptr, 16, 731, ToBitmapFontText(DecodeUtf8(sample)), 0xFFFFFFFF);
  DrawDefaultText(nullptr, 16, 750, ToBuiltInFontText(DecodeUtf8(sample)), 0xFFC8C8C8);
  bool ok = SaveBoth(out + "palette_screen");
  // The low-colour mode: the sheet cut at half alpha, put with the transparent key.
  DrawPalettePages(LoadSpriteSheet(home, "biggfx", true), true);
  ok &= SaveBoth(out + "palette_screen_low_colour");
  DrawTrack(sheet, catalog, MapPieces());
  ok &= SaveBoth(out + "map_pieces");
  for (int i = 3; i < argc; ++i) {
    TrackGrid grid;
    if (!ReadTrackFromFile(argv[i], grid)) continue;
    DrawTrack(sheet, catalog, grid);
    ok &= SaveBoth(out + "track_" + BaseName(argv[i]));
  }
  CloseScreen();
  return ok ? 0 : 1;
}
