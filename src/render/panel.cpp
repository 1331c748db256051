/*
 * Draws the panel to the left of the grid straight onto the screen and keeps the two status lines
 * inside its info box. DrawPanel erases the whole area and then calls the part drawers in turn,
 * which read the scene and mostly rely on that erased ground. The status writers all go through
 * WriteStatus, which builds the text, draws it and records source, position and text in the
 * scene's shared status record. RefreshStatus compares that record with what the same source would
 * say now and rewrites only on a difference. DrawPanel empties the recorded text, so a
 * RefreshStatus after it puts the lines back.
 */
#include "render/panel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/screen.h"
#include "platform/text.h"
#include "render/grid_drawing.h"
#include "render/sprite_sheet.h"

namespace {

constexpr Colour FRAME_LIGHT = 0xFF37416E;
constexpr Colour FRAME_DARK = 0xFF141414;
constexpr Colour PALETTE_GREEN = 0xFF0B641B;
constexpr Colour TAB_MARK = 0xFF28A0A0;
constexpr Colour STATUS_INK = 0xFFC8C8C8;
constexpr Colour BACKGROUND_NAME_INK = 0xFF46C8F0;
constexpr Colour CHAOTIC_INK = 0xFFF0A032;
constexpr Colour SWATCH_EMPTY = 0xFF646464;
constexpr Colour WHITE = 0xFFFFFFFF;
constexpr Colour BLACK = 0xFF000000;

constexpr int OPTION_ICONS = 9;
Image* const SCREEN = nullptr;  // the panel is always drawn on the screen
constexpr int STATUS_LINE_1 = 494;
constexpr int STATUS_LINE_2 = 510;

// Two one-pixel outlines, the dark one a pixel right of and above the light one.
void DoubleOutline(int x1, int y1, int x2, int y2) {
  DrawBox(SCREEN, x1, y1, x2, y2, FRAME_LIGHT);
  DrawBox(SCREEN, x1 + 1, y1 - 1, x2 + 1, y2 - 1, FRAME_DARK);
}

// Page pictures, tabs and other sheet areas put with this mode let what was painted before show
// through, so their ground must be drawn first.
PutMode SheetMode(const PanelScene& scene) {
  return scene.editor->low_colour ? PutMode::Transparent : PutMode::AlphaBlend;
}

// Takes a width and height, while Rect holds inclusive corners, hence the minus one on each.
void PutSheetArea(const PanelScene& scene, int x, int y, int sx, int sy, int w, int h, PutMode mode) {
  PutImage(SCREEN, x, y, scene.sheet->image, Rect{sx, sy, sx + w - 1, sy + h - 1}, mode);
}

void Tile(const PanelScene& scene, int column, int row, int x, int y) {
  DrawTile(*scene.sheet, column, row, SCREEN, x, y, scene.editor->low_colour);
}

void DrawOptionIcons(const PanelScene& scene) {
  const EditorState& e = *scene.editor;
  // The order here is the order of the icons on the screen and of sheet columns 21 to 29; row 14
  // holds the lit pictures and row 12 the unlit ones. The last entry is constant, so the ninth
  // icon keeps its row 12 picture.
  const bool on[OPTION_ICONS] = {scene.clipboard_filled, e.show_conflicts, e.allow_conflicts,
                                 e.debug_view,           e.show_grid,      e.paste_track,
                                 e.paste_terrain,        e.colouring_mode, false};
  for (int i = 0; i < OPTION_ICONS; ++i) Tile(scene, 21 + i, on[i] ? 14 : 12, 70 + 22 * i, 444);
}

// Shared by DrawGameLine and InGameLine, so that the area that answers to the pointer is exactly
// the area drawn. All four bounds are inclusive.
constexpr int GAME_LINE_LEFT = 16, GAME_LINE_RIGHT = 330, GAME_LINE_TOP = 467, GAME_LINE_BOTTOM = 482;
constexpr Colour GAME_ACCEPTS_INK = 0xFF78D278;
constexpr Colour GAME_REFUSES_INK = 0xFFF0A032;

void DrawBackground(const PanelScene& scene) {
  const std::uint8_t b = scene.grid->background;
  DrawCentredDefaultText(SCREEN, 100, 704, BackgroundName(b), BACKGROUND_NAME_INK);
  // Codes 0 to 4 each have a strip of ten 16-pixel icons in sheet rows 21 to 25. Any higher code
  // has no strip, so a word takes its place below the numbered name that BackgroundName gives.
  if (b <= 4) {
    for (int i = 0; i < 10; ++i) DrawIcon(*scene.sheet, 31 + i, 21 + b, 20 + 16 * i, 728, scene.editor->low_colour);
  } else {
    DrawCentredDefaultText(SCREEN, 100, 728, "Chaotic", CHAOTIC_INK);
  }
}

void DrawInfoBox(const PanelScene& scene) {
  const EditorState& e = *scene.editor;
  if (!e.colouring_mode) {
    DoubleOutline(16, 484, 330, 531);
    return;
  }
  // Colouring mode splits the wide box in two: the status lines move into the left part, which is
  // why StatusCentre and MessageAreaOf depend on the same flag, and the right part holds the two
  // colour swatches.
  DoubleOutline(16, 484, 181, 531);
  DoubleOutline(198, 484, 330, 531);
  // Colour 0 means no colour chosen and gets a grey outline instead of a filled swatch.
  if (e.background_colour != 0)
    FillBox(SCREEN, 214, 498, 235, 519, e.background_colour);
  else
    DrawBox(SCREEN, 214, 498, 235, 519, SWATCH_EMPTY);
  // Two nested outlines make the swatch border two pixels thick, like the region borders on the
  // grid.
  if (e.border_colour != 0) {
    DrawBox(SCREEN, 246, 498, 267, 519, e.border_colour);
    DrawBox(SCREEN, 247, 499, 266, 518, e.border_colour);
  } else {
    DrawBox(SCREEN, 246, 498, 267, 519, SWATCH_EMPTY, DASH_DOTTED);
  }
}

// The tests run upwards and each relies on the one before: 0 is grass, 1 to 5 water, 6 up to the
// last valid code mountain. Codes from TERRAIN_CODES on can occur and are named too.
std::string TerrainGroupName(std::uint8_t terrain) {
  if (terrain == 0) return "Grass";
  if (terrain <= 5) return "Water";
  if (terrain < TERRAIN_CODES) return "Mountain";
  return "Invalid";
}

// The preview shows the current piece enlarged by the largest whole factor
// that fits above its name, over grass as it will stand on the track.
constexpr int PREVIEW_LEFT = 18, PREVIEW_RIGHT = 180, PREVIEW_TOP = 551, PREVIEW_NAME_Y = 658;

// The room is 163 x 105 pixels. One cell (22 x 22) allows factors 7 and 4, so 4 is taken and the
// 88 x 88 result lands at (55, 559); a piece two cells wide and one high (44 x 22) allows 3 and 4
// and is drawn three times its size.
void DrawEnlarged(int columns, int rows, const std::function<void(Image&)>& paint) {
  Image picture = CreateImage(22 * columns, 22 * rows, SCREEN_BACKGROUND);
  paint(picture);
  const int room_w = PREVIEW_RIGHT - PREVIEW_LEFT + 1, room_h = PREVIEW_NAME_Y - 2 - PREVIEW_TOP;
  const int scale = std::max(1, std::min(room_w / picture.width, room_h / picture.height));
  Image enlarged = CreateImage(picture.width * scale, picture.height * scale, 0);
  for (int y = 0; y < picture.height; ++y) {
    // Builds the first enlarged row by repeating each pixel, then copies that row for the rest of
    // the factor. Writing through a pointer relies on the pixels of an image row lying next to
    // each other.
    Colour* first = &enlarged.At(0, y * scale);
    for (int x = 0; x < picture.width; ++x) std::fill_n(first + x * scale, scale, picture.At(x, y));
    for (int k = 1; k < scale; ++k) std::copy_n(first, enlarged.width, &enlarged.At(0, y * scale + k));
  }
  const int x = PREVIEW_LEFT + (room_w - enlarged.width) / 2, y = PREVIEW_TOP + (room_h - enlarged.height) / 2;
  PutImage(SCREEN, x, y, enlarged, PutMode::Copy);
}

void DrawPreview(const PanelScene& scene) {
  const EditorState& e = *scene.editor;
  DrawBox(SCREEN, 16, 549, 181, 679, FRAME_LIGHT);
  DrawBox(SCREEN, 17, 548, 182, 678, FRAME_DARK);
  const SpriteSheet& sheet = *scene.sheet;
  std::string name;
  if (e.palette_page >= PAGE_TERRAIN) {
    // The terrain code indexes the catalog, so an invalid one must not get that far: the preview
    // then stays without a picture and only the name "Invalid" appears.
    if (e.current_terrain < TERRAIN_CODES) {
      const TerrainInfo& info = scene.catalog->terrains[e.current_terrain];
      DrawEnlarged(1, 1, [&](Image& picture) {
        DrawTile(sheet, info.sprite_column + 2, info.sprite_row + 1, &picture, 0, 0, e.low_colour);
      });
    }
    name = TerrainGroupName(e.current_terrain);
  } else {
    const TileInfo& tile = scene.catalog->tiles[e.current_element];
    const int w = tile.width == 2 ? 2 : 1;
    const int h = tile.height == 2 ? 2 : 1;
    const TerrainInfo& grass = scene.catalog->terrains[0];
    DrawEnlarged(w, h, [&](Image& picture) {
      for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) {
          // Grass goes down first in each cell because the element's sprite is laid over it. The
          // parts of a larger piece sit side by side in the sheet, so dx and dy step through both
          // the sheet and the picture.
          DrawTile(sheet, grass.sprite_column + 2, grass.sprite_row + 1, &picture, 22 * dx, 22 * dy, e.low_colour);
          DrawTile(sheet, tile.sprite_column + dx, tile.sprite_row + dy, &picture, 22 * dx, 22 * dy, e.low_colour);
        }
    });
    name = Trimmed(tile.Name());
  }
  DrawCentredDefaultText(SCREEN, 99, PREVIEW_NAME_Y, name, WHITE);
}

