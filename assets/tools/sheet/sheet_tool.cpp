// Draws the sprite sheet biggfx.tga from the element table (what each piece
// is: kind, surface, orientation, openings) and the built tile catalog
// (where each picture goes), so the pictures follow from the same facts.
//
//   sheet_tool ELEMENTS.tsv XLATION.dat OUT.tga [CONTACT.png PALETTE.png]
//   sheet_tool --icon SIZE OUT.png      the program's icon alone
//
// With the two optional outputs it also writes the review pictures: every
// element at 2x with its code and name, and the twelve palette pages as the
// panel shows them, at 1x and 2x.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "art.h"
#include "icon_art.h"
#include "model/tile_catalog.h"
#include "platform/fs.h"
#include "render/sprite_sheet.h"
#include "tile_table.h"

namespace {

constexpr int SHEET_COLUMNS = 30, SHEET_ROWS = 27;
constexpr int SHEET_WIDTH = SHEET_COLUMNS * CELL, SHEET_HEIGHT = SHEET_ROWS * CELL;  // 660 x 594

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "sheet_tool: %s\n", message.c_str());
  std::exit(1);
}

std::map<int, ElementFacts> ReadFacts(const std::string& path) {
  std::string error;
  auto table = ReadTable(path, error);
  if (!table) Fail(error);
  std::map<int, ElementFacts> facts;
  for (const TableRow& row : table->rows) {
    auto field = [&](const char* name) -> const std::string& {
      auto it = row.find(name);
      if (it == row.end()) Fail(path + ": no column " + name);
      return it->second;
    };
    ElementFacts f;
    f.code = std::stoi(field("code"), nullptr, 16);
    f.kind = field("kind");
    f.surface = field("surface");
    f.hand = field("hand");
    f.dir = field("dir").size() == 1 ? SideFromLetter(field("dir")[0]) : SIDE_NONE;
    f.w = std::stoi(field("w"));
    f.h = std::stoi(field("h"));
    f.name = field("name");
    std::string openings = field("openings");
    if (openings != "-") {
      std::size_t start = 0;
      while (start < openings.size()) {
        std::size_t end = openings.find(' ', start);
        if (end == std::string::npos) end = openings.size();
        std::string word = openings.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        Opening o;
        o.side = SideFromLetter(word[0]);
        std::size_t plus = word.find('+');
        o.edge = word.substr(2, plus == std::string::npos ? std::string::npos : plus - 2);
        o.offset = plus == std::string::npos ? 0 : 1;
        if (o.side == SIDE_NONE || word[1] != ':') Fail(path + ": bad opening '" + word + "'");
        f.openings.push_back(o);
      }
    }
    facts[f.code] = f;
  }
  return facts;
}

// Every 22-pixel cell of the sheet belongs to one picture at most.  Two
// areas claiming a cell must be the same picture (a palette slot and the
// sprite of its element), else the layout is inconsistent and the build stops.
struct Sheet {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  std::map<std::pair<int, int>, std::string> owner;

  bool Claim(int column, int row, const std::string& job) {
    if (column < 0 || row < 0 || column >= SHEET_COLUMNS || row >= SHEET_ROWS)
      Fail(job + " lies outside the sheet at cell " + std::to_string(column) + "," + std::to_string(row));
    auto [it, fresh] = owner.emplace(std::pair{column, row}, job);
    if (!fresh && it->second != job)
      Fail("cell " + std::to_string(column) + "," + std::to_string(row) + " is claimed by " + it->second + " and " + job);
    return fresh;
  }

  // Draws `paint` with its origin at cell (column, row) unless the same job
  // has already drawn there.
  void Place(int column, int row, int columns, int rows, const std::string& job, const std::function<void(cairo_t*)>& paint) {
    bool fresh = false;
    for (int dy = 0; dy < rows; ++dy)
      for (int dx = 0; dx < columns; ++dx) fresh |= Claim(column + dx, row + dy, job + Part(dx, dy, columns, rows));
    if (!fresh) return;
    cairo_save(cr);
    cairo_translate(cr, CELL * column, CELL * row);
    cairo_rectangle(cr, 0, 0, CELL * columns, CELL * rows);
    cairo_clip(cr);
    paint(cr);
    cairo_restore(cr);
  }

