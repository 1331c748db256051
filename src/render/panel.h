// The panel left of the grid: menu picture, option icons, the track's
// background, the info box with the status lines, the preview of the current
// element or terrain, the palette page and the page tabs.
#pragma once
#include <string>

#include "model/editor_state.h"
#include "model/selection.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "platform/image.h"
#include "render/grid_drawing.h"

struct SpriteSheet;

// What the status lines describe and the text they show, so that they can be
// kept true when the grid changes under an unmoved pointer or cursor.
struct StatusLines {
  enum class Source { None, Pointer, Keyboard, PaletteSlot, Message };
  Source source = Source::None;
  int x = 0, y = 0;   // the cell described, or the palette slot's column and row
  std::string shown;  // the text on the screen; "" when the lines are blank
  std::string message;  // a message's two lines, joined by a line break
};

// Everything the panel shows.  The panel is drawn on the screen.
struct PanelScene {
  const TrackGrid* grid = nullptr;
  const TileCatalog* catalog = nullptr;
  const EditorState* editor = nullptr;
  const SpriteSheet* sheet = nullptr;
  const Selection* selection = nullptr;
  bool clipboard_filled = false;
  StatusLines* status = nullptr;  // kept up to date by the status writers when set
  // The line below the option icons: the game's own verdict on the track,
  // "" when it is switched off.
  std::string game_line;
  bool game_refuses = false;
};

// The panel over the records a drawing of the grid reads.
PanelScene PanelSceneFrom(const GridScene& grid_scene);

constexpr int PALETTE_X = 198;
constexpr int PALETTE_Y = 548;
constexpr int PAGE_TERRAIN = TERRAIN_PALETTE_PAGE;
constexpr int PAGE_TERRAIN_TOOLS = 11;

void DrawPanel(const PanelScene& scene);
// The game's verdict line alone, drawn anew in its strip below the option icons.
void DrawGameLine(const PanelScene& scene);
// Whether the pointer is over that strip.
bool InGameLine(int x, int y);
// The status lines for the grid cell under the pointer.
void WritePointerStatus(const PanelScene& scene, int cx, int cy);
// The status lines for the keyboard cursor cell.
void WriteKeyboardStatus(const PanelScene& scene);
// Blank status lines: the pointer is over no grid cell.
void ClearStatus(const PanelScene& scene);
// Rewrites the status lines when what they describe no longer reads as they
// show it (an element placed, pasted or undone there, the panel redrawn).
void RefreshStatus(const PanelScene& scene);
// Two lines of news ("Saved RING1.TRK, one file" / "in ~/plyme-tracks") across
// the whole info box; a line too long for it loses its end, the second (a
// place) its start.  The next status written replaces them.
void WriteStatusMessage(const PanelScene& scene, const std::string& line1, const std::string& line2);
// The name of what palette slot (column, row) of the current page holds,
// for the pointer over it.
void WritePaletteSlotStatus(const PanelScene& scene, int column, int row);
// The frame around palette slot (column, row) while the palette has the keyboard focus.
void DrawPaletteCursorFrame(int column, int row);

// "Desert", ... or "Background #" and the byte.
std::string BackgroundName(std::uint8_t background);