void DrawPaletteLines() {
  // One line more than there are slots, so that the last one closes the right and bottom edges.
  for (int i = 0; i <= PALETTE_SIDE; ++i) {
    DrawLine(SCREEN, PALETTE_X, PALETTE_Y + 22 * i, PALETTE_X + 131, PALETTE_Y + 22 * i, BLACK);
    DrawLine(SCREEN, PALETTE_X + 22 * i, PALETTE_Y, PALETTE_X + 22 * i, PALETTE_Y + 131, BLACK);
  }
}

// Roads run to the edges of their pictures, so pieces in neighbouring slots
// would run into one another: a line between slots that hold different
// pieces (none through the parts of one two-cell piece).
void DrawSlotSeparators(const PanelScene& scene, int page) {
  const TileCatalog& catalog = *scene.catalog;
  // True when the line between two neighbouring slots would cut through one piece: both hold the
  // same code and the piece measures two cells across that line, height for slots one above the
  // other, width for slots side by side. Code 0 is an empty slot, so two empty neighbours still
  // get their line.
  auto same_piece = [&](int c1, int r1, int c2, int r2) {
    const std::uint8_t code = catalog.PaletteCode(page, c1, r1);
    const TileInfo& tile = catalog.tiles[code];
    return code != 0 && code == catalog.PaletteCode(page, c2, r2) && (c1 == c2 ? tile.height : tile.width) == 2;
  };
  // Each line in as few runs as the pieces allow.
  for (int i = 1; i < PALETTE_SIDE; ++i) {
    // `to` runs on until a piece bridges the line, the run up to there is drawn, and the bridged
    // slot is skipped. With a bridge at slot 2 the first run covers pixels 0 to 43 and the next
    // one starts at 66.
    for (int from = 0; from < PALETTE_SIDE;) {
      int to = from;
      while (to < PALETTE_SIDE && !same_piece(i - 1, to, i, to)) ++to;
      if (to > from) DrawLine(SCREEN, PALETTE_X + 22 * i, PALETTE_Y + 22 * from, PALETTE_X + 22 * i, PALETTE_Y + 22 * to - 1, BLACK);
      from = to + 1;
    }
    for (int from = 0; from < PALETTE_SIDE;) {
      int to = from;
      while (to < PALETTE_SIDE && !same_piece(to, i - 1, to, i)) ++to;
      if (to > from) FillBox(SCREEN, PALETTE_X + 22 * from, PALETTE_Y + 22 * i, PALETTE_X + 22 * to - 1, PALETTE_Y + 22 * i, BLACK);
      from = to + 1;
    }
  }
}