  static std::string Part(int dx, int dy, int columns, int rows) {
    if (columns == 1 && rows == 1) return "";
    return "/" + std::to_string(dx) + std::to_string(dy);
  }
};

std::string ElementJob(int code) {
  char text[16];
  std::snprintf(text, sizeof text, "element %02X", code);
  return text;
}

std::string TerrainJob(int t) { return "terrain " + std::to_string(t); }

// A one-cell summary of a two-cell piece for the debug view: the whole piece
// at half size, framed.
void DrawDebugPicture(cairo_t* cr, const ElementFacts& f) {
  Crisp(cr);
  FillRect(cr, 0, 0, CELL, CELL, 0x70101020);
  cairo_save(cr);
  double scale = 1.0 / std::max(f.w, f.h);
  cairo_translate(cr, (CELL - CELL * f.w * scale) / 2, (CELL - CELL * f.h * scale) / 2);
  cairo_scale(cr, scale, scale);
  DrawElement(cr, f);
  cairo_restore(cr);
  Crisp(cr);
  OutlineRect(cr, 0, 0, CELL, CELL, 0xFF40E0E0);
  // Corner tick where the anchor is.
  FillRect(cr, 1, 1, 3, 1, 0xFFFFFFFF);
  FillRect(cr, 1, 1, 1, 3, 0xFFFFFFFF);
}

// The tunnel chain: a run of tunnels shows one long roof, mouths only at its ends.
void DrawChain(Sheet& sheet, const std::map<int, ElementFacts>& facts) {
  const ElementFacts& vertical = facts.at(0x42);
  const ElementFacts& horizontal = facts.at(0x43);
  // Row 16: 0x43 with a neighbour right only, both, left only; row 17 the same for 0x42 below/above.
  for (int k = 0; k < 3; ++k) {
    bool mouth_first = k == 0, mouth_last = k == 2;
    sheet.Place(7 + k, 16, 1, 1, "tunnel chain E-W " + std::to_string(k), [&](cairo_t* cr) {
      // 0x43's openings run east then west; the west mouth shows on the chain's first piece.
      const Opening& first = horizontal.openings[0];
      bool west_first = first.side == SIDE_W;
      bool west = mouth_first, east = mouth_last;
      DrawTunnelChainPiece(cr, horizontal, west_first ? west : east, west_first ? east : west);
    });
    sheet.Place(7 + k, 17, 1, 1, "tunnel chain N-S " + std::to_string(k), [&](cairo_t* cr) {
      const Opening& first = vertical.openings[0];
      bool north_first = first.side == SIDE_N;
      bool north = mouth_first, south = mouth_last;
      DrawTunnelChainPiece(cr, vertical, north_first ? north : south, north_first ? south : north);
    });
  }
}

// Scenery kinds of the scenery dialog: base code and icon cell.
struct SceneryIcon {
  int code, column, row;
};
constexpr SceneryIcon SCENERY_ICONS[] = {{0x99, 24, 6}, {0x98, 24, 7}, {0x97, 24, 8}, {0x9A, 24, 9}, {0xA3, 26, 6},
                                         {0x9F, 26, 7}, {0x9B, 26, 8}, {0xA7, 26, 9}, {0xAF, 26, 11}, {0xAB, 26, 10}};

