// The editor's view options and choices, read by everything that draws or edits.
#pragma once
#include <cstdint>

// EditorState's defaulted comparison relies on this operator for its Cell members.
struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
};

enum class SelectionMode { None, Armed, MouseDrag, KeyboardDrag };

// Equality covers each field, so states that differ only in a flag such as track_modified are
// unequal; a field added here joins the comparison by itself.
struct EditorState {
  bool low_colour = false;
  std::uint8_t palette_page = 0;  // 0-9 elements, 10 terrain, 11 terrain tools
  std::uint8_t current_element = 1;
  std::uint8_t current_terrain = 0;
  std::uint32_t background_colour = 0;
  std::uint32_t border_colour = 0xFFDCC800;
  bool show_conflicts = true;
  bool allow_conflicts = false;
  bool debug_view = false;
  bool show_grid = true;
  bool colouring_mode = false;
  bool paste_terrain = false;
  bool paste_track = true;
  // Grid cells count from 1, so this is the north-west corner.
  Cell keyboard_cursor{1, 1};
  bool keyboard_cursor_shown = false;
  // Outside the grid, so it equals no real cell.
  Cell last_placed{0, 0};
  bool track_modified = false;
  SelectionMode selection_mode = SelectionMode::None;
  bool operator==(const EditorState&) const = default;
};