void DrawPalette(const PanelScene& scene) {
  const int page = scene.editor->palette_page;
  if (page == PAGE_TERRAIN) {
    // The terrain picture is copied opaquely, so here the lines have to come after it.
    PutSheetArea(scene, PALETTE_X, PALETTE_Y, 0, 264, 132, 132, PutMode::Copy);
    DrawPaletteLines();
  } else if (page == PAGE_TERRAIN_TOOLS) {
    FillBox(SCREEN, PALETTE_X, PALETTE_Y, PALETTE_X + 131, PALETTE_Y + 131, PALETTE_GREEN);
    DrawBox(SCREEN, PALETTE_X, PALETTE_Y, PALETTE_X + 132, PALETTE_Y + 132, BLACK);
    PutSheetArea(scene, 220, 592, 44, 308, 44, 44, PutMode::Copy);
    PutSheetArea(scene, 264, 592, 44, 352, 44, 44, PutMode::Copy);
  } else if (page < PAGE_TERRAIN) {
    FillBox(SCREEN, PALETTE_X, PALETTE_Y, PALETTE_X + 131, PALETTE_Y + 131, PALETTE_GREEN);
    DrawPaletteLines();
    // Element pages lie in the sheet five to a row, 132 pixels square: page 7 is taken from (264,
    // 132). The picture goes over the green and the lines and can cover the lines, so the
    // separators are drawn last.
    PutSheetArea(scene, PALETTE_X, PALETTE_Y, 132 * (page % 5), 132 * (page / 5), 132, 132, SheetMode(scene));
    DrawSlotSeparators(scene, page);
  }
}