void DrawSheet(Sheet& sheet, const std::map<int, ElementFacts>& facts, const TileCatalog& catalog) {
  auto element = [&](int code) -> const ElementFacts& {
    auto it = facts.find(code);
    if (it == facts.end()) Fail("no facts for code " + ElementJob(code));
    return it->second;
  };
  auto drawable = [&](int code) {
    auto it = facts.find(code);
    return it != facts.end() && it->second.kind != "none";
  };
  auto place_element = [&](int code, int column, int row) {
    const ElementFacts& f = element(code);
    sheet.Place(column, row, f.w, f.h, ElementJob(code), [&](cairo_t* cr) { DrawElement(cr, f); });
  };

  // Palette pages 0..9: each slot's piece, a two-cell piece across its slots.
  for (int page = 0; page < 10; ++page) {
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 6; ++c) {
        int code = catalog.PaletteCode(page, c, r);
        if (code == 0 || !drawable(code)) continue;
        const ElementFacts& f = element(code);
        bool left_same = c > 0 && catalog.PaletteCode(page, c - 1, r) == code && f.w == 2;
        bool up_same = r > 0 && catalog.PaletteCode(page, c, r - 1) == code && f.h == 2;
        if (left_same || up_same) continue;
        place_element(code, 6 * (page % 5) + c, 6 * (page / 5) + r);
      }
    }
  }
  // Every element at its sprite cell (the same picture where it is a slot).
  for (const auto& [code, f] : facts) {
    if (f.kind == "none") continue;
    const TileInfo& t = catalog.tiles[code];
    place_element(code, t.sprite_column, t.sprite_row);
    if (f.w * f.h > 1)
      sheet.Place(t.debug_sprite_column, t.debug_sprite_row, 1, 1, "debug " + ElementJob(code),
                  [&f = f](cairo_t* cr) { DrawDebugPicture(cr, f); });
  }
  // Scenery kind icons and the title icon are the scenery pieces' own pictures.
  for (const SceneryIcon& icon : SCENERY_ICONS) place_element(icon.code, icon.column, icon.row);

  // Terrain: each terrain at its cell; the terrain page shows grass in its empty slots.
  for (int t = 0; t < TERRAIN_CODES; ++t) {
    const TerrainInfo& info = catalog.terrains[t];
    sheet.Place(info.sprite_column + 2, info.sprite_row + 1, 1, 1, TerrainJob(t), [t](cairo_t* cr) { DrawTerrain(cr, t); });
  }
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      int t = catalog.PaletteCode(10, c, r);
      if (t < TERRAIN_CODES) sheet.Place(c, 12 + r, 1, 1, TerrainJob(t), [t](cairo_t* cr) { DrawTerrain(cr, t); });
    }

  sheet.Place(7, 12, 6, 2, "page tabs", DrawPageTabs);
  // The program's icon: for the title bar, and at twice the size for the window.
  sheet.Place(PLYME_ICON_COLUMN, PLYME_ICON_ROW, 1, 1, "program icon", [](cairo_t* cr) { DrawPlymeIcon(cr, CELL); });
  sheet.Place(PLYME_ICON_COLUMN, PLYME_ICON_ROW + 1, 2, 2, "program icon 2x", [](cairo_t* cr) { DrawPlymeIcon(cr, 2 * CELL); });
  sheet.Place(13, 12, 8, 10, "menu", [](cairo_t* cr) {
    for (int n = 0; n < MENU_BUTTONS; ++n) {
      cairo_save(cr);
      cairo_translate(cr, 44 * (n % 4), 44 * (n / 4));
      DrawMenuButton(cr, n);
      cairo_restore(cr);
    }
  });
  for (int i = 0; i < STATUS_ICONS; ++i) {
    sheet.Place(21 + i, 12, 1, 1, "status off " + std::to_string(i), [i](cairo_t* cr) { DrawStatusIcon(cr, i, IconLook::Off); });
    sheet.Place(21 + i, 13, 1, 1, "status pressed " + std::to_string(i), [i](cairo_t* cr) { DrawStatusIcon(cr, i, IconLook::Pressed); });
    sheet.Place(21 + i, 14, 1, 1, "status on " + std::to_string(i), [i](cairo_t* cr) { DrawStatusIcon(cr, i, IconLook::On); });
  }
  const std::pair<Marker, std::pair<int, int>> markers[] = {
      {Marker::OddTerrain, {6, 12}},       {Marker::TerrainConflict, {6, 13}},  {Marker::UnknownCode, {6, 14}},
      {Marker::SlopeNorthSouth, {6, 15}},  {Marker::SlopeWestEast, {7, 15}},    {Marker::WaterConflict, {6, 16}},
      {Marker::Tint, {8, 15}},             {Marker::TintLowColour, {9, 15}},    {Marker::DebugFillerCorner, {7, 14}},
      {Marker::DebugFillerSouth, {8, 14}}, {Marker::DebugFillerEast, {9, 14}},
  };
  for (auto [marker, cell] : markers)
    sheet.Place(cell.first, cell.second, 1, 1, "marker " + std::to_string(static_cast<int>(marker)),
                [m = marker](cairo_t* cr) { DrawMarker(cr, m); });
  // The quiet stand-in for a terrain code the game does not know is plain grass.
  sheet.Place(0, 12, 1, 1, TerrainJob(0), [](cairo_t* cr) { DrawTerrain(cr, 0); });
  DrawChain(sheet, facts);

  // Backgrounds: preview strips of ten cells in rows 22..26, and the panel's
  // 16-pixel icons at 16-pixel cells (31 + i, 21 + b), a smaller copy.
  for (int b = 0; b < 5; ++b)
    sheet.Place(0, 22 + b, 10, 1, "background strip " + std::to_string(b),
                [b](cairo_t* cr) { DrawHorizon(cr, b, 10 * CELL, CELL); });
  for (int column = 22; column <= 29; ++column)
    for (int row = 15; row <= 18; ++row) sheet.Claim(column, row, "background icons");
  cairo_save(sheet.cr);
  for (int b = 0; b < 5; ++b) {
    cairo_save(sheet.cr);
    cairo_translate(sheet.cr, 16 * 31, 16 * (21 + b));
    DrawHorizon(sheet.cr, b, 160, 16);
    cairo_restore(sheet.cr);
  }
  cairo_restore(sheet.cr);
}

