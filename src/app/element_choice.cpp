// The element choice commands as the user drives them: they read keys and the
// mouse, change `program` and redraw the panel.
#include "app/element_choice.h"

#include <cmath>

#include "app/grid_actions.h"
#include "edit/placing.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "program/program_drawing.h"
#include "program/screen_updates.h"
#include "render/sprite_sheet.h"
#include "ui/modal.h"

namespace {

constexpr Colour MATCH_COLOUR = 0xFF32C8FA;
constexpr double NAME_SEARCH_SECONDS = 5.0;
constexpr double TYPING_SECONDS = 3.0;
constexpr double POINTER_SLACK_PIXELS = 10.0;

// The cell the pick and link commands work on: the keyboard cursor while it is
// shown, else the pointer cell when it is in the grid.
bool CommandCell(Program& p, Cell pointer_cell, Cell& cell) {
  if (p.editor.keyboard_cursor_shown) {
    cell = p.editor.keyboard_cursor;
    return true;
  }
  if (InGrid(pointer_cell.x, pointer_cell.y)) {
    cell = pointer_cell;
    return true;
  }
  return false;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

void FindElementByName(Program& p) {
  const MouseState start = CurrentInput().Mouse();
  const double started = ReadClock();
  std::string text;
  for (;;) {
    NextInputFrame();
    const std::string key = TakeKey();
    if (!key.empty()) {
      if (key == "\x1B") break;
      if (key == "\b") {
        if (text.size() > 1) text.pop_back();
      } else if (key.size() == 1 && key[0] >= ' ' && key[0] <= '~') {
        text += key;
      } else {
        break;
      }
      const NameMatch match = FindElementCodeByName(p.catalog, text);
      if (match.code != 0) {
        p.editor.current_element = match.code;
        RedrawPanel(p);
        // The panel centres the name on x = 99; the matched part is drawn again
        // over it in the highlight colour.
        const std::string name = p.catalog.tiles[match.code].Name();
        const std::size_t first = name.find_first_not_of(' ');
        const std::string part = name.substr(first + static_cast<std::size_t>(match.position - 1), text.size());
        DrawDefaultText(nullptr, 91 + 8 * match.position - 4 * match.name_length, 630, part, MATCH_COLOUR);
      }
    }
    const MouseState mouse = CurrentInput().Mouse();
    if (mouse.buttons != 0) break;
    if ((mouse.x == -1) != (start.x == -1)) break;
    if (mouse.x != -1 && std::hypot(mouse.x - start.x, mouse.y - start.y) > POINTER_SLACK_PIXELS) break;
    if (ReadClock() - started > NAME_SEARCH_SECONDS) break;
  }
  RedrawPanel(p);
  WaitForMouseRelease();
}

void TypeElementCode(Program& p) {
  if (!p.editor.allow_conflicts) {
    RedrawPanel(p);
    return;
  }
  // The preview box shows the "type a code" picture while the digits come.
  FillBox(nullptr, 77, 581, 120, 624, 0xFF1E1E32);
  DrawTile(p, 19, 18, 77, 581);
  DrawTile(p, 20, 18, 99, 581);
  DrawTile(p, 19, 19, 77, 603);
  DrawTile(p, 20, 19, 99, 603);
  std::string text;
  double started = ReadClock();
  while (ReadClock() - started <= TYPING_SECONDS && text.size() < 2) {
    NextInputFrame();
    const std::string key = TakeKey();
    if (key.empty()) continue;
    if (key.size() == 1 && IsHexDigit(key[0])) {
      text += key;
    } else if (key == "\b" || key == ExtendedKey(Scan::DEL)) {
      text.clear();
      started = ReadClock();
    } else {
      text.clear();
      break;
    }
  }
  if (!text.empty()) {
    const auto value = static_cast<std::uint8_t>(std::stoi(text, nullptr, 16));
    if (p.editor.palette_page == 10) {
      p.editor.current_terrain = value;
    } else {
      p.editor.current_element = value;
    }
  }
  RedrawPanel(p);
}

void PickElement(Program& p, Cell pointer_cell) {
  Cell cell;
  if (CommandCell(p, pointer_cell, cell)) PickFromCell(p, cell);
}

void PickFromCell(Program& p, Cell cell) {
  if (p.editor.colouring_mode) {
    const TrackCell& source = p.grid.At(cell.x, cell.y);
    p.editor.background_colour = source.background_colour;
    p.editor.border_colour = source.border_colour;
  } else {
    p.editor.current_element = PickedElement(p.grid, cell.x, cell.y);
  }
  RedrawPanel(p);
}

void LinkTiles(Program& p, Cell pointer_cell) {
  Cell cell;
  if (!CommandCell(p, pointer_cell, cell)) return;
  const std::optional<std::uint8_t> code = LinkingElement(p.grid, p.catalog, cell.x, cell.y);
  if (code) {
    PlaceElement(p.grid, Rules(p), cell.x, cell.y, *code);
    RecordSnapshot(p.undo, p.grid);
    // A link changes the track, so quitting must not drop it silently.
    p.editor.track_modified = true;
  }
  RedrawPanel(p);
}