void DrawTabs(const PanelScene& scene) {
  const int page = scene.editor->palette_page;
  FillBox(SCREEN, 198, 702, 329, 745, SCREEN_BACKGROUND);
  // A negative x means that the page has no tab to mark. Element pages fill two rows of five, so
  // page 7 is marked at (242, 724); the two terrain pages share the sixth column.
  int x = -1, y = 0;
  if (page < PAGE_TERRAIN) {
    x = 198 + 22 * (page % 5);
    y = 702 + 22 * (page / 5);
  } else if (page <= PAGE_TERRAIN_TOOLS) {
    x = 308;
    y = page == PAGE_TERRAIN ? 702 : 724;
  }
  // The mark goes under the tab pictures; drawn after them it would hide the picture of the
  // current tab.
  if (x >= 0) FillBox(SCREEN, x, y, x + 21, y + 21, TAB_MARK);
  PutSheetArea(scene, 198, 702, 154, 264, 132, 44, SheetMode(scene));
}

int StatusCentre(const EditorState& editor) { return editor.colouring_mode ? 98 : 170; }

std::string CellText(const char* open, int x, int y, const char* close) {
  return open + std::to_string(x) + ", " + std::to_string(y) + close;
}

// Digits without leading zeros, so 0x0A gives "A". The loop tests at its end so that 0 still gives
// one digit.
std::string UpperHex(unsigned value) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), DIGITS[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return text;
}

