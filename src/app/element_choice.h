// Choosing the current element with single keys: the material cycle, letter
// shortcuts that prefer pieces fitting the last one placed, the filler keys,
// search by name, typing a code, picking from the grid and linking two roads.
#pragma once
#include <optional>

#include "edit/transforms.h"
#include "model/editor_state.h"
#include "model/tile_catalog.h"
#include "model/track_grid.h"

struct Program;

// The next code of the element's three-step material cycle; other codes stay.
std::uint8_t CycleMaterial(std::uint8_t code);

// The element the shortcut letter `key` chooses after `current` (a-o and q-w
// step forward, A-O and Q-W backward; the letters bound to other commands
// never get here): the next one
// with that letter that fits an open side of the element at `last_placed` and
// is of its family; failing that, one that fits; failing that, any.
std::uint8_t ChooseByLetter(const TrackGrid& grid, const TileCatalog& catalog, Cell last_placed,
                            std::uint8_t current, char key);

// The filler part x/X, y/Y or z/Z stands for, or 0 for other keys.
std::uint8_t FillerForKey(char key);

struct NameMatch {
  std::uint8_t code = 0;  // 0: no element name holds the text
  int position = 0;       // first matched character, counted from 1
  int name_length = 0;
};
// The lowest code 1..255 whose trimmed name contains `text`, letter case ignored.
NameMatch FindElementCodeByName(const TileCatalog& catalog, const std::string& text);

// f, F, r, R with nothing selected: the palette choice becomes its counterpart
// (pages 0-9 the element, page 10 the terrain, page 11 nothing).
void TransformPaletteChoice(EditorState& editor, const TileCatalog& catalog, RegionTransform transform);

// The code p picks at (x, y): fillers give the code of the cell they belong to
// (one row up for the lower parts, one column left for the right parts).
std::uint8_t PickedElement(const TrackGrid& grid, int x, int y);

// The one-cell element whose four sides fit the roads around (x, y), searched
// from the cell's own element onwards; nothing when fewer than two neighbours
// offer a road or no element fits.
std::optional<std::uint8_t> LinkingElement(const TrackGrid& grid, const TileCatalog& catalog, int x, int y);

// The commands, acting on `program`.
void FindElementByName(Program& p);
void TypeElementCode(Program& p);
// The cell: the keyboard cursor while it is shown, else the pointer's cell.
void PickElement(Program& p, Cell pointer_cell);
// The cell's element becomes the current one; in colouring mode its colours do.
void PickFromCell(Program& p, Cell cell);
void LinkTiles(Program& p, Cell pointer_cell);
