// The sprite sheet: every picture the editor shows, one image loaded from
// biggfx.tga at start-up.  It is addressed in 22-pixel cells (DrawTile) and in
// 16-pixel cells (DrawIcon).
#pragma once
#include <string>
#include <vector>

#include "platform/fs.h"
#include "platform/image.h"

constexpr int TILE_SIZE = 22;
constexpr int ICON_SIZE = 16;

// The program's own icon: one cell for the title bar, and below it the same
// at twice the size (2 x 2 cells) for the window.
constexpr int PLYME_ICON_COLUMN = 10;
constexpr int PLYME_ICON_ROW = 22;

struct SpriteSheet {
  Image image;  // empty when the file could not be read: every sprite draws nothing
  // Per 22-pixel cell, row by row: nothing in it is drawn (every pixel clear,
  // or the transparent key in the low-colour mode).  A grid has hundreds of
  // empty cells whose puts would change nothing.  Empty when not worked out.
  std::vector<bool> clear_tiles;
  // Per 22-pixel cell: every pixel is drawn whole (fully opaque; in the
  // low-colour mode no pixel is the key), so a put is a plain copy.  Most
  // terrain and road cells are.  Empty when not worked out.
  std::vector<bool> opaque_tiles;
};

// The pixels of a biggfx.tga file: size at offsets 12 and 14, run-length packets
// of BGRA pixels from offset 18, top row first.  In the low-colour mode pixels
// are opaque or TRANSPARENT_KEY, cut at alpha 0x80.  Pixels the data does not
// reach stay TRANSPARENT_KEY.  A file too short for a header, or one claiming
// a size no real sheet has, gives an empty image.
Image DecodeSpriteSheet(const Bytes& file, bool low_colour);

// ".tga" is appended when the name has no dot; read from the home directory.
SpriteSheet LoadSpriteSheet(const std::string& home_directory, const std::string& name, bool low_colour);

// The 22 x 22 cell (column, row) put at (x, y) of the target (null: the screen),
// alpha-blended, or with the transparent key in the low-colour mode.
void DrawTile(const SpriteSheet& sheet, int column, int row, Image* target, int x, int y, bool low_colour);
// The same for a 16 x 16 cell, on the screen.
void DrawIcon(const SpriteSheet& sheet, int column, int row, int x, int y, bool low_colour);

// The program's icon at twice the size, for the window manager.
Image ProgramIcon(const SpriteSheet& sheet);