// Line 2: the raw bytes in debug view, else the name of the element standing there.
std::string CellDescription(const PanelScene& scene, int x, int y) {
  const TrackCell& cell = scene.grid->At(x, y);
  if (scene.editor->debug_view)
    return "Ter[" + UpperHex(cell.terrain) + "h]  Trk[" + UpperHex(cell.track) + "h]";
  return Trimmed(scene.catalog->tiles[ResolveElement(*scene.grid, *scene.catalog, x, y)].Name());
}

bool SelectionStarted(const PanelScene& scene) { return scene.selection != nullptr && scene.selection->Exists(); }

// Both lines whole, from the top of the first: a name of 19 characters starts
// 76 pixels left of the centre, and glyphs reach the first line's top row.
// The inside of the info box (its left box in colouring mode), where a message stands.
struct MessageArea {
  // First and last pixel column to erase, and how many 8-pixel characters a message line may have.
  int x1, x2, characters;
};
MessageArea MessageAreaOf(const EditorState& editor) {
  // The character counts go with StatusCentre: 20 characters centred on 98, or 38 centred on 170,
  // both start at column 18, just inside the frame.
  return editor.colouring_mode ? MessageArea{18, 180, 20} : MessageArea{18, 329, 38};
}

// An empty `shown` means that the panel was redrawn since the message was written, so none of it
// is on the screen.
bool MessageShown(const PanelScene& scene) {
  return scene.status != nullptr && scene.status->source == StatusLines::Source::Message && !scene.status->shown.empty();
}

void ClearStatusArea(const PanelScene& scene) {
  const int centre = StatusCentre(*scene.editor);
  FillBox(SCREEN, centre - 76, STATUS_LINE_1, centre + 81, STATUS_LINE_2 + 17, SCREEN_BACKGROUND);
  // A message can be wider than the usual lines, so its whole area is erased as well. This looks
  // at the old status record, so the area must be cleared before the record is replaced.
  if (MessageShown(scene)) {
    const MessageArea area = MessageAreaOf(*scene.editor);
    FillBox(SCREEN, area.x1, STATUS_LINE_1, area.x2, STATUS_LINE_2 + 17, SCREEN_BACKGROUND);
  }
}

// The result has exactly `characters` characters when cut, three of them dots, so `characters`
// must be at least 3. A line of 25 fitted to 20 keeps 17: its first ones, or with `keep_end` its
// last ones, from index 8 on.
std::string FittedLine(std::string line, std::size_t characters, bool keep_end) {
  if (line.size() <= characters) return line;
  return keep_end ? "..." + line.substr(line.size() - (characters - 3)) : line.substr(0, characters - 3) + "...";
}

std::string PointerLine(const PanelScene& scene, int cx, int cy) {
  std::string line = CellText("(", cx, cy, ")");
  // During a mouse drag the start of the selection is put in front, as in "(3, 4)-(7, 9)". At most
  // this makes 17 characters, which fits the width that ClearStatusArea erases.
  if (scene.editor->selection_mode == SelectionMode::MouseDrag && SelectionStarted(scene))
    line = CellText("(", scene.selection->x1, scene.selection->y1, ")-") + line;
  return line;
}

std::string KeyboardLine(const PanelScene& scene) {
  const Cell cursor = scene.editor->keyboard_cursor;
  std::string line = CellText("[", cursor.x, cursor.y, "]");
  if (scene.editor->selection_mode == SelectionMode::KeyboardDrag && SelectionStarted(scene))
    line = CellText("[", scene.selection->x1, scene.selection->y1, "]-") + line;
  return line;
}