// The pixels, not premultiplied, 0xAARRGGBB.
std::vector<std::uint32_t> Pixels(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = row[x], a = p >> 24;
      if (a == 0) {
        out[y * w + x] = 0;
        continue;
      }
      auto un = [&](int s) { return std::min<std::uint32_t>(255, ((p >> s & 0xFF) * 255 + a / 2) / a) << s; };
      out[y * w + x] = a << 24 | un(16) | un(8) | un(0);
    }
  }
  return out;
}

// Run-length encoded true-colour TGA, 32 bits with 8 alpha bits, rows from the
// top (descriptor bit 5), no image ID and no colour map.
Bytes EncodeTga(const std::vector<std::uint32_t>& pixels, int w, int h) {
  Bytes out(18, 0);
  out[2] = 10;
  out[12] = w & 0xFF;
  out[13] = w >> 8;
  out[14] = h & 0xFF;
  out[15] = h >> 8;
  out[16] = 32;
  out[17] = 0x28;
  auto put = [&](std::uint32_t p) {
    out.push_back(p & 0xFF);
    out.push_back(p >> 8 & 0xFF);
    out.push_back(p >> 16 & 0xFF);
    out.push_back(p >> 24);
  };
  std::size_t i = 0, n = pixels.size();
  while (i < n) {
    std::size_t run = 1;
    while (i + run < n && run < 128 && pixels[i + run] == pixels[i]) ++run;
    if (run > 1) {
      out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
      put(pixels[i]);
      i += run;
      continue;
    }
    std::size_t raw = 1;
    while (i + raw < n && raw < 128 && !(i + raw + 1 < n && pixels[i + raw] == pixels[i + raw + 1])) ++raw;
    out.push_back(static_cast<std::uint8_t>(raw - 1));
    for (std::size_t k = 0; k < raw; ++k) put(pixels[i + k]);
    i += raw;
  }
  return out;
}

// Review pictures ------------------------------------------------------------

void PaletteBackground(cairo_t* cr, double x, double y) {
  FillRect(cr, x, y, 132, 132, 0xFF0B641B);
  for (int i = 0; i <= 6; ++i) {
    FillRect(cr, x, y + 22 * i, 132, 1, 0xFF000000);
    FillRect(cr, x + 22 * i, y, 1, 132, 0xFF000000);
  }
}

