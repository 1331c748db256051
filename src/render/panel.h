// The panel left of the grid: menu picture, option icons, the track's
// background, the info box with the status lines, the preview of the current
// element or terrain, the palette page and the page tabs.
#pragma once
#include "model/editor_state.h"
#include "model/selection.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "platform/image.h"
#include "render/grid_drawing.h"

struct SpriteSheet;

// Everything the panel shows.  The panel is drawn on the screen.
struct PanelScene {
  const TrackGrid* grid = nullptr;
  const TileCatalog* catalog = nullptr;
  const EditorState* editor = nullptr;
  const SpriteSheet* sheet = nullptr;
  const Selection* selection = nullptr;
  bool clipboard_filled = false;
};

// The panel over the records a drawing of the grid reads.
PanelScene PanelSceneFrom(const GridScene& grid_scene);

constexpr int PALETTE_X = 198;
constexpr int PALETTE_Y = 548;
constexpr int PAGE_TERRAIN = 10;
constexpr int PAGE_TERRAIN_TOOLS = 11;

void DrawPanel(const PanelScene& scene);
// The status lines for the grid cell under the pointer.
void WritePointerStatus(const PanelScene& scene, int cx, int cy);
// The status lines for the keyboard cursor cell.
void WriteKeyboardStatus(const PanelScene& scene);
// The name of what palette slot (column, row) of the current page holds,
// for the pointer over it.
void WritePaletteSlotStatus(const PanelScene& scene, int column, int row);
// The frame around palette slot (column, row) while the palette has the keyboard focus.
void DrawPaletteCursorFrame(int column, int row);

// "Desert", ... or "Background #" and the byte.
std::string BackgroundName(std::uint8_t background);