// The name of what palette slot (column, row) of the current page holds.
std::string PaletteSlotName(const PanelScene& scene, int column, int row) {
  const EditorState& e = *scene.editor;
  if (e.palette_page < PAGE_TERRAIN) {
    const std::uint8_t code = scene.catalog->PaletteCode(e.palette_page, column, row);
    // An empty slot has no name; StatusText still adds the line break, so its text differs from
    // the empty `shown` that DrawPanel leaves.
    return code != 0 ? Trimmed(scene.catalog->tiles[code].Name()) : "";
  }
  if (e.palette_page == PAGE_TERRAIN) return TerrainGroupName(scene.catalog->PaletteCode(e.palette_page, column, row));
  return "";
}

// Both lines as `source` describes (x, y) now, joined by a line break.
std::string StatusText(const PanelScene& scene, StatusLines::Source source, int x, int y) {
  switch (source) {
    case StatusLines::Source::Pointer: return PointerLine(scene, x, y) + "\n" + CellDescription(scene, x, y);
    case StatusLines::Source::Keyboard: return KeyboardLine(scene) + "\n" + CellDescription(scene, x, y);
    case StatusLines::Source::PaletteSlot: return PaletteSlotName(scene, x, y) + "\n";
    case StatusLines::Source::Message: return scene.status != nullptr ? scene.status->message : "";
    case StatusLines::Source::None: break;
  }
  return "";
}

void WriteStatus(const PanelScene& scene, StatusLines::Source source, int x, int y) {
  const int centre = StatusCentre(*scene.editor);
  const std::string text = StatusText(scene, source, x, y);
  const std::size_t cut = text.find('\n');
  // Text without a line break occurs only when it is empty: `cut` is then npos, adding one wraps
  // to 0, and both lines come out empty.
  std::string line1 = text.substr(0, cut), line2 = text.substr(cut + 1);
  ClearStatusArea(scene);
  if (source == StatusLines::Source::Message) {
    const MessageArea area = MessageAreaOf(*scene.editor);
    // ClearStatusArea erases the wide area only if the old text was a message, so a new message
    // clears its own ground here.
    FillBox(SCREEN, area.x1, STATUS_LINE_1, area.x2, STATUS_LINE_2 + 17, SCREEN_BACKGROUND);
    // The first line loses its end when too long, the second its beginning, so that the end of the
    // second stays readable.
    line1 = FittedLine(line1, area.characters, false);
    line2 = FittedLine(line2, area.characters, true);
  }
  DrawCentredDefaultText(SCREEN, centre, STATUS_LINE_1, line1, STATUS_INK);
  DrawCentredDefaultText(SCREEN, centre, STATUS_LINE_2, line2, STATUS_INK);
  if (scene.status) {
    // The message is copied out before the record is replaced and kept only if it is what is being
    // shown. `text` is stored uncut, because RefreshStatus compares it with freshly built text
    // that has not been fitted either.
    std::string message = scene.status->message;
    *scene.status = StatusLines{source, x, y, text, source == StatusLines::Source::Message ? message : ""};
  }
}

}  // namespace

std::string BackgroundName(std::uint8_t background) {
  static constexpr const char* NAMES[] = {"Desert", "Tropical", "Alpine", "City", "Country"};
  if (background <= 4) return NAMES[background];
  return "Background #" + std::to_string(background);
}

// The pointers are shared, not what they point to, so the grid scene's objects must outlive the
// result. Target and origin are left out because the panel has a fixed place on the screen; the
// status record, the game line and the clipboard flag are left for the caller to set.
PanelScene PanelSceneFrom(const GridScene& grid_scene) {
  PanelScene scene;
  scene.grid = grid_scene.grid;
  scene.catalog = grid_scene.catalog;
  scene.editor = grid_scene.editor;
  scene.sheet = grid_scene.sheet;
  scene.selection = grid_scene.selection;
  return scene;
}