void WritePalettePreview(cairo_surface_t* sheet, const std::string& path) {
  // Twelve pages side by side at 1x (top) and the same at 2x below.
  const int W = 6 * 140 + 8, H1 = 2 * 140 + 8;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2 * W, H1 * 3);
  cairo_t* cr = cairo_create(out);
  FillRect(cr, 0, 0, 2 * W, H1 * 3, 0xFF1E1E32);
  for (int scale = 1; scale <= 2; ++scale) {
    cairo_save(cr);
    if (scale == 2) {
      cairo_translate(cr, 0, H1);
      cairo_scale(cr, 2, 2);
    }
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(sheet);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    for (int page = 0; page < 12; ++page) {
      double x = 8 + 140 * (page % 6), y = 8 + 140 * (page / 6);
      Crisp(cr);
      if (page < 10) {
        PaletteBackground(cr, x, y);
        cairo_save(cr);
        cairo_translate(cr, x - 132 * (page % 5), y - 132 * (page / 5));
        cairo_set_source(cr, pattern);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 132 * (page % 5), 132 * (page / 5), 132, 132);
        cairo_fill(cr);
        cairo_restore(cr);
      } else if (page == 10) {
        cairo_save(cr);
        cairo_translate(cr, x, y - 264);
        cairo_set_source(cr, pattern);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 264, 132, 132);
        cairo_fill(cr);
        cairo_restore(cr);
        for (int i = 0; i <= 6; ++i) {
          FillRect(cr, x, y + 22 * i, 132, 1, 0xFF000000);
          FillRect(cr, x + 22 * i, y, 1, 132, 0xFF000000);
        }
      } else {
        FillRect(cr, x, y, 132, 132, 0xFF0B641B);
        OutlineRect(cr, x, y, 133, 133, 0xFF000000);
        for (int k = 0; k < 2; ++k) {
          cairo_save(cr);
          cairo_translate(cr, x + 22 + 44 * k - 44, y + 44 - (308 + 44 * k));
          cairo_set_source(cr, pattern);
          cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
          cairo_rectangle(cr, 44, 308 + 44 * k, 44, 44);
          cairo_fill(cr);
          cairo_restore(cr);
        }
      }
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(out, path.c_str());
  cairo_surface_destroy(out);
}

void WriteContactSheet(const std::map<int, ElementFacts>& facts, const std::string& path) {
  std::vector<const ElementFacts*> list;
  for (const auto& [code, f] : facts)
    if (f.kind != "none") list.push_back(&f);
  const int columns = 6, entry_w = 260, entry_h = 100;
  const int rows = static_cast<int>((list.size() + columns - 1) / columns);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * entry_w, rows * entry_h);
  cairo_t* cr = cairo_create(out);
  FillRect(cr, 0, 0, columns * entry_w, rows * entry_h, 0xFF1E1E32);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ElementFacts& f = *list[i];
    double x = entry_w * (i % columns) + 6, y = entry_h * (i / columns) + 6;
    // The piece at 2x over grass with the palette's grid lines.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 2, 2);
    for (int dy = 0; dy < f.h; ++dy)
      for (int dx = 0; dx < f.w; ++dx) {
        cairo_save(cr);
        cairo_translate(cr, CELL * dx, CELL * dy);
        DrawTerrain(cr, 0);
        cairo_restore(cr);
      }
    DrawElement(cr, f);
    cairo_restore(cr);
    char code[8];
    std::snprintf(code, sizeof code, "%02X", f.code);
    DrawGlyphText(cr, code, x + 96, y + 4, 2, 0xFFF0D000);
    DrawGlyphText(cr, f.name, x + 96, y + 40, 1, 0xFFE6E6F0);
    DrawGlyphText(cr, f.kind, x + 96, y + 58, 1, 0xFF9090A8);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(out, path.c_str());
  cairo_surface_destroy(out);
}

}  // namespace

// The program's icon alone, for the desktop entry.
int WriteIcon(int size, const std::string& path) {
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(out);
  DrawPlymeIcon(cr, size);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(out);
  if (!ok) Fail("cannot write " + path);
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--icon") return WriteIcon(std::atoi(argv[2]), argv[3]);
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: sheet_tool ELEMENTS.tsv XLATION.dat OUT.tga [CONTACT.png PALETTE.png]\n"
                         "       sheet_tool --icon SIZE OUT.png\n");
    return 2;
  }
  auto facts = ReadFacts(argv[1]);
  auto xlation = ReadWholeFile(argv[2]);
  if (!xlation || xlation->size() != CATALOG_FILE_SIZE) Fail(std::string("cannot read the catalog ") + argv[2]);
  TileCatalog catalog = ParseTileCatalog(*xlation);

  Sheet sheet;
  sheet.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SHEET_WIDTH, SHEET_HEIGHT);
  sheet.cr = cairo_create(sheet.surface);
  DrawSheet(sheet, facts, catalog);
  cairo_destroy(sheet.cr);

  Bytes tga = EncodeTga(Pixels(sheet.surface), SHEET_WIDTH, SHEET_HEIGHT);
  if (!WriteFileAtomic(argv[3], tga)) Fail(std::string("cannot write ") + argv[3]);
  if (argc == 6) {
    WriteContactSheet(facts, argv[4]);
    WritePalettePreview(sheet.surface, argv[5]);
  }
  cairo_surface_destroy(sheet.surface);
  return 0;
}