void DrawPanel(const PanelScene& scene) {
  // Ends at column 351, one short of GRID_X, so the grid is untouched.
  FillBox(SCREEN, 0, 64, 351, 767, SCREEN_BACKGROUND);
  // The fill has just erased the status lines. Only the shown text is forgotten; source, position
  // and message stay, so that RefreshStatus can build the lines again.
  if (scene.status) scene.status->shown.clear();
  DrawBox(SCREEN, 48, 106, 287, 421, FRAME_LIGHT);
  DrawBox(SCREEN, 49, 105, 288, 420, FRAME_DARK);
  PutSheetArea(scene, 80, 138, 286, 264, 176, 220, SheetMode(scene));
  DrawOptionIcons(scene);
  DrawGameLine(scene);
  DrawBackground(scene);
  DrawInfoBox(scene);
  DrawPreview(scene);
  DrawPalette(scene);
  DrawTabs(scene);
}

void WritePointerStatus(const PanelScene& scene, int cx, int cy) {
  WriteStatus(scene, StatusLines::Source::Pointer, cx, cy);
}

void WriteKeyboardStatus(const PanelScene& scene) {
  const Cell cursor = scene.editor->keyboard_cursor;
  WriteStatus(scene, StatusLines::Source::Keyboard, cursor.x, cursor.y);
}

void WritePaletteSlotStatus(const PanelScene& scene, int column, int row) {
  WriteStatus(scene, StatusLines::Source::PaletteSlot, column, row);
}

void WriteStatusMessage(const PanelScene& scene, const std::string& line1, const std::string& line2) {
  // The message is kept in the status record and StatusText reads it from there, so without a
  // record nothing is drawn.
  if (scene.status == nullptr) return;
  scene.status->message = line1 + "\n" + line2;
  WriteStatus(scene, StatusLines::Source::Message, 0, 0);
}

void ClearStatus(const PanelScene& scene) {
  // Comes before the reset, because the width to erase depends on whether the record still says
  // that a message is shown.
  ClearStatusArea(scene);
  if (scene.status) *scene.status = StatusLines{};
}

void RefreshStatus(const PanelScene& scene) {
  if (!scene.status || scene.status->source == StatusLines::Source::None) return;
  StatusLines status = *scene.status;
  // Keyboard lines follow the cursor to where it is now; the other sources keep the position they
  // were written with.
  if (status.source == StatusLines::Source::Keyboard) {
    status.x = scene.editor->keyboard_cursor.x;
    status.y = scene.editor->keyboard_cursor.y;
  }
  // Comparing whole texts also catches a change of the cell's content, the selection or the debug
  // view while the position stays the same.
  if (StatusText(scene, status.source, status.x, status.y) != status.shown)
    WriteStatus(scene, status.source, status.x, status.y);
}

// Column and row count from 0. The pixels under the frame are not saved; drawing the panel again
// paints over it.
void DrawPaletteCursorFrame(int column, int row) {
  DrawBox(SCREEN, PALETTE_X + 22 * column, PALETTE_Y + 22 * row, PALETTE_X + 21 + 22 * column,
          PALETTE_Y + 21 + 22 * row, STATUS_INK);
}

void DrawGameLine(const PanelScene& scene) {
  // Erases its own strip, so the line can be redrawn without the rest of the panel.
  FillBox(SCREEN, GAME_LINE_LEFT, GAME_LINE_TOP, GAME_LINE_RIGHT, GAME_LINE_BOTTOM, SCREEN_BACKGROUND);
  // The strip is 315 pixels wide, which holds 39 characters of 8 pixels; longer text is cut there
  // without dots.
  const std::size_t fits = (GAME_LINE_RIGHT - GAME_LINE_LEFT + 1) / 8;
  DrawCentredDefaultText(SCREEN, (GAME_LINE_LEFT + GAME_LINE_RIGHT + 1) / 2, GAME_LINE_TOP,
                         scene.game_line.substr(0, fits), scene.game_refuses ? GAME_REFUSES_INK : GAME_ACCEPTS_INK);
}

bool InGameLine(int x, int y) {
  return x >= GAME_LINE_LEFT && x <= GAME_LINE_RIGHT && y >= GAME_LINE_TOP && y <= GAME_LINE_BOTTOM;
}
